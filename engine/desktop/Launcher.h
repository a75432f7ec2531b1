#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Runs a desktop helper program directly (never through a shell), so that no text the game passes can
// change what runs.
bool Launch(const std::vector<std::string>& argv);
// Runs one and waits a moment for it: false when it could not start or failed within `patienceMs`; one
// still running then is taken as working and reaped in the background.
bool LaunchAndCheck(const std::vector<std::string>& argv, int patienceMs);
// Runs one and collects what it prints; nullopt when it could not run or failed.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv);
// Whether an executable of that name is in one of the folders of PATH.
bool ProgramOnPath(const std::string& program);

struct RunResult {
  bool started = false;
  int exitCode = -1;  // -1 when it did not exit by itself
  std::string output;
};
// Runs one to its end and tells how it ended, whatever the ending.
RunResult Run(const std::vector<std::string>& argv);
// The full path of a program found on PATH; empty when there is none. A path is taken as it is.
std::string FindProgram(const std::string& name);

}  // namespace engine
