#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/Launcher.h"
#include "engine/platform/Notifications.h"

namespace engine {

// Local notifications on a desktop: each reminder is a transient timer of the user's own service manager
// (systemd --user) that runs notify-send, so it is shown through the desktop's notification service when
// it is due, also when the game is no longer running. The game's timers carry a name prefix of their own,
// and cancelling removes exactly those. Where there is no user service manager, or no notify-send, the
// log says so once and nothing is scheduled.
//
// The service manager is asked on a worker thread, in the order of the calls, so that a frame never
// waits for it; each call that does not answer in time is killed, and the destructor lets the asked work
// finish within one shared time (what is still queued then is dropped).
class UserTimerReminders : public Notifications {
 public:
  struct Options {
    std::string iconPath;  // the game's icon, shown with every reminder
    std::string systemctl = "systemctl";
    std::string systemdRun = "systemd-run";
    std::string notifySend = "notify-send";
    std::string unitPrefix = "brindalia-reminder-";
    int patienceMs = kHelperTimeoutMs;  // each call of the service manager
    int closingPatienceMs = 3000;       // everything still asked when the game closes, together
  };

  explicit UserTimerReminders(Options options);
  ~UserTimerReminders() override;
  UserTimerReminders(const UserTimerReminders&) = delete;
  UserTimerReminders& operator=(const UserTimerReminders&) = delete;

  // Remembers the channel the first time; the same id again leaves it as it was.
  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification) override;
  void CancelAll() override;
  // A desktop asks no permission to show notifications: granted at once.
  Answer<PermissionStatus> RequestPermission() override;

  // Returns once everything asked so far has been done.
  void Flush();
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

  // The command line that schedules a reminder in `unit`, showing it with the notify-send at `notifier`.
  static std::vector<std::string> ScheduleCommand(const Options& options, const std::string& unit,
                                                  const std::string& notifier, const LocalNotification& n);

 private:
  struct Worker;
  void Do(std::function<void()> job);
  RunResult Ask(const std::vector<std::string>& argv);  // on the worker, within the patience
  bool ManagerReachable();

  Options options_;
  std::map<std::string, NotificationChannel> channels_;
  // Used on the worker thread only.
  int checked_ = 0;  // 0 not yet, 1 reachable, -1 not
  bool toldNoNotifier_ = false;
  int sent_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
