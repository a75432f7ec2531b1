/*
 * Turns a frame's keys and typing into changes of a UTF-8 string, and draws the box with its text,
 * selection and caret. Editing works on a UTF-32 copy, so that `caret_` and `anchor_` count
 * characters, not bytes. TakeInput makes that copy, runs the edit keys in order, inserts the typed
 * text and hands the result to SetText, which reports a change. Draw shows the text with the input
 * method's unfinished `composing_` after it, which never enters `text` from here.
 */
#include "engine/ui/InputField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameClock.h"
#include "engine/core/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {

std::u32string Chars(const std::string& s) {
  std::vector<char32_t> v = DecodeUtf8(s);
  return {v.begin(), v.end()};
}

std::string Utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += EncodeUtf8(c);
  return out;
}

// What typing or pasting may put into a field: no control characters, and line breaks only where the
// field has lines ("\r\n" and "\r" count as one break).
std::u32string Clean(const std::string& typed, bool multiLine) {
  std::u32string out;
  std::u32string in = Chars(typed);
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    // "\r\n" drops the '\r' and lets the '\n' that follows make the break; a lone '\r' becomes
    // '\n' itself.
    if (cp == '\r') {
      if (i + 1 < in.size() && in[i + 1] == '\n') continue;
      cp = '\n';
    }
    if (cp == '\n') {
      if (multiLine) out += cp;
      continue;
    }
    // Tabs go too, being below 0x20, and so do the Unicode line and paragraph separators, which
    // would otherwise bring breaks into a single line.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) continue;
    out += cp;
  }
  return out;
}

}  // namespace

// The limit counts code points, so a cut never splits a UTF-8 sequence. The caret is not moved
// here; TakeInput clamps it before using it.
void InputField::SetText(std::string value) {
  if (maxLength > 0) {
    auto cps = DecodeUtf8(value);
    if (static_cast<int>(cps.size()) > maxLength) {
      value.clear();
      for (int i = 0; i < maxLength; ++i) value += EncodeUtf8(cps[i]);
      if (onLimitReached) onLimitReached();
    }
  }
  // Compared after the cut: with a limit of 3 and "abc" in the field, setting "abcd" reports the
  // limit but no change of value.
  if (value == text) return;
  text = std::move(value);
  if (onValueChanged) onValueChanged(text);
}

// The state is settled before `onEndEdit` runs, so a callback that calls Focus(false) again
// returns at once. Gaining and losing focus both drop the selection and put the caret at the end.
void InputField::Focus(bool on) {
  if (focused_ == on) return;
  focused_ = on;
  composing_.clear();
  caret_ = anchor_ = static_cast<int>(CodePointCount(text));
  if (!on && onEndEdit) onEndEdit(text);
}

std::u32string InputField::Selected(const std::u32string& chars) const {
  int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  return chars.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

void InputField::EraseSelection(std::u32string& chars) {
  int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  caret_ = anchor_ = from;
}

// Nothing typed must leave the selection alone, as TakeInput calls this even in frames without
// typing.
void InputField::Insert(std::u32string& chars, const std::u32string& typed) {
  if (typed.empty()) return;
  // Erasing first gives the selection's room to the new text: with a limit of 5, "hello" with two
  // characters selected takes two of four typed ones.
  EraseSelection(chars);
  std::u32string part = typed;
  if (maxLength > 0) {
    // The subtraction is unsigned, so a text already over the limit must be caught before it, or
    // the room would wrap to a huge number.
    std::size_t room = chars.size() < static_cast<std::size_t>(maxLength) ? maxLength - chars.size() : 0;
    if (part.size() > room) {
      part.resize(room);
      if (onLimitReached) onLimitReached();
    }
  }
  chars.insert(static_cast<std::size_t>(caret_), part);
  caret_ = anchor_ = caret_ + static_cast<int>(part.size());
}

void InputField::Edit(EditKey key, std::u32string& chars) {
  int n = static_cast<int>(chars.size());
  bool selection = caret_ != anchor_;
  Clipboard* clipboard = GetEngine().GetPlatform().clipboard;
  // A field of several lines keeps its caret at the end: the caret keys are a single line's.
  bool moves = !multiLine;
  switch (key) {
    case EditKey::Backspace:
      // Without a selection, the character before the caret becomes one, and the same erase serves
      // both cases. At the start the selection stays empty and nothing goes.
      if (!selection && caret_ > 0) anchor_ = caret_ - 1;
      EraseSelection(chars);
      break;
    case EditKey::Delete:
      if (!selection && caret_ < n) anchor_ = caret_ + 1;
      EraseSelection(chars);
      break;
    case EditKey::Left:
      // With a selection, the arrow only collapses it to its left end; without one, it steps a
      // character.
      if (moves) caret_ = anchor_ = selection ? std::min(caret_, anchor_) : std::max(0, caret_ - 1);
      break;
    case EditKey::Right:
      if (moves) caret_ = anchor_ = selection ? std::max(caret_, anchor_) : std::min(n, caret_ + 1);
      break;
    case EditKey::Home:
      if (moves) caret_ = anchor_ = 0;
      break;
    case EditKey::End: caret_ = anchor_ = n; break;
    case EditKey::SelectLeft:
      // Only the caret moves; the anchor stays, which grows or shrinks the selection between them.
      if (moves) caret_ = std::max(0, caret_ - 1);
      break;
    case EditKey::SelectRight:
      if (moves) caret_ = std::min(n, caret_ + 1);
      break;
    case EditKey::SelectHome:
      if (moves) caret_ = 0;
      break;
    case EditKey::SelectEnd: caret_ = n; break;
    case EditKey::SelectAll:
      anchor_ = 0;
      caret_ = n;
      break;
    case EditKey::Copy:
    case EditKey::Cut:
      // Leaving here without a clipboard also keeps Cut from erasing characters that were not
      // copied anywhere.
      if (!selection || !clipboard) break;
      clipboard->SetText(Utf8(Selected(chars)));
      if (key == EditKey::Cut) EraseSelection(chars);
      break;
    case EditKey::Paste:
      if (clipboard) Insert(chars, Clean(clipboard->GetText(), multiLine));
      break;
    // Only a field of several lines gets here, since TakeInput handles a single line's Enter. The
    // break counts towards `maxLength`.
    case EditKey::Enter: Insert(chars, U"\n"); break;
  }
}

void InputField::TakeInput(const std::string& typed, const std::vector<EditKey>& editKeys, const std::string& composing) {
  composing_ = composing;
  std::u32string chars = Chars(text);
  int n = static_cast<int>(chars.size());
  // `text` may have been replaced since the last frame, and the substring and erase calls need
  // both ends inside it.
  caret_ = std::clamp(caret_, 0, n);
  anchor_ = std::clamp(anchor_, 0, n);
  for (EditKey k : editKeys) {
    if (k == EditKey::Enter && !multiLine) {
      // Edits made so far are stored first, so that the submit or end-edit callback sees them in
      // `text`.
      SetText(Utf8(chars));
      if (!onSubmit) {
        // Ending the edit drops the frame's remaining keys and its typed text.
        Focus(false);
        return;
      }
      onSubmit();
      // The callback may have changed `text`, for instance cleared it for the next entry, so the
      // working copy is read again; the old one would write the submitted text back.
      chars = Chars(text);
      caret_ = anchor_ = static_cast<int>(chars.size());
      continue;
    }
    Edit(k, chars);
  }
  Insert(chars, Clean(typed, multiLine));
  SetText(Utf8(chars));
  // Counted afresh, because SetText may cut the text and its callback may replace it.
  n = static_cast<int>(CodePointCount(text));
  caret_ = std::clamp(caret_, 0, n);
  anchor_ = std::clamp(anchor_, 0, n);
}

void InputField::Draw(Painter& p, const DrawContext& ctx) {
  const Rect& r = ctx.local;
  p.FillRoundedRect(ctx.world, r, cornerRadius, Shade(color, ctx.alpha), Shade(color, ctx.alpha));
  p.StrokeRoundedRect(ctx.world, r, cornerRadius, borderWidth, Shade(focused_ ? focusBorderColor : borderColor, ctx.alpha));
  // Top and bottom get half the padding each, the sides the whole of it: at 16, a box 300 by 60
  // leaves 268 by 44.
  Rect box{r.x + padding, r.y + padding / 2, r.w - 2 * padding - trailingSpace, r.h - padding};
  if (box.w <= 0 || box.h <= 0) return;
  TextStyle s = style;
  s.hAlign = HAlign::Left;
  if (!multiLine) s.wrap = false;
  std::string shown = text + composing_;
  // A line longer than its box shows its end, where the typing goes on, and is cut at the box's edges.
  Rect textBox = box;
  // Measured widths are in pixels, the box in canvas units, hence the scale.
  if (!multiLine && !shown.empty() && p.MeasureText(shown, s, {box.w, box.h}).width > box.w * p.Scale()) {
    s.hAlign = HAlign::Right;
    textBox.w -= 6;  // room for the caret
  }
  // The clip is an upright canvas rectangle; taking the minimum and the absolute difference keeps
  // it valid when the transform mirrors the box.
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
    if (focused_ && !multiLine && caret_ != anchor_) {
      // The selection: a band of the focus colour behind its characters.
      float x0 = OffsetOf(p, s, shown, std::min(caret_, anchor_), box);
      float x1 = OffsetOf(p, s, shown, std::max(caret_, anchor_), box);
      float lineH = p.MeasureText(shown, s, {box.w, box.h}).lineHeight / p.Scale();
      Rect band{box.x + x0, box.y + (box.h - lineH) / 2, x1 - x0, lineH};
      Color c = focusBorderColor.WithAlpha(0.4f);
      p.FillRoundedRect(ctx.world, band, 4, Shade(c, ctx.alpha), Shade(c, ctx.alpha));
    }
    p.DrawText(shown, s, ctx.world, textBox, ctx.alpha * tint.a);
  }
  if (focused_) {
    // The caret shows for the first 0.55 s of each second: at phase 0.2 the next change is 0.35 s
    // away, at 0.7 it is 0.3 s.
    double phase = std::fmod(Clock().RealTime(), 1.0);
    if (phase <= 0.55) DrawCaret(p, ctx, shown, s, textBox);
    // The caret blinks on real time: the loop wakes for its next change.
    GetEngine().WakeWithin(phase <= 0.55 ? 0.55 - phase : 1.0 - phase);
  }
  p.PopClip();
}

// Measures the prefix at the pixel size the layout settled on. In a box 200 wide, a text of 300
// shifts by 200 - 6 - 300 = -106, so a prefix of 250 ends at 144; prefixes out of sight on the
// left give 0.
float InputField::OffsetOf(Painter& p, const TextStyle& s, const std::string& shown, int chars, const Rect& box) {
  if (shown.empty() || chars <= 0) return 0;
  TextLines lines = p.MeasureText(shown, s, {box.w, box.h});
  Fonts& f = p.GetFonts();
  int whole = f.Width(s.bold, lines.pixelSize, shown);
  int part = f.Width(s.bold, lines.pixelSize, Utf8(Chars(shown).substr(0, static_cast<std::size_t>(chars))));
  float fullW = whole / p.Scale(), partW = part / p.Scale();
  // A line longer than its box is drawn right-aligned, its end in sight.
  float shift = fullW > box.w ? box.w - 6 - fullW : 0;
  return std::clamp(shift + partW, 0.0f, box.w);
}

void InputField::DrawCaret(Painter& p, const DrawContext& ctx, const std::string& shown, const TextStyle& s,
                           const Rect& box) {
  // The caret sits after the last character of the last line.
  TextStyle measured = s;
  measured.hAlign = HAlign::Left;
  // An empty field measures a space, to have a line height for its caret.
  TextLines lines = p.MeasureText(shown.empty() ? std::string(" ") : shown, measured, {box.w, box.h});
  float lineH = lines.lineHeight / p.Scale();
  int n = static_cast<int>(lines.lines.size());
  float blockH = lineH * n;
  // y grows upwards, and `top` is the upper edge of the text block: centred in a box 100 high from
  // y 0, a block of 40 has its top at 70.
  float top = s.vAlign == VAlign::Top ? box.Top() : s.vAlign == VAlign::Bottom ? box.y + blockH : box.y + (box.h + blockH) / 2;
  float lastW = 0;
  if (!shown.empty() && !lines.lines.empty()) {
    int w = p.GetFonts().Width(s.bold, lines.pixelSize, lines.lines.back());
    lastW = std::min(w / p.Scale(), box.w);
  }
  // A single line's caret may stand inside it; composing text goes on at the caret.
  if (!multiLine) lastW = OffsetOf(p, s, shown, caret_ + static_cast<int>(CodePointCount(composing_)), box);
  // The caret fills the middle 70% of the last line, with 15% free below and above: for one line
  // of 40 with its top at 70, it starts at 36 and is 28 high.
  Rect caret{box.x + lastW + 2, top - lineH * n + lineH * 0.15f, 3, lineH * 0.7f};
  p.FillRoundedRect(ctx.world, caret, 1.5f, Shade(style.color, ctx.alpha), Shade(style.color, ctx.alpha));
}

}  // namespace engine
