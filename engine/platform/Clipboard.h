#pragma once

#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Puts a text on the system clipboard; false when there is none to put it on.
  virtual bool SetText(const std::string& text) = 0;
};

}  // namespace engine
