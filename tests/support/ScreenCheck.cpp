#include "tests/support/ScreenCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/window/OffscreenCanvas.h"

using namespace engine;

namespace {

// A text as the scene draws it: the object, and the label or field that draws it.
struct ShownText {
  Object* object;
  Label* label;
  InputField* field;
  std::string text;
};

struct Box {
  int x0, y0, x1, y1;  // target pixels, from the top left, end exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box PixelBox(Painter& p, const Object& o, int grow) {
  Vec2 c[4];
  o.WorldCorners(c);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vec2& v : c) {
    Vec2 px = p.CanvasToPixel(v);
    x0 = std::min(x0, px.x);
    y0 = std::min(y0, px.y);
    x1 = std::max(x1, px.x);
    y1 = std::max(y1, px.y);
  }
  return {static_cast<int>(std::floor(x0)) - grow, static_cast<int>(std::floor(y0)) - grow,
          static_cast<int>(std::ceil(x1)) + grow, static_cast<int>(std::ceil(y1)) + grow};
}

Box Clamp(Box b, const SDL_Surface& s) {
  return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, s.w), std::min(b.y1, s.h)};
}

// The surface's pixels in a box, as RGBA bytes row by row.
std::vector<std::uint8_t> Grab(const SDL_Surface& s, Box b) {
  std::vector<std::uint8_t> out;
  if (b.Empty()) return out;
  out.reserve(static_cast<std::size_t>((b.x1 - b.x0) * (b.y1 - b.y0) * 4));
  const auto* base = static_cast<const std::uint8_t*>(s.pixels);
  for (int y = b.y0; y < b.y1; ++y) {
    const std::uint8_t* row = base + y * s.pitch + b.x0 * 4;
    out.insert(out.end(), row, row + (b.x1 - b.x0) * 4);
  }
  return out;
}

double Channel(std::uint8_t v) {
  double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour, as WCAG defines it.
double Luminance(const std::uint8_t* px) {
  return 0.2126 * Channel(px[0]) + 0.7152 * Channel(px[1]) + 0.0722 * Channel(px[2]);
}

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

bool IsAncestor(const Object* ancestor, const Object* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

template <class T>
T* Nearest(Object* o) {
  for (; o; o = o->Parent())
    if (auto* t = o->Get<T>()) return t;
  return nullptr;
}

Vec2 Centre(const Object& o) {
  Vec2 c[4];
  o.WorldCorners(c);
  return (c[0] + c[2]) / 2;
}

// Every active object in drawing order, and the texts among them that are drawn at all.
void Walk(Object& o, float alpha, std::unordered_map<const Object*, int>& order, std::vector<ShownText>& texts) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  order[&o] = static_cast<int>(order.size());
  if (auto* group = o.Get<CanvasGroup>()) alpha *= group->alpha;
  if (alpha > 0.001f) {
    for (auto& c : o.Components()) {
      if (auto* l = dynamic_cast<Label*>(c.get()); l && l->enabled && !l->text.empty())
        texts.push_back({&o, l, nullptr, l->text});
      if (auto* f = dynamic_cast<InputField*>(c.get()); f && f->enabled) {
        const std::string& shown = f->text.empty() ? f->placeholder : f->text;
        if (!shown.empty()) texts.push_back({&o, nullptr, f, shown});
      }
    }
  }
  for (auto& child : o.Children()) Walk(*child, alpha, order, texts);
}

// A control or panel drawn later catches taps over the middle of the text's part on the canvas: the text
// lies under it.
bool Covered(Scene& scene, const ShownText& t, const std::unordered_map<const Object*, int>& order) {
  Vec2 c[4];
  t.object->WorldCorners(c);
  float x0 = std::max(0.0f, std::min({c[0].x, c[1].x, c[2].x, c[3].x}));
  float x1 = std::min(static_cast<float>(Scene::kCanvasWidth), std::max({c[0].x, c[1].x, c[2].x, c[3].x}));
  float y0 = std::max(0.0f, std::min({c[0].y, c[1].y, c[2].y, c[3].y}));
  float y1 = std::min(static_cast<float>(Scene::kCanvasHeight), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
  Object* hit = EventSystem::HitTest(scene, {(x0 + x1) / 2, (y0 + y1) / 2});
  if (!hit || IsAncestor(hit, t.object) || IsAncestor(t.object, hit)) return false;
  auto a = order.find(hit), b = order.find(t.object);
  return a != order.end() && b != order.end() && a->second > b->second;
}

void Hide(ShownText& t, bool hide, std::string& keptText, std::string& keptPlaceholder) {
  if (t.label) t.label->enabled = !hide;
  if (!t.field) return;
  if (hide) {
    keptText = std::move(t.field->text);
    keptPlaceholder = std::move(t.field->placeholder);
    t.field->text.clear();
    t.field->placeholder.clear();
  } else {
    t.field->text = std::move(keptText);
    t.field->placeholder = std::move(keptPlaceholder);
  }
}

std::string Quote(const std::string& text) {
  std::string s = text.size() > 60 ? text.substr(0, 57) + "..." : text;
  std::replace(s.begin(), s.end(), '\n', ' ');
  return "\"" + s + "\"";
}

std::string Fixed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

ScreenFindings CheckScreen(Harness& h, const std::string& screen, const ContrastNeeds& needs) {
  ScreenFindings out;
  Scene& scene = h.Scene();
  OffscreenCanvas& canvas = h.Canvas();
  Painter& painter = canvas.GetPainter();
  canvas.Render(scene);
  const SDL_Surface& surface = *canvas.Surface();

  std::unordered_map<const Object*, int> order;
  std::vector<ShownText> texts;
  Walk(scene.Root(), 1, order, texts);
  static Fonts fonts;
  for (ShownText& t : texts) {
    // An unusable control's text is dimmed on purpose, and nothing asks it to be read.
    if (Button* b = Nearest<Button>(t.object); b && !b->IsUsable()) continue;
    if (Covered(scene, t, order)) continue;
    const TextStyle& style = t.label ? t.label->style : t.field->style;
    int pad = static_cast<int>(std::ceil(style.outline * 2 + std::max(std::abs(style.shadowOffset.x),
                                                                        std::abs(style.shadowOffset.y)))) + 2;
    Box area = Clamp(PixelBox(painter, *t.object, pad), surface);
    if (area.Empty()) continue;
    std::vector<std::uint8_t> with = Grab(surface, area);
    std::string keptText, keptPlaceholder;
    Hide(t, true, keptText, keptPlaceholder);
    canvas.Render(scene);
    std::vector<std::uint8_t> without = Grab(surface, area);
    Hide(t, false, keptText, keptPlaceholder);

    // The text's own pixels are those that change when it is not drawn; each is compared with what lies
    // behind it. Edge pixels are blends with the background, so the ratio is read where the strokes are
    // solid: the 95th percentile, which thin strokes of small text still reach.
    std::vector<double> ratios;
    Box ink{area.x1, area.y1, area.x0, area.y0};
    int w = area.x1 - area.x0;
    for (std::size_t i = 0; i + 3 < with.size(); i += 4) {
      int diff = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                 std::abs(with[i + 2] - without[i + 2]);
      if (diff < 40) continue;
      ratios.push_back(Ratio(Luminance(&with[i]), Luminance(&without[i])));
      int x = area.x0 + static_cast<int>(i / 4) % w, y = area.y0 + static_cast<int>(i / 4) / w;
      ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1), std::max(ink.y1, y + 1)};
    }
    if (ratios.size() < 12) continue;  // not shown: faded out, or hidden by what lies over it
    std::sort(ratios.begin(), ratios.end());
    double ratio = ratios[ratios.size() * 19 / 20];
    ++out.texts;
    std::string where = screen + ": " + Quote(t.text) + " (" + t.object->name + ")";
    if (ratio < out.worstRatio) {
      out.worstRatio = ratio;
      out.worstText = where;
    }
    float shownSize = t.label ? LayoutText(fonts, t.text, ShownStyle(style), 1.0f, static_cast<int>(t.object->Size().x),
                                           static_cast<int>(t.object->Size().y)).pixelSize
                              : style.size;
    bool large = shownSize >= ContrastNeeds::kLargeSize || (style.bold && shownSize >= ContrastNeeds::kLargeBoldSize);
    double minRatio = large ? needs.large : needs.body;
    if (ratio < minRatio)
      out.breaches.push_back(where + " has " + Fixed(ratio) + ":1 against the pixels behind it, needs " +
                             Fixed(minRatio) + ":1");

    // Inside its box: the label's layout fits, and the drawn text stays inside its control.
    if (t.label) {
      Vec2 size = t.object->Size();
      int bw = static_cast<int>(size.x - 2 * t.label->padding), bh = static_cast<int>(size.y - 2 * t.label->padding);
      TextLines laid = LayoutText(fonts, t.text, ShownStyle(t.label->style), 1.0f, bw, bh);
      if (!laid.fits)
        out.breaches.push_back(where + " does not fit its box (" + std::to_string(bw) + " x " + std::to_string(bh) + ")");

    }
    Object* control = t.field ? t.object : nullptr;
    // A label set on a control's edge (a badge) is checked against its own box.
    if (!control)
      if (Button* b = Nearest<Button>(t.object)) {
        Box own = PixelBox(painter, *t.object, 0), held = PixelBox(painter, b->GetObject(), 1);
        if (own.x0 >= held.x0 && own.y0 >= held.y0 && own.x1 <= held.x1 && own.y1 <= held.y1) control = &b->GetObject();
      }
    if (control) {
      Box c = PixelBox(painter, *control, -2);
      if (ink.x0 < c.x0 || ink.y0 < c.y0 || ink.x1 > c.x1 || ink.y1 > c.y1)
        out.breaches.push_back(where + " touches or leaves its control " + control->name);
    }
  }

  // No two controls a tap can reach lie over each other.
  std::vector<Object*> controls;
  for (Object* c : EventSystem::KeyboardControls(scene)) {
    Object* hit = EventSystem::HitTest(scene, Centre(*c));
    bool reached = c->Get<InputField>() ? hit == c : hit && c->Get<Button>() && Nearest<Button>(hit) == c->Get<Button>();
    if (reached) controls.push_back(c);
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      Object *a = controls[i], *b = controls[j];
      if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
      Box pa = PixelBox(painter, *a, 0), pb = PixelBox(painter, *b, 0);
      int ox = std::min(pa.x1, pb.x1) - std::max(pa.x0, pb.x0), oy = std::min(pa.y1, pb.y1) - std::max(pa.y0, pb.y0);
      if (ox > 2 && oy > 2) out.breaches.push_back(screen + ": the controls " + a->name + " and " + b->name + " overlap");
    }
  canvas.Render(scene);
  return out;
}
