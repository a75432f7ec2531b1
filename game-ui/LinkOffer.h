#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

// Where a link goes when no browser takes it: the scene's panel that shows the address with a copy
// control. One object of a scene carries it, tagged kLinkOfferTag.
class LinkOffer : public engine::Behaviour {
 public:
  std::function<void(const std::string& url)> show;
};

inline constexpr const char* kLinkOfferTag = "LinkOffer";

// Opens a link in the browser; where none takes it, shows it on the scene's LinkOffer so that it can be
// copied. True only when a browser took it.
bool OpenLink(engine::Behaviour& asker, const std::string& url);
