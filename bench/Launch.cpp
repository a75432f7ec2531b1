// Runs a program for the window benchmarks and times what it says from the moment it was launched:
//   brindalia_launch [--stop-at TEXT] [--linger SECONDS] -- PROGRAM ARGS...
// Every line the program prints comes out as "<milliseconds since launch> <line>". Once a line holds
// TEXT the program gets SIGTERM, LINGER seconds later. Last comes
//   "exit <code> maxrss_kb <peak resident KB> cpu_s <user + system> wall_s <seconds>".
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  std::string stopAt;
  double linger = 0;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--"); ++i) {
    if (!std::strcmp(argv[i], "--stop-at") && i + 1 < argc) stopAt = argv[++i];
    else if (!std::strcmp(argv[i], "--linger") && i + 1 < argc) linger = std::atof(argv[++i]);
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "usage: brindalia_launch [--stop-at TEXT] [--linger SECONDS] -- PROGRAM ARGS...\n");
    return 2;
  }
  int out[2];
  if (pipe(out) != 0) return 1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  using Clock = std::chrono::steady_clock;
  auto t0 = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[i + 1], &actions, nullptr, argv + i + 1, environ) != 0) return 1;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  auto ms = [&t0] { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); };
  std::string line;
  double stopAtMs = -1;
  bool signalled = false;
  for (bool open = true; open;) {
    pollfd p{out[0], POLLIN, 0};
    int timeout = stopAtMs >= 0 ? std::max(0, static_cast<int>(stopAtMs - ms())) : -1;
    int ready = poll(&p, 1, timeout);
    if (ready > 0) {
      char buffer[4096];
      ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t k = 0; k < n; ++k) {
        if (buffer[k] != '\n') {
          line += buffer[k];
          continue;
        }
        std::printf("%.1f %s\n", ms(), line.c_str());
        if (!stopAt.empty() && stopAtMs < 0 && line.find(stopAt) != std::string::npos) stopAtMs = ms() + linger * 1000;
        line.clear();
      }
    }
    if (stopAtMs >= 0 && ms() >= stopAtMs && !signalled) {
      kill(pid, SIGTERM);
      signalled = true;
      stopAtMs = 1e300;
    }
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  std::printf("exit %d maxrss_kb %ld cpu_s %.3f wall_s %.3f\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
              usage.ru_maxrss, secs(usage.ru_utime) + secs(usage.ru_stime), ms() / 1000);
  return 0;
}
