#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

// Shipped data read once per program and folder, then shared: `build(key)` runs on first use only.
// Each call site (each `Build` type) keeps its own table; references stay valid for the program's life.
template <class T, class Build>
const T& LoadOnce(const std::string& key, Build build) {
  static std::mutex mutex;
  static std::map<std::string, T> cache;
  std::lock_guard lock(mutex);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, build(key)).first;
  return it->second;
}

}  // namespace engine
