/*
 * Starts helper programs with posix_spawnp from an argument list, and either leaves them running,
 * checks on them briefly or reads their output to the end. Each child started is waited for, on
 * the calling thread or on a small detached one, so none remains a zombie. A ChildHandle lets
 * another thread end a program that RunForOutput is still reading from.
 */
#include "engine/desktop/Launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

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

// Reaps it in the background so that no zombie stays behind.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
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

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, ChildHandle* handle) {
  if (argv.empty()) return std::nullopt;
  int fds[2];
  // Close-on-exec keeps both pipe ends out of other programs started meanwhile; one holding the
  // write end would delay the end of the output. The copy that dup2 makes as descriptor 1 is not
  // closed on exec.
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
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
  // The parent must let go of its write end, or read would never see the end of the output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  if (handle) handle->Started(pid);
  std::string out;
  char buf[4096];
  for (;;) {
    // The output is drained before waiting for the exit, since a child facing a full pipe would
    // block and never finish.
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (handle) handle->Ended();
  // A program ended through its handle dies by SIGTERM and so gives nullopt, whatever it had
  // printed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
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

RunResult Run(const std::vector<std::string>& argv) {
  RunResult result;
  if (argv.empty()) return result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  auto args = Args(argv);
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return result;
  }
  // Set once the spawn succeeds, so a caller can tell a program that never ran from one killed by
  // a signal, where exitCode also stays -1.
  result.started = true;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.output.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

bool ProgramOnPath(const std::string& program) {
  // A path with a slash is refused even if it is executable, because it was not found through
  // PATH.
  return program.find('/') == std::string::npos && !FindProgram(program).empty();
}

}  // namespace engine
