/*
 * Waits for the end of the frame, writes the whole screen to a picture file, shares it and shows
 * the receipt on the toast; it ends quietly if a step has nothing to work with.
 */
#include "services/ShareScreen.h"

#include "engine/platform/Platform.h"
#include "game-ui/TraductorMult.h"
#include "services/ScreenCapture.h"
#include "services/ShareToast.h"

engine::Routine ShareScreen::ShareScreenshot() {
  co_await EndOfFrame();
  engine::Platform& p = GetPlatform();
  if (!p.images) co_return;
  std::string path = WriteScreenshot(p, p.images->ScreenSize());
  if (path.empty() || !p.share) co_return;
  engine::ShareReceipt receipt = p.share->ShareFile(path, Translated(*this, "share.subject"), kText + storePage);
  if (ShareToast* toast = ShareToast::Of(*this)) toast->Mostrar(receipt);
}
