#pragma once

#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A box for typing: UTF-8 text from the keyboard or an input method, a caret, a placeholder shown
// while it is empty, and a maximum length in characters.
class InputField : public Graphic {
 public:
  std::string text;
  std::string placeholder;
  int maxLength = 0;  // characters; 0 for no limit
  bool multiLine = false;
  TextStyle style;
  Color placeholderColor{1, 1, 1, 0.75f};
  float cornerRadius = 18;
  float borderWidth = 2;
  Color borderColor{1, 1, 1, 0.25f};
  Color focusBorderColor{1, 1, 1, 0.9f};
  float padding = 16;
  float trailingSpace = 0;  // kept free at the right end, for a counter drawn over the field
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  std::function<void()> onLimitReached;  // typing or pasting ran into maxLength and was cut
  // Enter in a single-line field that has this runs it and keeps the typing in the field, so that the
  // next entry can follow at once (a list's add); without it, Enter ends the edit.
  std::function<void()> onSubmit;

  InputField() { raycastTarget = true; }
  void SetText(std::string value);
  bool Focused() const { return focused_; }
  void Focus(bool on);
  // Applies this frame's typing; the event system calls it for the focused field.
  void TakeInput(const std::string& typed, const std::vector<EditKey>& editKeys, const std::string& composing);

  void Draw(Painter& painter, const DrawContext& ctx) override;

  // The caret and the selection's other end, in characters from the start (equal: nothing selected).
  int Caret() const { return caret_; }
  int SelectionStart() const { return anchor_; }

 private:
  // Applies one edit key (not a single line's Enter) to the characters.
  void Edit(EditKey key, std::u32string& chars);
  // Canvas units from the left of a single line's box to just after its first `chars` characters.
  float OffsetOf(Painter& painter, const TextStyle& style, const std::string& shown, int chars, const Rect& box);
  void Insert(std::u32string& chars, const std::u32string& typed);
  void EraseSelection(std::u32string& chars);
  std::u32string Selected(const std::u32string& chars) const;
  void DrawCaret(Painter& painter, const DrawContext& ctx, const std::string& shown, const TextStyle& style,
                 const Rect& box);
  bool focused_ = false;
  std::string composing_;
  int caret_ = 0, anchor_ = 0;
};

}  // namespace engine
