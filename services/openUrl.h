#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Opens its address with the system (browser or store).
class openUrl : public engine::Behaviour {
 public:
  std::string url;
  void OpenUrl();
};
