/*
 * Shows for a while what became of a share: a picture saved, a text copied, or nothing done.
 * BuildShareToast makes the toast hidden, callers find it with Of, and Mostrar picks the lines
 * from the receipt and sets the time to hide. Update then compares that time with the real clock.
 */
#include "services/ShareToast.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-ui/MenuWidgets.h"
#include "engine/core/GameClock.h"

using namespace engine;

// Writes the home folder as "~". With HOME "/home/user/", "/home/user/a.png" becomes "~/a.png",
// but "/home/user2/a.png" stays whole, because a slash must follow the folder's name. An unset
// HOME, or one that is just "/", changes nothing.
std::string ShareToast::Shortened(const std::string& path) {
  const char* home = std::getenv("HOME");
  std::string h = home ? home : "";
  while (h.size() > 1 && h.back() == '/') h.pop_back();
  if (h.size() > 1 && path.size() > h.size() && path.compare(0, h.size(), h) == 0 && path[h.size()] == '/')
    return "~" + path.substr(h.size());
  return path;
}

// Null when the object is not found or carries no ShareToast, so callers must test the result.
ShareToast* ShareToast::Of(Behaviour& anyone) {
  Object* o = anyone.Find(kObject);
  return o ? o->Get<ShareToast>() : nullptr;
}

void ShareToast::Mostrar(const ShareReceipt& receipt) {
  bool kept = !receipt.savedTo.empty();
  if (!kept && !receipt.textCopied && !receipt.failed) return;  // the system's own sheet says it all
  if (saved) saved->SetActive(kept);
  if (where) {
    where->text = kept ? Shortened(receipt.savedTo) : "";
    where->GetObject().SetActive(kept);
  }
  // The two copied lines exclude each other: the small one goes under a saved picture, the large
  // one stands alone.
  if (alsoCopied) alsoCopied->SetActive(kept && receipt.textCopied);
  if (copied) copied->SetActive(!kept && receipt.textCopied);
  // Reached with nothing saved or copied only if the receipt says it failed. A failed receipt that
  // still has a saved file is shown as saved, with the check icon.
  bool nothing = !kept && !receipt.textCopied;
  if (failed) failed->SetActive(nothing);
  if (okIcon) okIcon->SetActive(!nothing);
  if (failIcon) failIcon->SetActive(nothing);
  GetObject().SetActive(true);
  // A new receipt while the toast is up replaces the lines and starts the full time again.
  hideAt_ = Clock().RealTime() + kRealSeconds;
}

void ShareToast::Update() {
  if (Clock().RealTime() >= hideAt_) Ocultar();
  else GetEngine().WakeWithin(hideAt_ - Clock().RealTime());  // a sleeping loop wakes to hide it
}

void ShareToast::Ocultar() { GetObject().SetActive(false); }

namespace {

// A band of the toast right of its icon, from `top` to `bottom` units under its top edge.
RectLayout Band(float top, float bottom) { return {{0, 1}, {1, 1}, {96, -bottom}, {-26, -top}, {0.5f, 0.5f}}; }

}  // namespace

ShareToast& BuildShareToast(Object& parent) {
  const Theme& t = Theme::Current();
  Panel& panel = MakePanel(parent, ShareToast::kObject, RectLayout::At({0.5f, 1}, {680, 200}, {0, -126}),
                           t.surfaceRaised.WithAlpha(0.97f), t.radius);
  panel.borderWidth = 2;
  panel.borderColor = t.gold.WithAlpha(0.6f);
  panel.shadowSize = t.shadow;
  Object& o = panel.GetObject();
  auto& toast = o.Add<ShareToast>();
  // Both icons share one place and end at 78 units from the left; the texts begin at 96.
  Image& ok = MakeImage(o, "Icono", RectLayout::At({0, 0.5f}, {52, 52}, {52, 0}), "icons/check.svg");
  ok.color = t.successText;
  toast.okIcon = &ok.GetObject();
  Image& fail = MakeImage(o, "Icono Fallo", RectLayout::At({0, 0.5f}, {52, 52}, {52, 0}), "icons/cross.svg");
  fail.color = t.danger;
  toast.failIcon = &fail.GetObject();
  // A saved picture: what, where, and the copied text under it.
  toast.saved = &MakeCaption(o, "Guardada", Band(18, 64), "share.saved", t.textBody, t.text, true,
                             HAlign::Left).GetObject();
  // Empty until Mostrar writes the path. It stays on one line.
  toast.where = &MakeLabel(o, "Destino", Band(66, 102), "", t.textSmall, t.gold, false, HAlign::Left);
  toast.where->style.wrap = false;
  toast.where->style.minSize = 14;
  toast.alsoCopied = &MakeCaption(o, "Tambien Copiado", Band(104, 184), "share.copied",
                                  t.textSmall, t.textMuted, false, HAlign::Left).GetObject();
  // A text share, or nothing done.
  toast.copied = &MakeCaption(o, "Copiado", RectLayout::Inset(96, 20, 30, 20), "share.copiedOnly", t.textBody, t.text,
                              true, HAlign::Left).GetObject();
  toast.failed = &MakeCaption(o, "Fallo", RectLayout::Inset(96, 20, 30, 20), "share.failed", t.textBody, t.text, true,
                              HAlign::Left).GetObject();
  // Hidden last, once every part is in place; Mostrar activates it.
  o.SetActive(false);
  return toast;
}
