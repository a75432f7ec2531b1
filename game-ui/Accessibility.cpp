/*
 * Turns the stored settings into the current theme and language, and draws the ring that marks the
 * control with keyboard focus. The theme is one shared object that gets replaced whole, so widgets
 * built from it must come after ApplyStoredSettings. The ring reads the scene's keyFocus in each
 * LateUpdate and fits its frame to that control's corners.
 */
#include "game-ui/Accessibility.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "engine/core/Object.h"
#include <algorithm>
#include "game-state/GameLanguage.h"
#include "game-state/Keys.h"

void ApplyStoredLooks(engine::PreferenceStore& prefs) {
  engine::Theme& current = engine::Theme::Current();
  // The new theme starts from defaults, so the art folder is carried across; without it, later
  // asset paths would lose their folder.
  std::string assets = current.assetDir;
  engine::Theme next = prefs.GetInt(keys::altoContraste) == 1 ? engine::Theme::HighContrast() : engine::Theme{};
  next.assetDir = assets;
  next.textScale = prefs.GetInt(keys::letraGrande) == 1 ? kLargerText : 1.0f;
  next.reduceMotion = prefs.GetInt(keys::pocoMovimiento) == 1;
  current = next;
}

void ApplyStoredLanguage(engine::Engine& engine) {
  engine::Device* device = engine.GetPlatform().device;
  // With no device to ask, the language counts as fixed and None is applied.
  bool fixed = !device || device->LanguageFixed();
  ApplyLanguageChoice(fixed ? GameLanguage::None : LanguageOfChoice(engine.Prefs().GetInt(keys::lengua)));
}

void ApplyStoredSettings(engine::Engine& engine) {
  ApplyStoredLooks(engine.Prefs());
  ApplyStoredLanguage(engine);
}

void ApplyStoredSettings(engine::Scene& scene) { ApplyStoredSettings(scene.GetEngine()); }

void FocusRing::LateUpdate() {
  engine::Object* target = GetScene().keyFocus;
  bool show = target && target->ActiveInHierarchy() && frame;
  if (frame && frame->ActiveSelf() != show) frame->SetActive(show);
  if (!show) return;
  // Over whatever was added to the scene since.
  engine::Object& root = GetScene().Root();
  // Last sibling draws on top. The holder has to be a direct child of the root for this test to
  // settle.
  if (root.Children().back().get() != &GetObject()) GetObject().SetAsLastSibling();
  engine::Vec2 c[4];
  target->WorldCorners(c);
  // Least and greatest of all four corners, so a turned or mirrored control still gets an upright
  // box round it.
  float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  constexpr float kGap = 9;
  engine::Vec2 size{right - left + 2 * kGap, top - bottom + 2 * kGap};
  // Anchored at the bottom left, so the offset is the centre. A control from 100 to 300 across and
  // 50 to 110 up gets a 218 by 78 frame centred at (200, 80).
  frame->layout = engine::RectLayout::At({0, 0}, size, {(left + right) / 2, (bottom + top) / 2});
  auto* own = target->Get<engine::Panel>();
  float radius = own ? own->cornerRadius + kGap : std::min(size.x, size.y) * 0.2f;
  // Follows first children from the outer frame to the inner one, giving both the same corner. The
  // radius stops at half the shorter side, 39 for a 218 by 78 frame.
  for (engine::Object* o = frame; o; o = o->Children().empty() ? nullptr : o->Children().front().get())
    if (auto* p = o->Get<engine::Panel>()) p->cornerRadius = std::min(radius, std::min(size.x, size.y) / 2);
}

void AddFocusRing(engine::Scene& scene) {
  const engine::Theme& t = engine::Theme::Current();
  engine::Object& holder = scene.Root().AddChild("Anillo Teclado", engine::RectLayout::Fill());
  // The behaviour sits on the holder and switches only the frame below it, so hiding the ring
  // leaves the holder active.
  auto& ring = holder.Add<FocusRing>();
  // Dark outside and bright inside, so that it shows on light controls and dark ones alike.
  engine::Panel& outer = engine::MakePanel(holder, "Marco Teclado", engine::RectLayout::At({0, 0}, {10, 10}), {0, 0, 0, 0}, 20);
  outer.borderWidth = 9;
  outer.borderColor = engine::Color::Hex(0x0A0514);
  engine::Panel& inner = engine::MakePanel(outer.GetObject(), "Brillo Teclado", engine::RectLayout::Fill(2), {0, 0, 0, 0}, 20);
  inner.borderWidth = 5;
  inner.borderColor = t.highContrast ? t.text : t.gold;
  ring.frame = &outer.GetObject();
  ring.frame->SetActive(false);
}
