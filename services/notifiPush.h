#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Notifications.h"

// Push messages and the notification set-up, when its scene starts: asks the push client to check its
// dependencies and, without waiting, registers the notification channel and asks for the permission to
// post notifications 5 seconds later. With the client available it attaches the handlers and asks for
// the device's token. Everything it learns goes to the log only.
class notifiPush : public engine::Behaviour {
 public:
  static constexpr double kPermissionDelay = 5;
  static engine::NotificationChannel Channel() {
    return {"default_channel", "Default Channel", "Generic notifications", 3};
  }

  void Start() override;
  void SolicitarPermisosNOtifi();
  void ShowTokens();
  // The handlers stay with the push client for the life of the program, so they hold nothing of a scene.
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const engine::PushMessage& message);

 private:
  engine::Routine DependencyAnswer(engine::Answer<engine::PushDependencies> check);
  engine::Routine PermisossNofi();
  engine::Routine TokenRequest();
};
