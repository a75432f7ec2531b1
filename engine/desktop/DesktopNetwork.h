#pragma once

#include <functional>
#include <string>

#include "engine/platform/Network.h"

namespace engine {

// Online when any interface other than loopback is up with an address.
class DesktopNetwork : public Network {
 public:
  Reachability Reach() override;
};

// libcurl's global start, once per program. It is never undone: a post or a stream still running on its
// thread when its owner goes must find libcurl as it was.
void StartCurl();

// Form posts with libcurl on a worker thread, to https addresses only, TLS verified, bounded in time;
// the answer comes back on the main thread.
class CurlHttpForm : public HttpForm {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread
  struct Options {
    std::string caFile;  // certificates trusted instead of the system's; empty: the system's
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;
  };
  explicit CurlHttpForm(Poster toMainThread);
  CurlHttpForm(Poster toMainThread, Options options);
  Answer<HttpResult> Post(const std::string& url, const FormFields& fields) override;
  // The body of a form: fields URL-encoded in UTF-8, in order.
  static std::string Encode(const FormFields& fields);

 private:
  Poster toMain_;
  Options options_;
};

}  // namespace engine
