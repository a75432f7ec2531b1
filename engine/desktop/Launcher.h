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
// still running then is taken as working and reaped later.
bool LaunchAndCheck(const std::vector<std::string>& argv, int patienceMs);
// A helper program that another thread may end while RunForOutput waits for it (a file chooser still open
// when the game quits).
class ChildHandle {
 public:
  // Ends the program with its whole process group, now or as soon as it has started.
  void Stop();

 private:
  friend std::optional<std::string> RunForOutput(const std::vector<std::string>&, ChildHandle*, int);
  void Started(pid_t pid);
  void Ended();
  std::mutex mutex_;
  pid_t pid_ = 0;
  bool stopped_ = false;
};

// How long the game waits for a helper that should answer at once (the service manager, xdg-user-dir)
// before it kills it.
inline constexpr int kHelperTimeoutMs = 5000;

// Runs one, in a process group of its own, and collects what it prints (the first megabyte); nullopt when
// it could not run, failed, was stopped through `handle` or ran past `timeoutMs`, when it is killed with
// its group. A timeout of 0 waits as long as it runs: only for dialogs, which `handle` can close.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, ChildHandle* handle = nullptr,
                                        int timeoutMs = kHelperTimeoutMs);
// Whether an executable of that name is in one of the folders of PATH.
bool ProgramOnPath(const std::string& program);

struct RunResult {
  bool started = false;
  int exitCode = -1;  // -1 when it did not exit by itself
  bool timedOut = false;  // it ran past the time-out and was killed
  std::string output;     // the first megabyte of it
};
// Runs one, in a process group of its own, to its end or for at most `timeoutMs`, when it is killed with
// its group; tells how it ended, whatever the ending.
RunResult Run(const std::vector<std::string>& argv, int timeoutMs = kHelperTimeoutMs);
// The full path of a program found on PATH; empty when there is none. A path is taken as it is.
std::string FindProgram(const std::string& name);

}  // namespace engine
