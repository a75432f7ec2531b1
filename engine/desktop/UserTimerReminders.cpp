#include "engine/desktop/UserTimerReminders.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"

namespace engine {

// One thread that runs jobs in the order they came.
struct UserTimerReminders::Worker {
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  bool busy = false;
  int closingMs;
  std::chrono::steady_clock::time_point stopBy;
  std::thread thread;

  explicit Worker(int closingPatienceMs) : closingMs(closingPatienceMs), thread([this] { Loop(); }) {}
  ~Worker() { Close(); }
  // Lets the asked work finish within the closing time, then ends the thread.
  void Close() {
    if (!thread.joinable()) return;
    {
      std::lock_guard lock(mutex);
      stopping = true;
      stopBy = std::chrono::steady_clock::now() + std::chrono::milliseconds(closingMs);
    }
    wake.notify_all();
    thread.join();
  }
  void Push(std::function<void()> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_all();
  }
  // How long the job under way may wait for a helper: `usual`, or once the game is closing what is left of
  // the time the closing gives them all together (0: none left).
  int Patience(int usual) {
    std::lock_guard lock(mutex);
    if (!stopping) return usual;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(stopBy - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, usual));
  }
  void WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
  }
  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (jobs.empty()) return;  // stopping, and everything asked has been done
      auto job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      lock.unlock();
      job();
      lock.lock();
      busy = false;
      if (jobs.empty()) idle.notify_all();
    }
  }
};

UserTimerReminders::UserTimerReminders(Options options)
    : options_(std::move(options)), worker_(std::make_unique<Worker>(options_.closingPatienceMs)) {}

// Closed before it is released: its jobs still ask it for their patience.
UserTimerReminders::~UserTimerReminders() { worker_->Close(); }

void UserTimerReminders::Do(std::function<void()> job) { worker_->Push(std::move(job)); }

void UserTimerReminders::Flush() { worker_->WaitIdle(); }

RunResult UserTimerReminders::Ask(const std::vector<std::string>& argv) {
  int patience = worker_->Patience(options_.patienceMs);
  if (patience <= 0) {
    Log::Warn("The game is closing: " + argv.front() + " is not asked any more");
    return {};
  }
  RunResult r = Run(argv, patience);
  if (r.timedOut) Log::Warn(argv.front() + " did not answer within " + std::to_string(patience) + " ms and was stopped");
  return r;
}

void UserTimerReminders::RegisterChannel(const NotificationChannel& channel) {
  if (!channels_.emplace(channel.id, channel).second) return;
  Log::Info("Notification channel \"" + channel.id + "\" (" + channel.name + ") registered");
}

Answer<PermissionStatus> UserTimerReminders::RequestPermission() {
  Answer<PermissionStatus> answer;
  answer.Set(PermissionStatus::Granted);
  return answer;
}

bool UserTimerReminders::ManagerReachable() {
  if (checked_ == 0) {
    RunResult r = Ask({options_.systemctl, "--user", "show-environment"});
    checked_ = r.started && r.exitCode == 0 ? 1 : -1;
    if (checked_ < 0) Log::Warn("No user service manager (systemctl --user): reminders are not scheduled on this desktop");
  }
  return checked_ > 0;
}

std::vector<std::string> UserTimerReminders::ScheduleCommand(const Options& options, const std::string& unit,
                                                             const std::string& notifier, const LocalNotification& n) {
  // Whole seconds, at least 1: a delay of 0 or -5 gives "1s", and a fraction above 1 is cut off.
  long long seconds = n.delaySeconds > 1 ? static_cast<long long>(n.delaySeconds) : 1;
  std::vector<std::string> argv{options.systemdRun,
                                "--user",
                                "--quiet",
                                "--collect",
                                "--unit=" + unit,
                                "--description=BRINDALIA reminder",
                                "--on-active=" + std::to_string(seconds) + "s",
                                "--timer-property=AccuracySec=1min",
                                notifier,
                                "--app-name=BRINDALIA"};
  if (!options.iconPath.empty()) argv.push_back("--icon=" + options.iconPath);
  // The texts go as arguments after "--": whatever they hold, they are only the title and the body.
  argv.insert(argv.end(), {"--", n.title, n.text});
  return argv;
}

void UserTimerReminders::Send(const LocalNotification& n) {
  Do([this, n] {
    if (!ManagerReachable()) return;
    // The timer runs in the service manager's environment, whose PATH may differ from ours.
    std::string notifier = FindProgram(options_.notifySend);
    if (notifier.empty()) {
      if (!std::exchange(toldNoNotifier_, true))
        Log::Warn("No " + options_.notifySend + " to show reminders with: reminders are not scheduled");
      return;
    }
    std::string unit = options_.unitPrefix + std::to_string(getpid()) + "-" + std::to_string(++sent_);
    RunResult r = Ask(ScheduleCommand(options_, unit, notifier, n));
    if (r.started && r.exitCode == 0)
      Log::Info("Reminder " + unit + " in " + std::to_string(static_cast<long long>(n.delaySeconds)) + " s: " + n.title);
    else
      Log::Warn("The reminder could not be scheduled: " + options_.systemdRun + " ended with " + std::to_string(r.exitCode));
  });
}

void UserTimerReminders::CancelAll() {
  Do([this] {
    if (!ManagerReachable()) return;
    // systemctl matches the pattern itself against the loaded units: only this game's timers, also those
    // left by an earlier run.
    RunResult r = Ask({options_.systemctl, "--user", "stop", options_.unitPrefix + "*.timer"});
    if (!r.started || r.exitCode != 0) Log::Warn("The pending reminders could not be cancelled");
  });
}

}  // namespace engine
