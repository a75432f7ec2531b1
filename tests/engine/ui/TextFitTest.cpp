/*
 * Checks that text stays inside its box: by shrinking down to a smallest size, by breaking lines
 * and, when nothing else helps, by being cut. Some tests ask the painter for measurements, which
 * needs a frame begun first but no scene. Others render a label through the offscreen canvas and
 * count lit pixels inside and outside the box. One test watches the painter's counter of text
 * renders to see that unchanged text is not rendered again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bottle/DeckLibrary.h"
#include "bottle/TurnPanels.h"
#include "engine/window/OffscreenCanvas.h"
#include "engine/render/Painter.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "game-state/ResourceDir.h"
#include "tests/support/TestScene.h"

using engine::RectLayout;
using engine::TextStyle;
using engine::Vec2;

namespace {

// The text box of the game's truth and dare panels, and the look of their text.
constexpr Vec2 kDareBox = TurnText::kBox;
TextStyle DareStyle() { return TurnText::Style(); }

// Cuts between code points, not bytes, so a Cyrillic or accented letter is never split in two. A
// text shorter than n comes back whole.
std::string FirstCodePoints(const std::string& text, std::size_t n) {
  std::string out;
  auto cps = engine::DecodeUtf8(text);
  for (std::size_t i = 0; i < std::min(n, cps.size()); ++i) out += engine::EncodeUtf8(cps[i]);
  return out;
}

// The longest entry of a language's decks, lengthened with the longest words found there until it has
// 140 characters: the most a panel must hold.
std::string LongestDare(GameLanguage lang) {
  std::string longest;
  std::vector<std::string> all;
  auto decks = DeckLibrary::Read(ResourceDir() + "/content").AllDecks();
  for (int f = 0; f < kFamilyCount; ++f)
    for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth})
      for (const std::string& line : decks[DeckName(static_cast<Family>(f), kind, lang)]) {
        // Lengths are counted in code points, so a language whose letters take two bytes does not
        // seem to have longer lines. Of equal lines, the first is kept.
        if (engine::CodePointCount(line) > engine::CodePointCount(longest)) longest = line;
        std::size_t p = 0;
        // Here p is the start of a word and q the space after it. In "a b" the first pass takes
        // "a" and moves p to 2; the second finds no space but still has text, so it takes "b" up
        // to the end.
        for (std::size_t q; (q = line.find(' ', p)) != std::string::npos || p < line.size(); p = q + 1) {
          all.push_back(line.substr(p, q == std::string::npos ? std::string::npos : q - p));
          // Has to leave here: npos + 1 wraps round to 0, and the line would be split again from
          // its start without end.
          if (q == std::string::npos) break;
        }
      }
  // Longest words first, since they are the hardest to wrap. Empty pieces, which double spaces
  // leave behind, sort to the end.
  std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return engine::CodePointCount(a) > engine::CodePointCount(b); });
  std::string text = longest;
  // The last word added may go past 140, so the text is cut afterwards, perhaps in the middle of
  // that word.
  for (std::size_t i = 0; engine::CodePointCount(text) < 140 && i < all.size(); ++i) text += " " + all[i];
  return FirstCodePoints(text, 140);
}

class DarePanel : public ::testing::TestWithParam<GameLanguage> {};

}  // namespace

TEST_P(DarePanel, HoldsTheLongestDareWithoutOverflowing) {
  StartSdlForTests();
  const std::string text = LongestDare(GetParam());
  // A language with too few words would give a shorter text and an easier test, so that stops the
  // test here.
  ASSERT_EQ(engine::CodePointCount(text), 140u);
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  engine::Painter& painter = canvas.GetPainter();
  // The text is measured outside Render, so the test begins a frame itself, at the 720 x 1280 size
  // that the pixel checks below also use.
  painter.BeginFrame(720, 1280, {0, 0, 0, 1});
  engine::TextLines lines = painter.MeasureText(text, DareStyle(), kDareBox);
  EXPECT_TRUE(lines.fits) << text;
  EXPECT_LE(lines.width, kDareBox.x);
  EXPECT_LE(lines.height, kDareBox.y);
  EXPECT_GE(lines.pixelSize, static_cast<int>(DareStyle().minSize)) << "shrinking stops at the smallest size";

  // And on the screen: nothing of the text lands outside its box.
  Harness h;
  LoadTestScene(h, [&text](engine::Scene& s) {
    s.Root().Add<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    auto& label = engine::MakeLabel(s.Root(), "Reto", RectLayout::At({0.5f, 0.5f}, kDareBox), text, TurnText::kSize, {1, 1, 1, 1});
    label.style = DareStyle();
    label.style.outline = 2;
  });
  canvas.Render(h.Scene());
  auto shot = engine::SdlImages::FromSurface(canvas.Surface());
  engine::Rect box{(720 - kDareBox.x) / 2, (1280 - kDareBox.y) / 2, kDareBox.x, kDareBox.y};
  int outside = 0, inside = 0;
  for (int y = 0; y < shot->height; ++y)
    for (int x = 0; x < shot->width; ++x) {
      // White text on a black background: one channel is enough to tell it, and the threshold
      // passes over nearly black pixels.
      bool lit = PixelAt(*shot, x, y).r > 8;
      // Rows run from the top; the box's coordinates from the bottom.
      bool inBox = x >= box.x && x < box.Right() && 1280 - y > box.y && 1280 - y <= box.Top();
      (inBox ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 1000) << "the text was drawn";
  EXPECT_EQ(outside, 0) << "pixels of the text outside its box";
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, DarePanel, ::testing::ValuesIn(kContentLanguages));

TEST(TextFit, ShrinksOnlyAsFarAsNeededAndNeverBelowTheSmallestSize) {
  StartSdlForTests();
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  engine::Painter& p = canvas.GetPainter();
  p.BeginFrame(720, 1280, {0, 0, 0, 1});
  TextStyle s;
  s.size = 40;
  s.minSize = 20;

  engine::TextLines shortText = p.MeasureText("Hola", s, {400, 100});
  EXPECT_EQ(shortText.pixelSize, 40) << "a text that fits keeps its size";

  std::string tooLong;
  for (int i = 0; i < 60; ++i) tooLong += "palabra ";
  engine::TextLines lines = p.MeasureText(tooLong, s, {300, 80});
  EXPECT_EQ(lines.pixelSize, 20) << "shrinking stops at the smallest size";
  EXPECT_FALSE(lines.fits);
  EXPECT_LE(lines.width, 300) << "even then, lines never grow wider than the box";

  // There is no space to break at and the box is tall, so only a break inside the word can keep it
  // within 200.
  engine::TextLines oneWord = p.MeasureText("Supercalifragilisticoespialidoso", s, {200, 400});
  EXPECT_LE(oneWord.width, 200) << "a word wider than the box breaks between its letters";
  EXPECT_GT(oneWord.lines.size(), 1u);
}

TEST(TextFit, ALabelWhoseTextDidNotChangeCostsNoRerender) {
  StartSdlForTests();
  Harness h;
  engine::Label* label = nullptr;
  engine::Scene& s = LoadTestScene(h, [&label](engine::Scene& s) {
    label = &engine::MakeLabel(s.Root(), "Puntos", RectLayout::At({0.5f, 0.5f}, {400, 80}), "3 puntos", 36, {1, 1, 1, 1});
  });
  engine::SdlImages images;
  engine::OffscreenCanvas canvas(images);
  auto renders = [&canvas] { return canvas.GetPainter().GetStats().textRenders; };
  canvas.Render(s);
  // The first drawing has to render the text once. The counts below build on this one.
  ASSERT_EQ(renders(), 1u);
  for (int i = 0; i < 10; ++i) {
    label->GetObject().transform.position.y += 5;  // moved and turned, as an animation would
    label->GetObject().transform.rotation += 3;
    // Setting the same text again must not count as a change, just as moving and turning the label
    // must not.
    label->SetText("3 puntos");
    h.Frame();
    canvas.Render(s);
  }
  EXPECT_EQ(renders(), 1u) << "an unchanged text is drawn from its kept texture";
  label->SetText("4 puntos");
  canvas.Render(s);
  canvas.Render(s);
  EXPECT_EQ(renders(), 2u) << "a new text is rendered once";
}

TEST(TextFit, ATextTooLongEvenAtItsSmallestSizeIsCutAtItsBox) {
  StartSdlForTests();
  std::string tooLong;
  for (int i = 0; i < 40; ++i) tooLong += "Demasiado largo ";
  const engine::Rect box{210, 600, 300, 80};
  // The two ways of overflowing: wrapped text runs out of height, while a single line of 640
  // characters runs out of width.
  for (bool wrap : {true, false}) {
    Harness h;
    engine::Scene& s = LoadTestScene(h, [&](engine::Scene& s) {
      s.Root().Add<engine::Camera>().backgroundColor = {0, 0, 0, 1};
      // Both anchors sit in the bottom left corner, so the offsets are the box's own corners:
      // (210, 600) and (510, 680).
      auto& l = engine::MakeLabel(s.Root(), "Largo", RectLayout{{0, 0}, {0, 0}, {box.x, box.y}, {box.Right(), box.Top()}},
                                  tooLong, 30, {1, 1, 1, 1});
      l.style.minSize = 20;
      l.style.wrap = wrap;
    });
    engine::SdlImages images;
    engine::OffscreenCanvas canvas(images);
    canvas.Render(s);
    auto shot = engine::SdlImages::FromSurface(canvas.Surface());
    int outside = 0, inside = 0;
    for (int y = 0; y < shot->height; ++y)
      for (int x = 0; x < shot->width; ++x) {
        bool lit = PixelAt(*shot, x, y).r > 8;
        // With heights 600 to 680 this accepts rows 600 to 679: row 600 has its upper edge at 680,
        // the top of the box, and row 680 has it at 600, already below.
        bool inBox = x >= box.x && x < box.Right() && 1280 - y > box.y && 1280 - y <= box.Top();
        (inBox ? inside : outside) += lit;
      }
    // A blank picture would also have nothing outside the box, so the text must be seen inside it.
    EXPECT_GT(inside, 500) << (wrap ? "wrapped" : "one line");
    EXPECT_EQ(outside, 0) << (wrap ? "wrapped" : "one line");
  }
}
