#pragma once

#include <string>

namespace engine {

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens an address in the system's browser or store; the game does not wait for the page. False when
  // the address could not be handed to any browser, so that the player can be told.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
