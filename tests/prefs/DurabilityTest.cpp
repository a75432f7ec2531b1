#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

using engine::SqlitePreferenceStore;

namespace {

// The child writes keys one after another and, after each write returns, reports its number on the pipe.
[[noreturn]] void Writer(const std::string& path, int fd, int start) {
  SqlitePreferenceStore store(path);
  for (int i = start;; ++i) {
    store.SetInt("n" + std::to_string(i), i);
    store.SetString("s" + std::to_string(i), "value " + std::to_string(i));
    if (::write(fd, &i, sizeof i) != sizeof i) ::_exit(1);
  }
}

}  // namespace

TEST(Durability, EveryReportedWriteSurvivesAKill) {
  TempDir dir;
  std::string path = dir.File("prefs.sqlite");
  std::mt19937 gen(2024);
  int next = 0;
  for (int round = 0; round < 50; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Writer(path, fds[1], next);
    }
    ::close(fds[1]);
    // Kill the child right after a random number of reported writes, while it is busy with the next ones.
    int last = next - 1, value;
    for (int k = std::uniform_int_distribution<int>(1, 40)(gen); k > 0; --k)
      if (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::close(fds[0]);

    ASSERT_TRUE(SqlitePreferenceStore::IntegrityCheck(path)) << "round " << round;
    SqlitePreferenceStore store(path);
    ASSERT_TRUE(store.Persistent());
    for (int i = 0; i <= last; ++i) {
      ASSERT_EQ(store.GetInt("n" + std::to_string(i)), i) << "round " << round;
      ASSERT_EQ(store.GetString("s" + std::to_string(i)), "value " + std::to_string(i)) << "round " << round;
    }
    next = last + 1;
  }
  EXPECT_GT(next, 50) << "the children got some writes done";
}
