#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"
#include "engine/desktop/UserTimerReminders.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/TempDir.h"

using engine::LocalNotification;
using engine::Log;
using engine::UserTimerReminders;
namespace fs = std::filesystem;

namespace {

// The user's service manager played by scripts on PATH: systemd-run keeps each timer it is asked for as a
// file named after the unit, holding its arguments one to a line; systemctl answers whether there is a
// manager and stops the loaded timers that match a pattern, as the real one does.
class FakeServiceManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    // With bin_ alone on PATH the scripts have only shell builtins and full paths to work with,
    // hence /bin/rm in systemctl.
    setenv("PATH", bin_.Path().c_str(), 1);  // nothing of the machine's own
    fs::create_directories(Units());
    // The loop takes the unit's name from the arguments: --unit=x-1 gives the file
    // units/x-1.timer. With one argument to a line, a text that holds a line break would be read
    // back as two.
    Script("systemd-run", R"(for a in "$@"; do case "$a" in --unit=*) unit="${a#--unit=}";; esac; done
printf '%s\n' "$@" > "$STATE/units/$unit.timer")");
    // The first argument is --user, so $2 is the verb and $3 the pattern. $3 stays outside the
    // quotes so that the shell expands it over the units folder; a pattern that matches nothing is
    // left as it is, and the -e test then skips it.
    Script("systemctl", R"(printf '%s\n' "$*" >> "$STATE/systemctl"
case "$2" in
  show-environment) [ -e "$STATE/manager" ] || exit 1 ;;
  stop) for f in "$STATE/units/"$3; do [ -e "$f" ] && /bin/rm "$f"; done ;;
esac
exit 0)");
    // It only has to be found: the timers here never fire, so nothing runs it.
    Script("notify-send", "exit 0");
    SetManager(true);
    // The log is shared by the whole process, and Count() would also find lines of earlier tests.
    Log::Clear();
  }
  void TearDown() override {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
  }

  void Script(const std::string& name, const std::string& body) {
    std::string path = bin_.File(name);
    // The state folder's path is written into each script, so the scripts need no environment
    // variable to find it. The stream closes at the end of the statement, before the file can be
    // run.
    std::ofstream(path) << "#!/bin/sh\nSTATE='" << state_.Path().string() << "'\n" << body << "\n";
    chmod(path.c_str(), 0755);
  }
  // The systemctl script looks for the marker on each call, so a test can take the manager away
  // and bring it back halfway.
  void SetManager(bool present) {
    if (present) std::ofstream(state_.File("manager"));
    else fs::remove(state_.File("manager"));
  }
  fs::path Units() { return state_.Path() / "units"; }
  std::vector<std::string> Pending() {
    std::vector<std::string> names;
    for (auto& f : fs::directory_iterator(Units())) names.push_back(f.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Arguments(const std::string& unitFile) {
    std::ifstream in(Units() / unitFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static UserTimerReminders::Options WithIcon() {
    UserTimerReminders::Options o;
    o.iconPath = "/usr/share/brindalia/app-icon.svg";
    return o;
  }
  // Counts the log lines that contain the part, not how often it occurs.
  static long Count(const std::string& part) {
    auto lines = Log::Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  TempDir bin_, state_;
  std::optional<std::string> oldPath_;
};

}  // namespace

TEST_F(FakeServiceManager, AReminderIsAUserTimerThatShowsItsTextsAsTheyAre) {
  UserTimerReminders reminders(WithIcon());
  // The title holds quotes, a command substitution and backquotes that a shell would act on, and
  // the text looks like an option.
  const std::string title = "It's $(rm -rf ~) `time`; \"fun\"", text = "--help";
  // Five days are 5 * 24 * 3600 = 432000 seconds, looked for below as --on-active=432000s.
  reminders.Send({5 * 24 * 3600.0, title, text, {0, 1, 0, 1}, 0});
  reminders.Flush();
  auto pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].rfind("brindalia-reminder-", 0), 0u) << pending[0];
  auto args = Arguments(pending[0]);
  for (const char* wanted : {"--user", "--on-active=432000s", "--app-name=BRINDALIA",
                             "--icon=/usr/share/brindalia/app-icon.svg"})
    EXPECT_NE(std::find(args.begin(), args.end(), wanted), args.end()) << wanted;
  // The service manager runs the command later, and its PATH need not be the one the game had.
  EXPECT_NE(std::find(args.begin(), args.end(), bin_.File("notify-send")), args.end()) << "notify-send by its full path";
  // The texts come last, after "--", each one argument: nothing in them is read as an option or by a shell.
  ASSERT_GE(args.size(), 3u);
  std::vector<std::string> tail(args.end() - 3, args.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"--", title, text}));
}

TEST_F(FakeServiceManager, CancellingRemovesEveryTimerOfTheGameAndNothingElse) {
  std::ofstream(Units() / "backup-nightly.timer");
  // This object never made that timer, so cancelling has to go by the name's prefix and not by a
  // list of what was sent.
  std::ofstream(Units() / "brindalia-reminder-4242-1.timer");  // left by an earlier run
  UserTimerReminders reminders(WithIcon());
  reminders.Send({3600, "a", "b", {}, 0});
  reminders.Send({7200, "c", "d", {}, 0});
  reminders.Flush();
  // Two planted and two sent. Four files also show that each reminder gets a unit name of its own,
  // since an equal name would overwrite the file.
  EXPECT_EQ(Pending().size(), 4u);
  reminders.CancelAll();
  reminders.Flush();
  EXPECT_EQ(Pending(), std::vector<std::string>{"backup-nightly.timer"});
}

// The reminders of the real scenes, through this layer: leaving and coming back leaves exactly one.
TEST_F(FakeServiceManager, BackgroundBackAndBackgroundAgainLeaveOneReminder) {
  UserTimerReminders reminders(WithIcon());
  Harness h;
  h.Platform().Get().notifications = &reminders;
  LoadMenu(h);
  h.GetEngine().SetPaused(true);
  h.GetEngine().SetPaused(false);
  // One flush after both changes: the reminder made on pausing and its removal on resuming must
  // take effect in that order.
  reminders.Flush();
  EXPECT_TRUE(Pending().empty()) << "coming back removes it";
  h.GetEngine().SetPaused(true);
  reminders.Flush();
  ASSERT_EQ(Pending().size(), 1u);
  auto args = Arguments(Pending()[0]);
  EXPECT_EQ(args.back(), "encourages parties and meetings");
}

TEST_F(FakeServiceManager, WithoutAManagerOrANotifierTheLogSaysSoOnceAndNothingIsScheduled) {
  SetManager(false);
  {
    UserTimerReminders reminders(WithIcon());
    reminders.Send({60, "a", "b", {}, 0});
    reminders.CancelAll();
    reminders.Send({60, "a", "b", {}, 0});
    reminders.Flush();
  }
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Count("No user service manager"), 1);

  SetManager(true);
  fs::remove(bin_.File("notify-send"));
  // A new object, so that what the first one found out about the manager does not carry over.
  UserTimerReminders reminders(WithIcon());
  reminders.Send({60, "a", "b", {}, 0});
  reminders.Send({60, "a", "b", {}, 0});
  reminders.Flush();
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Count("No notify-send"), 1);
}

TEST_F(FakeServiceManager, TheChannelIsRegisteredOnceAndThePermissionIsGranted) {
  UserTimerReminders reminders(WithIcon());
  reminders.RegisterChannel({"default_channel", "Default Channel", "Generic notifications", 3});
  // The id is already registered, so this call changes nothing: the first name stays and no second
  // line is logged.
  reminders.RegisterChannel({"default_channel", "Another name", "", 5});
  ASSERT_EQ(reminders.Channels().size(), 1u);
  EXPECT_EQ(reminders.Channels().at("default_channel").name, "Default Channel");
  EXPECT_EQ(Count("Notification channel"), 1);
  auto permission = reminders.RequestPermission();
  ASSERT_TRUE(permission.Ready());
  EXPECT_EQ(permission.Value(), engine::PermissionStatus::Granted);
}

// Where this machine has a user service manager, a real timer is made and cancelled (under a name of the
// test's own, far ahead, so that nothing is ever shown).
// A service manager that never answers: each call is killed after its time, and closing the game waits
// for the calls still asked only within its own time.
TEST_F(FakeServiceManager, AHungServiceManagerHoldsNeitherTheGameNorItsClosing) {
  ASSERT_EQ(mkfifo(state_.File("never").c_str(), 0600), 0);
  Script("systemctl", "echo $$ >> \"$STATE/calls\"\n[ \"$2\" = show-environment ] && exit 0\nread x < \"$STATE/never\"");
  UserTimerReminders::Options o = WithIcon();
  o.patienceMs = 50;
  o.closingPatienceMs = 50;
  {
    UserTimerReminders reminders(o);
    reminders.CancelAll();
    reminders.Flush();
    EXPECT_EQ(Count("did not answer within 50 ms"), 1);
    // Still asked when the game closes: the first within what is left of the closing time, the rest dropped.
    for (int i = 0; i < 20; ++i) reminders.CancelAll();
  }
  std::ifstream calls(state_.File("calls"));
  for (pid_t pid = 0; calls >> pid;) EXPECT_NE(::kill(pid, 0), 0) << "a systemctl outlived the game: " << pid;
}

// Where this machine has a user service manager, a real timer is made and cancelled (under a name of the
// test's own, far ahead, so that nothing is ever shown).
TEST(UserTimerReminders, TheRealServiceManagerKeepsAndCancelsTheTimer) {
  // The call serves as a probe: it does not start where systemctl is missing, and exits with an
  // error where no manager answers.
  auto manager = engine::Run({"systemctl", "--user", "show-environment"});
  if (!manager.started || manager.exitCode != 0) GTEST_SKIP() << "no user service manager on this machine";
  if (engine::FindProgram("notify-send").empty()) GTEST_SKIP() << "no notify-send on this machine";
  UserTimerReminders::Options o;
  // The random number keeps two runs at the same time apart, and the prefix differs from
  // brindalia-reminder-, so CancelAll() leaves a player's own reminders alone.
  o.unitPrefix = "brindalia-test-" + std::to_string(std::random_device{}()) + "-";
  UserTimerReminders reminders(o);
  auto listed = [&] {
    auto out = engine::RunForOutput({"systemctl", "--user", "list-timers", "--all", "--no-legend", "--plain"});
    // No output at all counts as not listed.
    return out && out->find(o.unitPrefix) != std::string::npos;
  };
  reminders.Send({30 * 24 * 3600.0, "BRINDALIA test", "never shown", {}, 0});
  reminders.Flush();
  EXPECT_TRUE(listed());
  reminders.CancelAll();
  reminders.Flush();
  EXPECT_FALSE(listed());
}
