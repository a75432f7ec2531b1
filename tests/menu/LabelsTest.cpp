/*
 * Checks the translated texts of the menu, the intro and the rules: that they are complete, fit
 * their controls and follow the device language. Most tests build a scene for a given locale
 * through the harness, let the label components fill in their text, and then read or measure the
 * result. Panels listed in kNotOurs are left out of the fitting checks and of the label search.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"
#include "menu/IntroScene.h"
#include "game-ui/LabelTable.h"
#include "menu/RulesPanels.h"
#include "game-ui/TraductorMult.h"
#include "game-state/ResourceDir.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/FittedSize.h"
#include "tests/support/LabelFit.h"

using engine::Object;

namespace {

// Panels that other parts of the game build inside the menu check their own texts.
const std::set<std::string> kNotOurs = {"Panel Settings", "Voz IA"};

// Every translated label of a subtree.
void Collect(Object& o, std::vector<TraductorMult*>& out) {
  // Returning here skips the whole subtree, not just the named panel.
  if (kNotOurs.count(o.name)) return;
  if (auto* t = o.Get<TraductorMult>()) out.push_back(t);
  for (auto& child : o.Children()) Collect(*child, out);
}

}  // namespace

TEST(Labels, EveryTextOfTheMenuFitsItsControlInEveryLanguage) {
  Harness h;
  LoadMenu(h);
  ExpectEveryTextFits(h, kNotOurs);
}

TEST(Labels, EveryTextOfTheIntroAndTheRulesFitsInEveryLanguage) {
  Harness h;
  LoadOwnScene(h, BuildIntroScene);
  ExpectEveryTextFits(h, kNotOurs);
  LoadOwnScene(h, [](engine::Scene& s) { BuildRulesPanels(s.Root()); });
  ExpectEveryTextFits(h, kNotOurs);
}

TEST(Labels, TheShippedTextsAreCompleteInAllEightLanguages) {
  std::vector<std::string> problems;
  LabelTable::Read(ResourceDir() + "/content", &problems);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// device language -> the start button's caption
struct CaptionCase {
  const char* locale;
  const char* play;
};

class LabelLanguage : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LabelLanguage, LabelsFollowTheDeviceLanguageWithEnglishForTheRest) {
  Harness h(Lang(GetParam().locale));
  LoadMenu(h);
  EXPECT_EQ(Caption(h, "Boton Jugar"), GetParam().play);
}

// Dutch and Japanese are not among the eight languages and fall back to English. The region part
// makes no difference: pt_PT and pt_BR give the same caption, and es_MX and de_CH get plain
// Spanish and German.
INSTANTIATE_TEST_SUITE_P(Devices, LabelLanguage,
                         ::testing::Values(CaptionCase{"nl_NL", "Play"}, CaptionCase{"ja_JP", "Play"},
                                           CaptionCase{"es_MX", "Jugar"}, CaptionCase{"pt_PT", "Jogar"},
                                           CaptionCase{"pt_BR", "Jogar"}, CaptionCase{"fr_FR", "Jouer"},
                                           CaptionCase{"it_IT", "Gioca"}, CaptionCase{"id_ID", "Main"},
                                           CaptionCase{"ru_RU", "Играть"}, CaptionCase{"de_CH", "Spielen"}));

TEST(Labels, ADutchDeviceShowsTheEnglishTextOfEveryLabel) {
  Harness h(Lang("nl_NL"));
  LoadMenu(h);
  std::vector<TraductorMult*> labels;
  Collect(h.Scene().Root(), labels);
  int started = 0;
  for (TraductorMult* t : labels) {
    // A label that has not started, such as one in a panel still hidden, has not written its text
    // yet.
    if (!t->Started()) continue;
    ++started;
    EXPECT_EQ(t->TextGeneral->text, t->Ingless) << t->GetObject().name;
  }
  // Guards against the loop passing because it skipped everything.
  EXPECT_GE(started, 5);
}

TEST(Labels, AnEmptyTextForTheDeviceLanguageStaysEmpty) {
  Harness h(Lang("pt_BR"));
  TraductorMult* t = nullptr;
  LoadOwnScene(h, [&t](engine::Scene& s) {
    auto& label = s.Root().Add<engine::Label>();
    t = &s.Root().Add<TraductorMult>();
    // Only the English text is set. The Portuguese one stays empty and must still replace
    // "before", with no fallback to English.
    t->Ingless = "Play";
    label.text = "before";
  });
  EXPECT_EQ(t->TextGeneral->text, "");
}

// The rows of a rules card share one size in every language, the longest rule included.
TEST(RulesLook, EveryRowOfACardHasOneSize) {
  // Searches depth first and returns the first object of that name, or null. It is a std::function
  // because a plain lambda cannot call itself by name.
  std::function<engine::Object*(engine::Object&, std::string_view)> within = [&](engine::Object& o, std::string_view name) {
    if (o.name == name) return &o;
    for (auto& child : o.Children())
      if (engine::Object* found = within(*child, name)) return found;
    // The cast gives this return the same type as the others, which the lambda's deduced return
    // type requires.
    return static_cast<engine::Object*>(nullptr);
  };
  for (const char* lang : {"es_ES", "en_US", "pt_BR", "fr_FR", "it_IT", "id_ID", "ru_RU", "de_DE"}) {
    Harness h(Lang(lang));
    h.GetEngine().Scenes().Register(90, [](engine::Scene& s) { BuildRulesPanels(s.Root()); });
    h.Load(90);
    for (const char* card : {"Reglas Sin Nombres", "Reglas Con Nombres"}) {
      // The card is shown and given two frames before its rows are measured.
      h.Find(card)->SetActive(true);
      h.Frames(2);
      // A set keeps equal sizes once, so four matching rows leave a single entry.
      std::set<int> sizes;
      for (int row = 1; row <= 4; ++row) {
        engine::Object* text = within(*within(*h.Find(card), "Regla " + std::to_string(row)), "Texto");
        sizes.insert(FittedSize(*text->Get<engine::Label>()));
      }
      EXPECT_EQ(sizes.size(), 1u) << lang << " " << card;
    }
  }
}
