/*
 * Builds the game's configuration by laying the accepted values of a JSON file over the
 * compiled-in defaults. Load reads the file and hands its text to Parse, which looks each key up
 * in a table that pairs it with a field and a rule for its value. A bad value costs only its own
 * key, and the problems Parse gathers are logged by Load.
 */
#include "game-state/Config.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

enum class Kind { Address, Name };

// The pointer to member names the field to set, so Parse needs no branch per key.
struct Entry {
  const char* key;
  std::string Config::*field;
  Kind kind;
};

// A new setting needs both a field in Config and a row here; without the row its key is reported
// as unknown.
const Entry kEntries[] = {
    {"storePage", &Config::storePage, Kind::Address},
    {"policyPage", &Config::policyPage, Kind::Address},
    {"otherGameOne", &Config::otherGameOne, Kind::Address},
    {"otherGameTwo", &Config::otherGameTwo, Kind::Address},
    {"promotedGame", &Config::promotedGame, Kind::Address},
    {"reportEndpoint", &Config::reportEndpoint, Kind::Address},
    {"reportContactField", &Config::reportContactField, Kind::Name},
    {"reportDescriptionField", &Config::reportDescriptionField, Kind::Name},
    {"androidShareClass", &Config::androidShareClass, Kind::Name},
    {"pushEndpoint", &Config::pushEndpoint, Kind::Address},
};

// Addresses are handed to the system's browser, the report poster and the push client: only a plain https address
// without spaces or control characters goes there, never a file, a script or a command line.
bool SafeAddress(const std::string& value) {
  constexpr std::string_view scheme = "https://";
  if (value.size() <= scheme.size() || value.compare(0, scheme.size(), scheme) != 0) return false;
  // As unsigned char, bytes from 0x80 up stay positive and pass; as negative values they would be
  // caught as less than a space.
  for (unsigned char c : value)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool Acceptable(const std::string& value, Kind kind) {
  return kind == Kind::Address ? SafeAddress(value) : !value.empty();
}

const Entry* EntryOf(const std::string& key) {
  for (const auto& e : kEntries)
    if (key == e.key) return &e;
  return nullptr;
}

}  // namespace

Config Config::Parse(std::string_view json, std::vector<std::string>* problems) {
  auto problem = [problems](std::string p) {
    if (problems) problems->push_back(std::move(p));
  };
  Config config;
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // next.
  auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    problem("the configuration is not a JSON object; the defaults are used");
    return config;
  }
  for (auto& [key, value] : doc.items()) {
    const Entry* entry = EntryOf(key);
    if (!entry) {
      problem("unknown configuration key \"" + key + "\"");
      continue;
    }
    // The type test must come first, because get<std::string> throws on a value that is not a
    // string.
    if (!value.is_string() || !Acceptable(value.get<std::string>(), entry->kind)) {
      problem("the configuration value of \"" + key + "\" is not usable; the default is kept");
      continue;
    }
    config.*(entry->field) = value.get<std::string>();
  }
  return config;
}

Config Config::Load(engine::Files& files) {
  std::string path = files.DataDir() + "/" + std::string(kFileName);
  // Having no file is normal and gives no warning, unlike a file that exists but cannot be read.
  if (!files.Exists(path)) return {};
  auto bytes = files.ReadAll(path);
  if (!bytes) {
    engine::Log::Warn("The configuration " + path + " could not be read; the defaults are used");
    return {};
  }
  std::vector<std::string> problems;
  Config config = Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &problems);
  for (const auto& p : problems) engine::Log::Warn("Configuration " + path + ": " + p);
  return config;
}
