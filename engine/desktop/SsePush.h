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
// 1 s, 2 s, 4 s … up to 5 minutes, and so is one that closes soon after it opened; a connection that stays
// silent for 90 s counts as dropped. Lines, events and the answers on their way to the main thread are
// bounded (engine/desktop/SseParser.h, kMostPending); a redirect is logged and not followed. Tokens and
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
    double steadySeconds = 30;     // a stream open this long was a good one: the next retry starts again at the first
  };

  // Messages and tokens handed to the main thread and not yet taken there; more are dropped meanwhile.
  static constexpr int kMostPending = 64;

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

  // The wait before the next connection after one that waited `retry`: doubled up to the last, and back
  // to the first only after a stream that opened and held for steadySeconds.
  static double NextRetry(double retry, bool opened, double lastedSeconds, const Options& options);
  // A message as the stream carries it; nullopt when the data is not such a message.
  static std::optional<PushMessage> ParseMessage(const std::string& json);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
