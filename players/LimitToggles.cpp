/*
 * Lets a roster row switch its player's two limits, with the stored book as the source.
 * AddLimitToggles builds two badges whose taps call Toggle, which reads the book, flips one mark,
 * writes it back and repaints. LateUpdate repaints when the row's name changes, and
 * AddLimitsLegend draws the matching explanation.
 */
#include "players/LimitToggles.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/Keys.h"
#include "game-ui/MenuWidgets.h"
#include "players/itenData.h"

using namespace engine;

namespace {

constexpr float kBadge = 52;

// With a corner radius of half its side, 26 of 52, the badge is a circle.
LimitToggles::Badge MakeBadge(Object& row, const std::string& name, float fromTop, const std::string& icon) {
  Object& o = row.AddChild(name, RectLayout::At({0.5f, 1}, {kBadge, kBadge}, {-50, -fromTop}));
  LimitToggles::Badge b;
  b.back = &o.Add<Panel>();
  b.back->cornerRadius = kBadge / 2;
  b.back->borderWidth = 2;
  b.back->raycastTarget = true;
  o.Add<Button>();
  b.icon = &MakeImage(o, "Icon", RectLayout::Fill(11), icon);
  b.slash = &MakeImage(o, "Tachado", RectLayout::Fill(5), "icons/slash.svg").GetObject();
  return b;
}

void Paint(const LimitToggles::Badge& b, bool on) {
  const Theme& t = Theme::Current();
  if (b.back) {
    b.back->color = on ? (t.highContrast ? Color::Hex(0x7A0A0E) : Color::Hex(0xD9363C)) : Color{0, 0, 0, 0.35f};
    // With high contrast both colours are equal, so the badge is flat; `color` must be set before
    // this line reads it.
    b.back->topColor = on && !t.highContrast ? Color::Hex(0xFF7A7E) : b.back->color;
    b.back->borderColor = on ? t.text : t.text.WithAlpha(t.highContrast ? 0.9f : 0.3f);
  }
  if (b.icon) b.icon->color = on ? t.text : t.textMuted.WithAlpha(t.highContrast ? 1.0f : 0.75f);
  if (b.slash) b.slash->SetActive(on);
}

}  // namespace

PlayerLimits LimitToggles::Current() { return row ? LimitsBook::Read(Prefs()).For(row->nameStri) : PlayerLimits{}; }

void LimitToggles::Toggle(bool touchLimit) {
  if (!row || row->nameStri.empty()) return;
  // Read afresh on each tap, so that marks made from other rows are not overwritten by an old
  // copy.
  LimitsBook book = LimitsBook::Read(Prefs());
  PlayerLimits limits = book.For(row->nameStri);
  (touchLimit ? limits.noTouch : limits.noDrink) = !(touchLimit ? limits.noTouch : limits.noDrink);
  book.Set(row->nameStri, limits);
  // Players who left the roster take their marks with them.
  book.KeepOnly(NumberedList(Prefs(), keys::Roster).ReadArray());
  book.Write(Prefs());
  // KeepOnly may have dropped this very name if it is not in the roster, so the badges are painted
  // from the book, not from `limits`.
  Show(book.For(row->nameStri));
}

void LimitToggles::LateUpdate() {
  // shown_ is needed because shownFor_ starts empty: without it, a row with an empty name would
  // pass as already painted.
  if (!row || (shown_ && shownFor_ == row->nameStri)) return;
  shownFor_ = row->nameStri;
  shown_ = true;
  Show(Current());
}

void LimitToggles::Show(PlayerLimits limits) {
  Paint(touch, limits.noTouch);
  Paint(drink, limits.noDrink);
}

LimitToggles& AddLimitToggles(Object& row, itenData& data, SoundClick& click) {
  auto& toggles = row.Add<LimitToggles>();
  toggles.row = &data;
  toggles.touch = MakeBadge(row, "Sin Contacto", 34, "icons/hand.svg");
  toggles.drink = MakeBadge(row, "Sin Alcohol", 128, "icons/glass.svg");
  OnTap(*toggles.touch.back->GetObject().Get<Button>(), &click, [&toggles] { toggles.Toggle(true); });
  OnTap(*toggles.drink.back->GetObject().Get<Button>(), &click, [&toggles] { toggles.Toggle(false); });
  // Both badges start unlit; the first LateUpdate then paints the marks stored for the row's name.
  Paint(toggles.touch, false);
  Paint(toggles.drink, false);
  return toggles;
}

void AddLimitsLegend(Object& card, float fromBottom) {
  const Theme& t = Theme::Current();
  Object& legend = card.AddChild("Leyenda Limites", RectLayout::At({0.5f, 0}, {600, 40}, {0, fromBottom}));
  struct Item {
    const char* icon;
    const char* key;
    float x;
  };
  // Each item takes half of the 600 wide legend: the first spans 0 to 300, the second 300 to 600.
  for (const Item& item : {Item{"icons/hand.svg", "roster.no_touch", 0}, Item{"icons/glass.svg", "roster.no_drink", 300}}) {
    Object& half = legend.AddChild(std::string("Leyenda ") + item.key, {{0, 0}, {0, 1}, {item.x, 0}, {item.x + 300, 0}, {0.5f, 0.5f}});
    Panel& dot = MakePanel(half, "Marca", RectLayout::At({0, 0.5f}, {36, 36}, {30, 0}), Color::Hex(0xD9363C), 18);
    if (t.highContrast) dot.color = Color::Hex(0x7A0A0E);
    MakeImage(dot.GetObject(), "Icon", RectLayout::Fill(7), item.icon).color = t.text;
    MakeImage(dot.GetObject(), "Tachado", RectLayout::Fill(3), "icons/slash.svg");
    MakeCaption(half, "Texto", {{0, 0}, {1, 1}, {58, 0}, {-6, 0}, {0.5f, 0.5f}}, item.key, t.textSmall, t.textMuted, false,
                HAlign::Left);
  }
}
