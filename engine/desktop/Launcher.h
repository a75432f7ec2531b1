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

}  // namespace engine
