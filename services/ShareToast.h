#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Share.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The short confirmation after a share, where the share sheet leaves the player something to know (a
// desktop keeps the picture in the pictures folder and copies the text): what happened and where the
// picture went. It takes no taps and goes by itself. A phone's own share sheet needs none.
class ShareToast : public engine::Behaviour {
 public:
  static constexpr const char* kObject = "Aviso Compartir";
  static constexpr float kRealSeconds = 5;

  engine::Object* saved = nullptr;       // "Picture saved in:"
  engine::Label* where = nullptr;        // the picture's file
  engine::Object* alsoCopied = nullptr;  // under a saved picture: the text is copied too
  engine::Object* copied = nullptr;      // a text share: copied
  engine::Object* failed = nullptr;
  engine::Object* okIcon = nullptr;
  engine::Object* failIcon = nullptr;

  void Mostrar(const engine::ShareReceipt& receipt);
  void Ocultar();
  // Its time is the player's, whatever the screen's clock speed.
  void Update() override;
  // The toast of the scene, if it has one.
  static ShareToast* Of(engine::Behaviour& anyone);
  // The home folder written as "~", for a path that fits on the screen.
  static std::string Shortened(const std::string& path);

 private:
  double hideAt_ = 0;
};

// The toast, hidden, over everything under `parent`.
ShareToast& BuildShareToast(engine::Object& parent);
