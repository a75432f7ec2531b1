#include "engine/desktop/Launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace engine {

namespace {

// The pointers lead into argv's own strings, so argv must outlive the result. The closing null is
// what marks the end of the list for the spawn call.
std::vector<char*> Args(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

// Starts the program with its output thrown away; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  auto args = Args(argv);
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Programs launched and not waited for: reaped at the next launch or run, so that no zombie piles up and
// no thread is left waiting for one.
std::mutex launchedMutex;
std::vector<pid_t> launched;

void ReapEnded() {
  std::lock_guard lock(launchedMutex);
  std::erase_if(launched, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

void ReapLater(pid_t pid) {
  ReapEnded();
  std::lock_guard lock(launchedMutex);
  launched.push_back(pid);
}

// What a helper prints that is kept; more is read and dropped.
constexpr std::size_t kMostOutput = 1 << 20;

// Reads what the child prints until it closes its output and ends; past `timeoutMs` (0: no time-out) it is
// killed with its whole group. Returns its wait status, and whether the time ran out.
int Collect(pid_t pid, int fd, int timeoutMs, std::string& out, bool& timedOut) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto left = [&]() -> int {
    if (timeoutMs <= 0) return -1;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, ms));
  };
  timedOut = false;
  char buf[4096];
  for (bool open = true; open;) {
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, left());
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      timedOut = true;
      break;
    }
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) open = false;
    else if (out.size() < kMostOutput) out.append(buf, std::min(static_cast<std::size_t>(n), kMostOutput - out.size()));
  }
  int status = 0;
  // Its output closed, it may still run a while: waited for within what is left of the time.
  while (!timedOut) {
    pid_t r = waitpid(pid, &status, timeoutMs > 0 ? WNOHANG : 0);
    if (r == pid) return status;
    if (r < 0 && errno != EINTR) return status;
    if (r == 0 && left() == 0) timedOut = true;
    else if (r == 0) poll(nullptr, 0, std::min(left(), 10));
  }
  ::kill(-pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Starts one in a process group of its own, its output into a pipe; -1 when it cannot start.
pid_t SpawnCollected(const std::vector<std::string>& argv, int& readEnd) {
  if (argv.empty()) return -1;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // A group of its own, so that stopping it reaches whatever it started too.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  auto args = Args(argv);
  int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return -1;
  }
  readEnd = fds[0];
  return pid;
}

}  // namespace

bool Launch(const std::vector<std::string>& argv) {
  pid_t pid = Spawn(argv);
  if (pid < 0) return false;
  ReapLater(pid);
  return true;
}

bool LaunchAndCheck(const std::vector<std::string>& argv, int patienceMs) {
  pid_t pid = Spawn(argv);
  if (pid < 0) return false;
  // Polls every 10 ms: a patience of 300 gives 30 looks. An exit code other than 0 or death by a
  // signal seen in that time is a failure; a patience of 0 skips the check and returns true.
  for (int waited = 0; waited < patienceMs; waited += 10) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usleep(10 * 1000);
  }
  ReapLater(pid);
  return true;
}

void ChildHandle::Stop() {
  std::lock_guard lock(mutex_);
  // Remembered because Stop may come before the program has started; Started then ends it straight
  // away.
  stopped_ = true;
  // The negative number addresses the whole process group, whose id equals the child's pid because
  // RunForOutput starts it in a group of its own.
  if (pid_ > 0) ::kill(-pid_, SIGTERM);
}

void ChildHandle::Started(pid_t pid) {
  std::lock_guard lock(mutex_);
  pid_ = pid;
  if (stopped_) ::kill(-pid_, SIGTERM);
}

void ChildHandle::Ended() {
  std::lock_guard lock(mutex_);
  pid_ = 0;  // reaped: the number may soon belong to another process
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, ChildHandle* handle, int timeoutMs) {
  ReapEnded();
  int fd = -1;
  pid_t pid = SpawnCollected(argv, fd);
  if (pid < 0) return std::nullopt;
  if (handle) handle->Started(pid);
  std::string out;
  bool timedOut = false;
  int status = Collect(pid, fd, timeoutMs, out, timedOut);
  close(fd);
  if (handle) handle->Ended();
  if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  // A name with a slash is tested as a path and PATH is not searched.
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string{};
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  // For "/usr/bin:/bin" the first pass takes 0 to 8 and the second 9 to 13; start then becomes 14,
  // past the length of 13, and the loop ends. Empty entries are skipped rather than read as the
  // current folder.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    start = end + 1;
  }
  return {};
}

RunResult Run(const std::vector<std::string>& argv, int timeoutMs) {
  ReapEnded();
  RunResult result;
  int fd = -1;
  pid_t pid = SpawnCollected(argv, fd);
  if (pid < 0) return result;
  result.started = true;
  int status = Collect(pid, fd, timeoutMs, result.output, result.timedOut);
  close(fd);
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

bool ProgramOnPath(const std::string& program) {
  // A path with a slash is refused even if it is executable, because it was not found through
  // PATH.
  return program.find('/') == std::string::npos && !FindProgram(program).empty();
}

}  // namespace engine
