#pragma once

#include <string>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an address in the system's browser or store; the game does not wait for it.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
