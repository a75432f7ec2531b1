#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

enum class Reachability { NotReachable, ViaMobileData, ViaLocalNetwork };

class Network {
 public:
  virtual ~Network() = default;
  virtual Reachability Reach() = 0;
};

// Why a request got no answer.
enum class HttpProblem { None, Unreachable, TimedOut, Tls, Other };

struct HttpResult {
  bool sent = false;     // the request reached the server and an answer came back
  long status = 0;       // the HTTP status of that answer
  std::string error;     // why it was not sent
  HttpProblem problem = HttpProblem::None;
  // Delivered: the server answered and took it.
  bool Ok() const { return sent && status >= 200 && status < 300; }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpForm {
 public:
  virtual ~HttpForm() = default;
  // POSTs the fields URL-encoded (UTF-8), in order; the answer arrives on the main thread.
  virtual Answer<HttpResult> Post(const std::string& url, const FormFields& fields) = 0;
};

}  // namespace engine
