/*
 * Keeps integers and strings together in one ordered map, where setting a key replaces its old
 * value whatever type that had. A missing key and one holding the other type both read as 0 or the
 * empty string, so callers cannot tell these cases apart.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : 0;
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), Value{value});
}

std::string MemoryPreferenceStore::GetString(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string{};
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value{std::string(value)});
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  // Finding first lets the string_view be compared directly, without building a string for the
  // key.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace engine
