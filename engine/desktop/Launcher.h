#pragma once

#include <sys/types.h>

#include <mutex>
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

// Runs one, in a process group of its own, and collects what it prints; nullopt when it could not run,
// failed or was stopped through `handle`.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, ChildHandle* handle = nullptr);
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
