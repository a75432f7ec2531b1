#pragma once

#include <functional>
#include <memory>

#include "engine/platform/Network.h"

namespace engine {

// Online when any interface other than loopback is up with an address.
class DesktopNetwork : public Network {
 public:
  Reachability Reach() override;
};

// Form posts with libcurl (TLS verified) on a worker thread; the answer comes back on the main thread.
// Destroying it cuts posts still under way short and waits for their workers.
class CurlHttpForm : public HttpForm {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a task on the main thread
  explicit CurlHttpForm(Poster toMainThread);
  ~CurlHttpForm() override;
  CurlHttpForm(const CurlHttpForm&) = delete;
  CurlHttpForm& operator=(const CurlHttpForm&) = delete;
  Answer<HttpResult> Post(const std::string& url, const FormFields& fields) override;
  // The body of a form: fields URL-encoded in UTF-8, in order.
  static std::string Encode(const FormFields& fields);

 private:
  struct Workers;
  Poster toMain_;
  std::shared_ptr<Workers> workers_;
};

}  // namespace engine
