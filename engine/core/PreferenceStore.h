#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The persisted map from keys to 32-bit integers or strings. A key holds one kind at a time: reading
// it as the other kind gives that kind's default (0 or ""), as does a key never written or deleted.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::int32_t GetInt(std::string_view key) = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual std::string GetString(std::string_view key) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace engine
