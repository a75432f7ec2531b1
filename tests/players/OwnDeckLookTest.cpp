/*
 * Renders the own deck's editors and the prompt form to screenshots in two languages, then
 * measures the texts that are set while the game runs. The screenshot test only requires that the
 * images are saved, so their look is judged by eye. The measuring test lays out each message with
 * the style and inner size of the label that shows it.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "game-ui/LabelTable.h"
#include "game-state/ResourceDir.h"
#include "players/ArchivoVoR.h"
#include "players/InputData.h"
#include "tests/players/OwnDeckFixture.h"

namespace {

// The last two values are the language, replaced by each case, and rendering, which the fixture
// leaves off by default.
const OwnDeckFixture::Setup kStored{
    {"What is the most embarrassing song on your phone?", "Who here would you call at 3 a.m.?",
     "Have you ever lied to get out of a date?", "What do you pretend to like?"},
    {"Dance like nobody is watching for thirty seconds", "Let the group choose your next profile picture",
     "Speak in rhymes until your next turn"},
    "en_US", true};

}  // namespace

class OwnDeckLook : public ::testing::TestWithParam<const char*> {};

TEST_P(OwnDeckLook, TheEditorsAndTheFormDrawInTheGamesLook) {
  OwnDeckFixture::Setup s = kStored;
  s.language = GetParam();
  OwnDeckFixture f(s);
  f.Open();
  f.h.AdvanceGame(1);
  std::string lang = GetParam();
  EXPECT_TRUE(f.h.SaveScreenshot("own-list-" + lang + ".png"));
  f.h.Tap("Pestaña Rapido");
  for (const char* t : {"Tell us your guilty pleasure", "What app do you open first in the morning?"}) f.QuickAdd(t);
  f.h.Tap("Idea VoR");
  f.h.AdvanceGame(1);
  EXPECT_TRUE(f.h.SaveScreenshot("own-quick-" + lang + ".png"));

  // Replaces the editor's scene with one holding only the form, on the same harness and
  // preferences.
  LoadTestScene(f.h, [](engine::Scene& scene) { BuildPromptFormPanel(scene.Root()); });
  f.h.Find(kPromptFormPanel)->SetActive(true);
  // Longer than the six seconds after which the form shows its suggestions.
  f.h.AdvanceGame(7);
  // The form starts with one dare row, so two taps show three.
  f.h.Tap("ButtonRetosMas");
  f.h.Tap("ButtonRetosMas");
  EXPECT_TRUE(f.h.SaveScreenshot("own-form-" + lang + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OwnDeckLook, ::testing::Values("en_US", "ru_RU"));

// Texts put on a label while the game runs, with the largest numbers they can hold, in all eight
// languages: they fit their line at no less than 80 % of its size.
TEST(OwnDeckLook, EveryMessageFitsItsLineInEveryLanguage) {
  OwnDeckFixture f;
  LoadTestScene(f.h, [](engine::Scene& scene) {
    BuildOwnDeckPanel(scene.Root());
    BuildPromptFormPanel(scene.Root());
  });
  const LabelTable& table = LabelTable::Shipped(ResourceDir() + "/content");
  engine::Fonts fonts;
  struct Line {
    const char* label;
    std::vector<const char*> keys;
  };
  const Line lines[] = {
      {"Pista VoR",
       {"own.hint.more", "own.hint.ready", "own.hint.full", "own.export.nothing", "own.export.done", "own.export.failed",
        "own.import.done", "own.import.unreadable", "own.import.tooLarge", "own.import.notText", "own.import.notDeck",
        "own.import.newer", "own.import.tooMany", "own.import.empty", "own.import.allThere"}},
      {"Aviso Formulario",
       {"own.form.joinedDares", "own.form.joinedTruths", "own.form.full", "own.form.fillAll", "own.form.nothingNew"}}};
  for (const Line& line : lines) {
    engine::Label& label = *f.h.Get<engine::Label>(line.label);
    engine::Vec2 box = label.GetObject().Size();
    for (const char* key : line.keys)
      for (int l = 0; l < 8; ++l) {
        // The loop index serves both as column of the table and as language, so the two orders
        // must match. The capacity is the largest count a message can carry.
        std::string shown = ConNumeros(table.Get(key)[l], static_cast<GameLanguage>(l), kOwnListCapacity, kOwnListCapacity);
        // Padding is taken off on both sides of the box.
        auto laid = engine::LayoutText(fonts, shown, label.style, 1.0f, static_cast<int>(box.x - 2 * label.padding),
                                       static_cast<int>(box.y - 2 * label.padding));
        // The layout may shrink a text to make it fit, so fitting alone is not enough: a style of
        // size 40 must keep at least 32.
        EXPECT_TRUE(laid.fits && laid.pixelSize >= label.style.size * 0.8f)
            << "\"" << shown << "\" does not fit " << line.label << " at " << laid.pixelSize;
      }
  }
}
