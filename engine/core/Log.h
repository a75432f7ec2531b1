#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: every line goes to spdlog (the file when one is set, and the console: warnings and
// errors only, unless verbose) and to a short in-memory record that tests read back. Never shown to the
// players.
class Log {
 public:
  static void Info(std::string_view line);
  static void Warn(std::string_view line);
  static void Error(std::string_view line);

  // Also write the log to this file (appended).
  static void ToFile(const std::string& path);
  // Lines recorded since the last Clear, oldest first, without level or time.
  static std::vector<std::string> Lines();
  static bool Contains(std::string_view part);
  static void Clear();
  // Silences the console (tests keep their output readable); the record is kept.
  static void SetConsole(bool on);
  // The console shows every line, not only warnings and errors.
  static void SetVerbose(bool all);
};

}  // namespace engine
