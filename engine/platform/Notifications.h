#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct LocalNotification {
  double delaySeconds = 0;
  std::string title, text;
  Color smallIconColor;
  int smallIconKind = 0;
};

enum class PermissionStatus { Pending, Granted, Denied };

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Whether this device sets reminders at all (a browser does not); where it does not, nothing offers them.
  virtual bool Available() { return true; }
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
  virtual Answer<PermissionStatus> RequestPermission() = 0;
};

// How an asynchronous platform task ended.
enum class TaskOutcome { Completed, Cancelled, Failed };

struct PushMessage {
  struct Notice {
    std::string title, body;
  };
  std::string from;
  // Empty for a message that carries data alone, which differs from a notice with empty title and
  // body.
  std::optional<Notice> notification;
  // Pairs in a vector keep their order and allow a key to occur twice; finding a key takes a
  // search.
  std::vector<std::pair<std::string, std::string>> data;
};

struct PushDependencies {
  // Completed is the default, so a backend that fails has to set the outcome as well as the error
  // text.
  TaskOutcome outcome = TaskOutcome::Completed;
  int status = 0;  // 0: available
  std::string error;
};

struct PushToken {
  TaskOutcome outcome = TaskOutcome::Completed;
  std::string token;
  std::string error;
};

class Push {
 public:
  virtual ~Push() = default;
  virtual Answer<PushDependencies> CheckAndFixDependencies() = 0;
  virtual void SetHandlers(std::function<void(const std::string&)> onToken,
                           std::function<void(const PushMessage&)> onMessage) = 0;
  virtual Answer<PushToken> GetToken() = 0;
};

struct ReviewRequest {
  // Test this before using the handle: both start at 0, so a handle of 0 does not by itself mean
  // failure.
  int error = 0;  // 0: no error
  int handle = 0;
};

class Review {
 public:
  virtual ~Review() = default;
  // Whether this device has a review flow to offer at all.
  virtual bool Available() = 0;
  virtual Answer<ReviewRequest> RequestReviewFlow() = 0;
  // Ends when the store's dialog has finished or was not shown.
  virtual Answer<bool> LaunchReviewFlow(int handle) = 0;
};

}  // namespace engine
