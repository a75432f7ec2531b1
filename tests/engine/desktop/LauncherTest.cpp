#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "engine/desktop/Launcher.h"
#include "tests/support/TempDir.h"

namespace {

// A helper that never answers: it and the program it started wait on a pipe nobody writes; each writes
// its process number first.
std::string Stuck(TempDir& dir) {
  std::string fifo = dir.File("never"), script = dir.File("stuck");
  mkfifo(fifo.c_str(), 0600);
  std::ofstream(script) << "#!/bin/sh\necho $$ > '" << dir.File("pid") << "'\n(echo started; read x < '" << fifo
                        << "') &\necho $! > '" << dir.File("child") << "'\nread y < '" << fifo << "'\n";
  chmod(script.c_str(), 0755);
  return script;
}

// Running, that is: a killed program whose parent went too may stay a zombie a moment until it is reaped.
bool Alive(const std::string& pidFile) {
  pid_t pid = 0;
  std::ifstream(pidFile) >> pid;
  if (pid <= 0 || ::kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// A SIGKILL is delivered asynchronously: on a busy machine the killed program may run a moment longer.
bool GoneSoon(const std::string& pidFile) {
  for (int i = 0; i < 500; ++i) {
    if (!Alive(pidFile)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

// A helper that should answer at once but hangs is killed after its time, with what it started.
TEST(Launcher, AHelperPastItsTimeOutIsKilledWithItsGroup) {
  TempDir dir;
  std::string stuck = Stuck(dir);
  engine::RunResult r = engine::Run({stuck}, 100);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitCode, -1);
  EXPECT_TRUE(GoneSoon(dir.File("pid")));
  EXPECT_TRUE(GoneSoon(dir.File("child")));
  EXPECT_FALSE(engine::RunForOutput({stuck}, nullptr, 100)) << "no output is taken from a helper that hung";
  EXPECT_TRUE(GoneSoon(dir.File("pid")));
  engine::RunResult quick = engine::Run({"/bin/sh", "-c", "echo hi; exit 3"}, 5000);
  EXPECT_FALSE(quick.timedOut);
  EXPECT_EQ(quick.exitCode, 3);
  EXPECT_EQ(quick.output, "hi\n");
}

TEST(Launcher, WhatAHelperPrintsIsKeptUpToAMegabyte) {
  engine::RunResult r = engine::Run({"/bin/sh", "-c", "head -c 3000000 /dev/zero"}, 20000);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output.size(), 1u << 20);
}
