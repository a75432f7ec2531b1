/*
 * Drives a text field through taps, typed text and edit keys, then checks the text, focus,
 * clipboard, listener calls and drawn pixels that result. Form builds a fresh scene with one field
 * for each case, and the two tables replay their steps on it in order after focusing it, since
 * typing without focus is lost. Typing covers code points, the length limit and Enter; Editing
 * covers the caret, selection and clipboard. The remaining tests cover how an edit ends, text set
 * from code, and a line wider than its field.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/window/OffscreenCanvas.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestScene.h"

using engine::EditKey;
using engine::InputField;
using engine::RectLayout;

namespace {

// Markers that let a plain list of strings carry key presses as well as text. Step compares the
// whole string, so a longer text that merely contains one is typed as it stands.
const std::string kBackspace = "<backspace>", kEnter = "<enter>";

struct Form {
  Harness h;
  InputField* field = nullptr;
  std::vector<std::string> ended;  // what each end of editing handed over
  // A maxLength of 0 means no limit, and most cases rely on that.
  explicit Form(int maxLength = 0, bool multiLine = false) {
    LoadTestScene(h, [&](engine::Scene& s) {
      field = &engine::MakeInput(s.Root(), "Nombre", RectLayout::At({0.5f, 0.6f}, {500, 90}), "Nombre", maxLength);
      field->multiLine = multiLine;
      // The listener keeps this Form's address, so a Form must stay where it was built: a copy or
      // a move would leave it writing to the old one.
      field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
    });
    h.Frame();
  }
  // Focus comes from a real tap at the field's position, so it also depends on nothing covering
  // the field there.
  void Focus() { h.TapAt(field->GetObject().WorldPosition()); }
  void Step(const std::string& step) {
    if (step == kBackspace) h.Press(EditKey::Backspace);
    else if (step == kEnter) h.Press(EditKey::Enter);
    else h.Type(step);
  }
};

struct TypingCase {
  const char* what;
  int maxLength;
  bool multiLine;
  std::vector<std::string> steps;
  std::string text;
  bool stillFocused;
};

// GoogleTest finds this by the argument's type and names the case in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.what; }

class Typing : public ::testing::TestWithParam<TypingCase> {};

}  // namespace

TEST_P(Typing, EditsTheTextByCodePoints) {
  const TypingCase& c = GetParam();
  Form form(c.maxLength, c.multiLine);
  form.Focus();
  // Stops here if the tap missed, as each later mismatch would only repeat that the field took no
  // input.
  ASSERT_TRUE(form.field->Focused());
  for (const auto& step : c.steps) form.Step(step);
  EXPECT_EQ(form.field->text, c.text);
  EXPECT_EQ(form.field->Focused(), c.stillFocused);
}

// With a limit of 6, "Жёлтый мяч" keeps "Жёлтый": six code points but twelve bytes, so a count in
// bytes would cut it to three letters. With a limit of 4, "cdef" after "ab" is taken in part, as
// "cd". The literal "\x01" "c" is split because the hex escape would otherwise swallow the c and
// give the single character 0x1C.
INSTANTIATE_TEST_SUITE_P(
    Fields, Typing,
    ::testing::Values(
        //          what                                        maxLength multiLine steps                        text          still focused
        TypingCase{"accents, ñ and Cyrillic", 0, false, {"Ñandú ", "Жёлтый"}, "Ñandú Жёлтый", true},
        TypingCase{"backspace removes one code point", 0, false, {"Ñandú", kBackspace}, "Ñand", true},
        TypingCase{"backspace removes a whole emoji", 0, false, {"ok 🎉", kBackspace}, "ok ", true},
        TypingCase{"backspace removes a combining accent alone", 0, false, {"e\u0301", kBackspace}, "e", true},
        TypingCase{"backspace on an empty field", 0, false, {kBackspace, kBackspace}, "", true},
        TypingCase{"the limit counts code points, not bytes", 6, false, {"Жёлтый мяч"}, "Жёлтый", true},
        TypingCase{"typing stops at the limit", 4, false, {"ab", "cdef"}, "abcd", true},
        TypingCase{"backspace makes room again", 4, false, {"abcd", kBackspace, "é"}, "abcé", true},
        TypingCase{"enter ends a single-line field", 0, false, {"Ana", kEnter, "x"}, "Ana", false},
        TypingCase{"enter adds a line in a multi-line field", 0, true, {"uno", kEnter, "dos"}, "uno\ndos", true},
        TypingCase{"control characters are dropped", 0, false, {"a\tb\x01" "c"}, "abc", true},
        TypingCase{"a pasted line break is dropped from a single line", 0, false, {"uno\r\ndos"}, "unodos", true}));

// Editing a single line: the caret keys, selection with Shift, and the clipboard's keys. A step is typed
// text, or one of the keys below; the clipboard starts with `clipboard`.
struct EditCase {
  const char* what;
  int maxLength;
  std::string clipboard;
  // The variant keeps keys apart from text by type, so a case can type "<" with no clash with a
  // marker.
  std::vector<std::variant<std::string, EditKey>> steps;
  std::string text, clipboardAfter;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }
class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, CaretSelectionAndClipboard) {
  const EditCase& c = GetParam();
  Form form(c.maxLength, false);
  // Must come before the steps, since a Paste among them reads it.
  form.h.Platform().clipboard = c.clipboard;
  form.Focus();
  for (const auto& step : c.steps) {
    if (auto* typed = std::get_if<std::string>(&step)) form.h.Type(*typed);
    else form.h.Press(std::get<EditKey>(step));
  }
  EXPECT_EQ(form.field->text, c.text);
  EXPECT_EQ(form.h.Platform().clipboard, c.clipboardAfter);
  EXPECT_TRUE(form.field->Focused());
}

using K = EditKey;
// In the backspace case, Left puts the caret between c and d, two SelectLeft take "bc", and one
// Backspace leaves "ad". In the case with "ñü", two Left reach the start, "<" goes in, and Right
// passes the whole two-byte ñ before "|" is typed. No case presses Enter, so the field must still
// be focused at the end of each.
INSTANTIATE_TEST_SUITE_P(
    Fields, Editing,
    ::testing::Values(
        EditCase{"paste adds the clipboard's text", 0, "Ana", {"Hola ", K::Paste}, "Hola Ana", "Ana"},
        EditCase{"a pasted text is cleaned as a typed one", 0, "Lu\tis\r\n\x7f\u0085!", {K::Paste}, "Luis!",
                 "Lu\tis\r\n\x7f\u0085!"},
        EditCase{"a paste stops at the limit", 5, "Maximiliano", {"Dr ", K::Paste}, "Dr Ma", "Maximiliano"},
        EditCase{"a paste goes in at the caret", 0, "Ж", {"ab", K::Left, K::Paste}, "aЖb", "Ж"},
        EditCase{"home and end move the caret", 0, "", {"bc", K::Home, "a", K::End, "d"}, "abcd", ""},
        EditCase{"left and right step over whole characters", 0, "", {"ñü", K::Left, K::Left, "<", K::Right, "|"},
                 "<ñ|ü", ""},
        EditCase{"delete takes the character after the caret", 0, "", {"abc", K::Home, K::Delete}, "bc", ""},
        EditCase{"select all and copy leave the text", 0, "", {"Eva", K::SelectAll, K::Copy}, "Eva", "Eva"},
        EditCase{"cut takes the selection away", 0, "", {"Eva Sol", K::SelectLeft, K::SelectLeft, K::SelectLeft, K::Cut},
                 "Eva ", "Sol"},
        EditCase{"shift and home select back to the start", 0, "", {"abc", K::SelectHome, "x"}, "x", ""},
        EditCase{"typing replaces the selection", 0, "", {"abc", K::SelectAll, "z"}, "z", ""},
        EditCase{"a paste replaces the selection", 0, "Noa", {"Eva", K::SelectAll, K::Paste}, "Noa", "Noa"},
        EditCase{"backspace takes the selection", 0, "", {"abcd", K::Left, K::SelectLeft, K::SelectLeft, K::Backspace},
                 "ad", ""},
        EditCase{"copy with nothing selected keeps the clipboard", 0, "old", {"abc", K::Copy, K::Cut}, "abc", "old"}));

TEST(InputField, TypingReachesOnlyAFocusedFieldAndLeavingItEndsTheEdit) {
  Form form(0, false);
  form.h.Type("lost");
  EXPECT_EQ(form.field->text, "") << "an unfocused field takes no typing";
  form.Focus();
  form.h.Type("Luz");
  // The field sits around 60% of the way up the canvas, far above this point.
  form.h.TapAt({360, 100});  // somewhere else
  EXPECT_FALSE(form.field->Focused());
  EXPECT_EQ(form.ended, std::vector<std::string>{"Luz"});
  form.h.Type("!");
  EXPECT_EQ(form.field->text, "Luz");

  // The second edit changes nothing, yet Enter still reports "Luz" again.
  form.Focus();
  form.h.Press(EditKey::Enter);
  EXPECT_EQ(form.ended, (std::vector<std::string>{"Luz", "Luz"})) << "enter ends the edit once";
  // Enter has already ended the edit, so hiding the field must not report it a third time.
  form.field->GetObject().SetActive(false);
  form.h.Frame();
  EXPECT_EQ(form.ended.size(), 2u);
}

TEST(InputField, SetTextKeepsWholeCodePointsWithinTheLimit) {
  Form form(3, false);
  std::vector<std::string> changes;
  form.field->onValueChanged = [&changes](const std::string& t) { changes.push_back(t); };
  // Each ñ takes two bytes, so a cut after three bytes would split the second one. The listener
  // gets the shortened text, not the five characters passed in.
  form.field->SetText("ñññññ");
  EXPECT_EQ(form.field->text, "ñññ") << "three characters, six bytes";
  form.field->SetText("ñññ");
  EXPECT_EQ(changes, std::vector<std::string>{"ñññ"}) << "no change, no call";
}

TEST(InputField, ALineLongerThanTheFieldShowsItsEndInsideTheField) {
  Form form(0, false);
  // Background and field are both black and the border is gone, so bright pixels come from what
  // the field draws on top.
  form.h.Scene().Root().Add<engine::Camera>().backgroundColor = {0, 0, 0, 1};
  form.field->color = {0, 0, 0, 1};
  form.field->borderWidth = 0;
  form.Focus();
  form.h.Type("Александра Константиновна Вишневецкая-Огинская");
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  canvas.Render(form.h.Scene());
  auto shot = engine::SdlImages::FromSurface(canvas.Surface());
  engine::Vec2 corners[4];
  form.field->GetObject().WorldCorners(corners);
  int outside = 0, nearEnd = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      if (PixelAt(*shot, x, y).r < 40) continue;
      // Image rows count down from the top while canvas y grows upwards: row 0 is y 1280 and row
      // 1280 would be y 0.
      float cy = 1280.0f - y;
      bool inField = x >= corners[0].x && x < corners[2].x && cy >= corners[0].y && cy <= corners[2].y;
      outside += !inField;
      // Counts bright pixels in the field's last 60 units. Text clipped at the right but not
      // scrolled could also light these, so the count shows only that the strip is not blank.
      nearEnd += inField && x > corners[2].x - 60;
    }
  EXPECT_EQ(outside, 0) << "pixels of the text outside the field";
  EXPECT_GT(nearEnd, 20) << "the end of the line, where the typing goes on, is in view";
}
