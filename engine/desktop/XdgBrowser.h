#pragma once

#include "engine/platform/Browser.h"

namespace engine {

// Opens web addresses with the desktop's default browser (xdg-open).
class XdgBrowser : public Browser {
 public:
  void Open(const std::string& url) override;
};

}  // namespace engine
