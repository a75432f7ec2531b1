/*
 * Builds ready-styled controls: a builder adds a named child to the parent, attaches its
 * components and hands back the main one for further changes. Colours and sizes are copied from
 * the theme current at that moment, so a later theme change does not restyle controls already
 * built. MakeCard and MakeVeil start from MakePanel, while the two button builders take their
 * colours from LookOf and put a label or an icon in a child object, which the scene draws over the
 * panel.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"

namespace engine {

namespace {

// The border has a default so that the normal looks can leave it out; with them it shows only on a
// Ghost button from MakeButton.
struct Look {
  Color top, bottom, text;
  Color border{1, 1, 1, 0.35f};
};

// Dark fills with light outlines and texts; the gold button stays the one bright control.
Look HighContrastLook(ButtonStyle style) {
  const Theme& t = Theme::Current();
  Color black = Color::Hex(0x000000);
  switch (style) {
    case ButtonStyle::Primary: return {black, black, t.text, t.primary};
    case ButtonStyle::Secondary: return {black, black, t.text, t.text};
    case ButtonStyle::Success: return {t.success, t.success, t.text, t.successText};
    // The fill is a fixed dark red because this palette's danger colour is light, made for
    // outlines and texts; white text would be lost on it.
    case ButtonStyle::Danger: return {Color::Hex(0x7A0A0E), Color::Hex(0x7A0A0E), t.text, t.danger};
    case ButtonStyle::Gold: return {t.gold, t.gold, t.textDark, t.text};
    case ButtonStyle::Ghost: return {black, black, t.text, t.text};
  }
  // Reached only by a value outside the enumerators. With no default case in the switch, compilers
  // can warn when a new style is not handled.
  return {black, black, t.text, t.text};
}

Look LookOf(ButtonStyle style) {
  const Theme& t = Theme::Current();
  // Comes first because several fills below are fixed colours that do not change with the palette.
  if (t.highContrast) return HighContrastLook(style);
  switch (style) {
    // Fills dark enough for white text at 4.5:1 or more from their top to their bottom.
    case ButtonStyle::Primary: return {Color::Hex(0xD6246A), Color::Hex(0xB0124F), t.text};
    case ButtonStyle::Secondary: return {t.surfaceRaised, t.surface, t.text};
    case ButtonStyle::Success: return {Color::Hex(0x1A8548), Color::Hex(0x146B3A), t.text};
    case ButtonStyle::Danger: return {Color::Hex(0xCC3338), Color::Hex(0xA8252A), t.text};
    case ButtonStyle::Gold: return {Color::Hex(0xFFD966), Color::Hex(0xF0A500), t.textDark};
    // Both fills are nearly clear, so the surface behind the button decides most of what the text
    // is read against.
    case ButtonStyle::Ghost: return {{1, 1, 1, 0.10f}, {1, 1, 1, 0.06f}, t.text};
  }
  return {t.primary, t.primary, t.text};
}

}  // namespace

Panel& MakePanel(Object& parent, std::string name, const RectLayout& layout, Color color, float radius) {
  Object& o = parent.AddChild(std::move(name), layout);
  Panel& p = o.Add<Panel>();
  p.color = color;
  p.cornerRadius = radius;
  return p;
}

Panel& MakeCard(Object& parent, std::string name, const RectLayout& layout) {
  const Theme& t = Theme::Current();
  Panel& p = MakePanel(parent, std::move(name), layout, t.surface, t.radiusLarge);
  p.topColor = t.surfaceRaised;
  p.borderWidth = t.highContrast ? 3 : 2;
  p.borderColor = t.highContrast ? t.outline : Color{1, 1, 1, 0.10f};
  p.shadowSize = t.shadow * 1.5f;
  p.raycastTarget = true;
  return p;
}

Label& MakeLabel(Object& parent, std::string name, const RectLayout& layout, std::string text, float size, Color color,
                 bool bold, HAlign align) {
  Object& o = parent.AddChild(std::move(name), layout);
  Label& l = o.Add<Label>();
  l.text = std::move(text);
  l.style.size = size;
  // The lower limit follows the requested size: 40 gives 22.
  l.style.minSize = size * 0.55f;
  l.style.color = color;
  l.style.bold = bold;
  l.style.hAlign = align;
  return l;
}

Button& MakeButton(Object& parent, std::string name, const RectLayout& layout, std::string text, ButtonStyle style) {
  const Theme& t = Theme::Current();
  Look look = LookOf(style);
  Object& o = parent.AddChild(std::move(name), layout);
  // Read once, after the layout is applied. The corner radius, text size and end room are worked
  // out from it and do not follow a later resize.
  float height = o.Size().y;
  Panel& p = o.Add<Panel>();
  p.color = look.bottom;
  p.topColor = look.top;
  p.cornerRadius = height / 2;
  p.shadowSize = style == ButtonStyle::Ghost ? 0 : t.shadow * 0.6f;
  // High contrast outlines the button in any style; otherwise only Ghost gets a border, as its
  // fill barely marks its edge.
  p.borderWidth = t.highContrast ? 3 : style == ButtonStyle::Ghost ? 2 : 0;
  p.borderColor = look.border;
  p.raycastTarget = true;
  Button& b = o.Add<Button>();
  // The text takes 42% of the height up to the theme's large size: with the default 38, a height
  // of 80 gives 33.6 and a height of 100 stops at 38. The margin of 8 is taken off the end room
  // below, so a height of 80 leaves 20 - 8 = 12.
  Label& l = MakeLabel(o, "Text", RectLayout::Fill(8), std::move(text), std::min(t.textLarge, height * 0.42f),
                       look.text, true);
  l.style.wrap = false;
  l.style.shadowOffset = style == ButtonStyle::Gold ? Vec2{0, 0} : Vec2{0, -2};
  // Clear of the pill's round ends by a quarter of its height where the text can be.
  l.endRoom = std::max(0.0f, height * 0.25f - 8);
  return b;
}

Button& MakeIconButton(Object& parent, std::string name, const RectLayout& layout, const std::string& icon,
                       ButtonStyle style) {
  const Theme& t = Theme::Current();
  Look look = LookOf(style);
  Object& o = parent.AddChild(std::move(name), layout);
  Vec2 size = o.Size();
  Panel& p = o.Add<Panel>();
  p.color = look.bottom;
  p.topColor = look.top;
  // Half the shorter side gives a circle only when the layout is square; 120 by 80 gives a radius
  // of 40 and a pill.
  p.cornerRadius = std::min(size.x, size.y) / 2;
  p.shadowSize = style == ButtonStyle::Ghost ? 0 : t.shadow * 0.6f;
  // Outside high contrast the panel keeps its own border settings, for Ghost too, unlike in
  // MakeButton.
  if (t.highContrast) {
    p.borderWidth = 3;
    p.borderColor = look.border;
  }
  p.raycastTarget = true;
  Button& b = o.Add<Button>();
  // The inset is a fifth of the shorter side: an 80 by 80 button leaves 48 by 48 for the icon.
  Image& img = MakeImage(o, "Icon", RectLayout::Fill(std::min(size.x, size.y) * 0.2f), icon);
  img.color = look.text;
  return b;
}

Image& MakeImage(Object& parent, std::string name, const RectLayout& layout, const std::string& asset) {
  Object& o = parent.AddChild(std::move(name), layout);
  Image& img = o.Add<Image>();
  // Without an image service or an asset name the object is still made, just with no sprite, so a
  // caller can set one later. The parent must already belong to a scene, as the service is reached
  // through it.
  if (Images* images = parent.GetScene().GetEngine().GetPlatform().images; images && !asset.empty())
    img.sprite = Sprite::Load(*images, Theme::Current().Asset(asset));
  return img;
}

InputField& MakeInput(Object& parent, std::string name, const RectLayout& layout, std::string placeholder,
                      int maxLength) {
  const Theme& t = Theme::Current();
  Object& o = parent.AddChild(std::move(name), layout);
  InputField& f = o.Add<InputField>();
  f.placeholder = std::move(placeholder);
  f.maxLength = maxLength;
  // Translucent black darkens whatever surface the field lies on, and is the same in both
  // palettes.
  f.color = {0, 0, 0, 0.28f};
  f.style.size = t.textBody;
  f.style.color = t.text;
  f.placeholderColor = t.textMuted;
  f.focusBorderColor = t.primary;
  return f;
}

// In high contrast the requested alpha is only raised: 0.72 becomes 0.92, while 0.95 stays.
Panel& MakeVeil(Object& parent, std::string name, float alpha) {
  // Nothing behind a panel shows through enough to compete with its texts.
  if (Theme::Current().highContrast) alpha = std::max(alpha, 0.92f);
  Panel& p = MakePanel(parent, std::move(name), RectLayout::Fill(), {0.03f, 0.01f, 0.08f, alpha}, 0);
  // Lets the veil take the taps. Add it after the siblings it should cover, since later siblings
  // are drawn over earlier ones.
  p.raycastTarget = true;
  return p;
}

// Relies on the child name that MakeButton gives, so the two must change together. The result is
// also null when the object found has no Label.
Label* ButtonText(Object& button) {
  Object* text = button.Find("Text");
  return text ? text->Get<Label>() : nullptr;
}

}  // namespace engine
