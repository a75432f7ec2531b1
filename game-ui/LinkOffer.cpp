/*
 * Tries the platform's browser first and falls back to the scene's tagged LinkOffer; an empty
 * address, or a scene without an offer, just gives false.
 */
#include "game-ui/LinkOffer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

bool OpenLink(engine::Behaviour& asker, const std::string& url) {
  if (url.empty()) return false;
  if (auto* browser = asker.GetPlatform().browser; browser && browser->Open(url)) return true;
  engine::Object* holder = asker.GetScene().FindWithTag(kLinkOfferTag);
  if (auto* offer = holder ? holder->Get<LinkOffer>() : nullptr; offer && offer->show) offer->show(url);
  return false;
}
