#pragma once

#include <cstddef>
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

  // The log file's size before it is moved to "<path>.1" and begun again: the two never hold much more.
  static constexpr std::size_t kMostFileBytes = 4u << 20;
  // Also write the log to this file (appended), instead of the one set before.
  static void ToFile(const std::string& path, std::size_t mostBytes = kMostFileBytes);
  // Stops writing to the file.
  static void CloseFile();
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
