#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Share.h"

namespace engine {
class Label;
struct Platform;
}  // namespace engine

// Shares the text a label shows, followed by a link, through the platform's share class (on a desktop,
// its share layer).
class txtShare : public engine::Behaviour {
 public:
  std::string title;
  engine::Label* content = nullptr;
  std::string linkGame;
  std::string className;
  static inline std::string sharePluginClass;

  void Start() override;
  void OnMouseDowd();
  static engine::ShareReceipt CallShare(engine::Platform& platform, const std::string& title,
                                        const std::string& subject, const std::string& text);
};
