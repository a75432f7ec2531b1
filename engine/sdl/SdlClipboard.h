#pragma once

#include "engine/platform/Clipboard.h"

namespace engine {

// The clipboard of SDL's video system (the desktop's, on X11 and Wayland).
class SdlClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::string GetText() override;
};

}  // namespace engine
