#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Share.h"

namespace engine {
struct Platform;
}

// Shares a fixed title and text through the platform's share class (on a desktop, its share layer).
class Share : public engine::Behaviour {
 public:
  std::string title;
  std::string content;
  std::string className;  // the share class's qualified name, from the configuration
  // The share class found when a scene holding one started; empty when there is none. Shared by all.
  static inline std::string sharePluginClass;

  void Start() override;
  void OnMouseDowd();
  static engine::ShareReceipt CallShare(engine::Platform& platform, const std::string& title,
                                        const std::string& subject, const std::string& text);
};
