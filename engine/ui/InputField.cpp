#include "engine/ui/InputField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Input.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {

// Removes the last code point of a UTF-8 string.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

void InputField::SetText(std::string value) {
  if (maxLength > 0) {
    auto cps = DecodeUtf8(value);
    if (static_cast<int>(cps.size()) > maxLength) {
      value.clear();
      for (int i = 0; i < maxLength; ++i) value += EncodeUtf8(cps[i]);
      if (onLimitReached) onLimitReached();
    }
  }
  if (value == text) return;
  text = std::move(value);
  if (onValueChanged) onValueChanged(text);
}

void InputField::Focus(bool on) {
  if (focused_ == on) return;
  focused_ = on;
  composing_.clear();
  if (!on && onEndEdit) onEndEdit(text);
}

void InputField::TakeInput(const std::string& typed, const std::vector<EditKey>& editKeys, const std::string& composing) {
  composing_ = composing;
  std::string next = text;
  for (EditKey k : editKeys) {
    if (k == EditKey::Backspace) PopCodePoint(next);
    if (k == EditKey::Enter) {
      if (multiLine) next += "\n";
      else if (onSubmit) {
        SetText(next);
        onSubmit();
        next = text;
      } else {
        SetText(next);
        Focus(false);
        return;
      }
    }
  }
  for (char32_t cp : DecodeUtf8(typed)) {
    if (cp == '\n' || cp == '\r') {
      if (!multiLine) continue;
      cp = '\n';
    }
    if (cp < 0x20 && cp != '\n') continue;
    if (maxLength > 0 && static_cast<int>(CodePointCount(next)) >= maxLength) {
      if (onLimitReached) onLimitReached();
      break;
    }
    next += EncodeUtf8(cp);
  }
  SetText(next);
}

void InputField::Draw(Painter& p, const DrawContext& ctx) {
  const Rect& r = ctx.local;
  p.FillRoundedRect(ctx.world, r, cornerRadius, Shade(color, ctx.alpha), Shade(color, ctx.alpha));
  p.StrokeRoundedRect(ctx.world, r, cornerRadius, borderWidth, Shade(focused_ ? focusBorderColor : borderColor, ctx.alpha));
  Rect box{r.x + padding, r.y + padding / 2, r.w - 2 * padding - trailingSpace, r.h - padding};
  if (box.w <= 0 || box.h <= 0) return;
  TextStyle s = style;
  s.hAlign = HAlign::Left;
  if (!multiLine) s.wrap = false;
  std::string shown = text + composing_;
  // A line longer than its box shows its end, where the typing goes on, and is cut at the box's edges.
  Rect textBox = box;
  if (!multiLine && !shown.empty() && p.MeasureText(shown, s, {box.w, box.h}).width > box.w * p.Scale()) {
    s.hAlign = HAlign::Right;
    textBox.w -= 6;  // room for the caret
  }
  Vec2 a = ctx.world.Apply({box.x, box.y}), b = ctx.world.Apply({box.Right(), box.Top()});
  p.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  if (shown.empty()) {
    if (!placeholder.empty()) {
      TextStyle ps = s;
      ps.color = placeholderColor;
      ps.wrap = true;
      ps.minSize = s.size * 0.6f;
      p.DrawText(placeholder, ps, ctx.world, box, ctx.alpha * tint.a);
    }
  } else {
    p.DrawText(shown, s, ctx.world, textBox, ctx.alpha * tint.a);
  }
  if (focused_) {
    double phase = std::fmod(Clock().RealTime(), 1.0);
    if (phase <= 0.55) DrawCaret(p, ctx, shown, s, textBox);
    // The caret blinks on real time: the loop wakes for its next change.
    GetEngine().WakeWithin(phase <= 0.55 ? 0.55 - phase : 1.0 - phase);
  }
  p.PopClip();
}

void InputField::DrawCaret(Painter& p, const DrawContext& ctx, const std::string& shown, const TextStyle& s,
                           const Rect& box) {
  // The caret sits after the last character of the last line.
  TextStyle measured = s;
  measured.hAlign = HAlign::Left;
  TextLines lines = p.MeasureText(shown.empty() ? std::string(" ") : shown, measured, {box.w, box.h});
  float lineH = lines.lineHeight / p.Scale();
  int n = static_cast<int>(lines.lines.size());
  float blockH = lineH * n;
  float top = s.vAlign == VAlign::Top ? box.Top() : s.vAlign == VAlign::Bottom ? box.y + blockH : box.y + (box.h + blockH) / 2;
  float lastW = 0;
  if (!shown.empty() && !lines.lines.empty()) {
    int w = 0, h = 0;
    if (TTF_Font* f = p.GetFonts().Get(s.bold, lines.pixelSize); f && !lines.lines.back().empty())
      TTF_SizeUTF8(f, lines.lines.back().c_str(), &w, &h);
    lastW = std::min(w / p.Scale(), box.w);
  }
  Rect caret{box.x + lastW + 2, top - lineH * n + lineH * 0.15f, 3, lineH * 0.7f};
  p.FillRoundedRect(ctx.world, caret, 1.5f, Shade(style.color, ctx.alpha), Shade(style.color, ctx.alpha));
}

}  // namespace engine
