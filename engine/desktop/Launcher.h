#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A helper program that another thread may end while RunForOutput waits for it (a file chooser still open
// when the game quits).
class ChildHandle {
 public:
  // Ends the program with its whole process group, now or as soon as it has started.
  void Stop();

 private:
  friend std::optional<std::string> RunForOutput(const std::vector<std::string>&, ChildHandle*);
  void Started(pid_t pid);
  void Ended();
  std::mutex mutex_;
  pid_t pid_ = 0;
  bool stopped_ = false;
};

// Runs a desktop helper program directly (never through a shell), so that no text the game passes can
// change what runs.
bool Launch(const std::vector<std::string>& argv);
// Runs one, in a process group of its own, and collects what it prints; nullopt when it could not run,
// failed or was stopped through `handle`.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, ChildHandle* handle = nullptr);

}  // namespace engine
