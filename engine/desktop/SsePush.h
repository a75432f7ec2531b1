#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Notifications.h"

namespace engine {

// Push messages on a desktop: a subscription to a Server-Sent Events stream at a configured https
// address, held by libcurl on a worker thread. The stream sends
//   event: token     data: the device's token
//   event: message   data: {"from": "…", "notification": {"title": "…", "body": "…"}, "data": {"k": "v"}}
// and comment lines to keep the connection alive. A dropped or refused connection is tried again after
// 1 s, 2 s, 4 s … up to 5 minutes; a connection that stays silent for 90 s counts as dropped. Tokens and
// messages are handed to the main thread. Without an address there is no push service: the dependency
// check says so.
class SsePush : public Push {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread

  struct Options {
    std::string endpoint;
    // Only for a test's own server on this machine: plain http to 127.0.0.1 is accepted.
    bool allowLoopbackHttp = false;
    std::string caFile;  // certificates trusted instead of the system's; empty: the system's
    long connectTimeoutSeconds = 10;
    long silenceSeconds = 90;
    double firstRetrySeconds = 1;
    double lastRetrySeconds = 300;
    double tokenWaitSeconds = 30;  // a token request fails when no token came by then
  };

  // Status answers of the dependency check.
  static constexpr int kAvailable = 0;
  static constexpr int kNoEndpoint = 1;
  static constexpr int kEndpointNotSecure = 2;
  static constexpr int kNoTls = 3;

  SsePush(Options options, Poster toMainThread);
  ~SsePush() override;
  SsePush(const SsePush&) = delete;
  SsePush& operator=(const SsePush&) = delete;

  Answer<PushDependencies> CheckAndFixDependencies() override;
  // Attaches the handlers and starts the subscription (once).
  void SetHandlers(std::function<void(const std::string&)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override;
  Answer<PushToken> GetToken() override;

  // A message as the stream carries it; nullopt when the data is not such a message.
  static std::optional<PushMessage> ParseMessage(const std::string& json);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
