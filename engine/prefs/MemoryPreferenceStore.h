#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/PreferenceStore.h"

namespace engine {

// A store that lives only as long as the program: for tests, and the fallback when no file can be used.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  std::int32_t GetInt(std::string_view key) override;
  void SetInt(std::string_view key, std::int32_t value) override;
  std::string GetString(std::string_view key) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

 protected:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
