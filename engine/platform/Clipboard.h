#pragma once

#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Puts a text on the system clipboard; false when there is none to put it on.
  virtual bool SetText(const std::string& text) = 0;
  // The clipboard's text; empty when it holds none (or cannot be read here).
  virtual std::string GetText() { return {}; }
};

}  // namespace engine
