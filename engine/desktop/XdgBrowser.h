#pragma once

#include "engine/platform/Browser.h"

namespace engine {

// Opens web addresses with the desktop's default browser (xdg-open).
class XdgBrowser : public Browser {
 public:
  bool Open(const std::string& url) override;
  static constexpr int kPatienceMs = 300;
};

}  // namespace engine
