#include "services/SocialShared.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game-ui/TraductorMult.h"
#include "services/ScreenCapture.h"
#include "services/ShareToast.h"

namespace {

// The controls on the card (pass, share, done…), which have no place in a picture of it.
void Controls(engine::Object& o, std::vector<engine::Object*>& out) {
  for (auto& child : o.Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    if (child->Get<engine::Button>()) out.push_back(child.get());
    else Controls(*child, out);
  }
}

}  // namespace

engine::Routine SocialShared::takeScreenShot() {
  engine::Platform& p = GetPlatform();
  if (!rectT || !p.images) co_return;
  std::vector<engine::Object*> controls;
  Controls(*rectT, controls);
  for (engine::Object* c : controls) c->SetActive(false);
  co_await EndOfFrame();  // the picture holds the finished frame, drawn without the controls
  std::string path = WriteScreenshot(p, ScreenRectOf(*rectT, p.images->ScreenSize()));
  for (engine::Object* c : controls)
    if (!c->IsDestroyed()) c->SetActive(true);
  if (path.empty() || !p.share) co_return;
  engine::ShareReceipt receipt =
      p.share->ShareFile(path, Translated(*this, "share.subject"), Translated(*this, "share.challenge") + " - " + storePage);
  if (ShareToast* toast = ShareToast::Of(*this)) toast->Mostrar(receipt);
}
