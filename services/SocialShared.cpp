/*
 * Captures the screen area under `rectT` once the frame has ended, shares the picture with the
 * store address and lets the scene's toast report the receipt.
 */
#include "services/SocialShared.h"

#include "engine/platform/Platform.h"
#include "services/ScreenCapture.h"
#include "services/ShareToast.h"

engine::Routine SocialShared::takeScreenShot() {
  co_await EndOfFrame();  // the picture holds the finished frame
  engine::Platform& p = GetPlatform();
  // Without an area or an image layer the routine ends with no toast.
  if (!rectT || !p.images) co_return;
  std::string path = WriteScreenshot(p, ScreenRectOf(*rectT, p.images->ScreenSize()));
  if (path.empty() || !p.share) co_return;
  engine::ShareReceipt receipt = p.share->ShareFile(path, kSubject, kText + storePage);
  if (ShareToast* toast = ShareToast::Of(*this)) toast->Mostrar(receipt);
}
