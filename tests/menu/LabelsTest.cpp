#include <gtest/gtest.h>

#include <set>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/TextLayout.h"
#include "engine/ui/Label.h"
#include "menu/IntroScene.h"
#include "menu/LabelTable.h"
#include "menu/RulesPanels.h"
#include "menu/TraductorMult.h"
#include "tests/menu/MenuTestSupport.h"

using engine::Object;

namespace {

// Panels that other parts of the game build inside the menu check their own texts.
const std::set<std::string> kNotOurs = {"Panel Settings", "Voz IA"};

void ShowEverything(Object& o) {
  o.SetActive(true);
  for (auto& child : o.Children()) ShowEverything(*child);
}

// Every translated label of a subtree, with its eight texts.
void Collect(Object& o, std::vector<TraductorMult*>& out) {
  if (kNotOurs.count(o.name)) return;
  if (auto* t = o.Get<TraductorMult>()) out.push_back(t);
  for (auto& child : o.Children()) Collect(*child, out);
}

void ExpectEveryTextFits(Harness& h) {
  ShowEverything(h.Scene().Root());
  h.Frames(2);  // layouts place their children
  std::vector<TraductorMult*> labels;
  Collect(h.Scene().Root(), labels);
  ASSERT_FALSE(labels.empty());
  engine::Fonts fonts;
  for (TraductorMult* t : labels) {
    engine::Label& label = *t->TextGeneral;
    engine::Vec2 size = label.GetObject().Size();
    int w = static_cast<int>(size.x - 2 * label.padding), hgt = static_cast<int>(size.y - 2 * label.padding);
    for (const std::string* text : {&t->Españols, &t->Ingless, &t->Portugues, &t->Frances, &t->Italiano,
                                    &t->Indonesio, &t->Ruso, &t->Aleman}) {
      EXPECT_FALSE(text->empty()) << label.GetObject().name;
      auto lines = engine::LayoutText(fonts, *text, label.style, 1.0f, w, hgt);
      EXPECT_TRUE(lines.fits) << "\"" << *text << "\" does not fit \"" << label.GetObject().name << "\" (" << w << " x "
                              << hgt << ")";
      // Shrinking is the safety net, not the design: a text that needs much of it reads as cramped.
      EXPECT_GE(lines.pixelSize, label.style.size * 0.8f) << "\"" << *text << "\" is squeezed into \""
                                                          << label.GetObject().name << "\"";
    }
  }
}

}  // namespace

TEST(Labels, EveryTextOfTheMenuFitsItsControlInEveryLanguage) {
  Harness h;
  LoadMenu(h);
  ExpectEveryTextFits(h);
}

TEST(Labels, EveryTextOfTheIntroAndTheRulesFitsInEveryLanguage) {
  Harness h;
  LoadOwnScene(h, BuildIntroScene);
  ExpectEveryTextFits(h);
  LoadOwnScene(h, [](engine::Scene& s) { BuildRulesPanels(s.Root()); });
  ExpectEveryTextFits(h);
}

TEST(Labels, TheShippedTextsAreCompleteInAllEightLanguages) {
  std::vector<std::string> problems;
  LabelTable::Read(ResourceDir() + "/content", &problems);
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
    if (!t->Started()) continue;
    ++started;
    EXPECT_EQ(t->TextGeneral->text, t->Ingless) << t->GetObject().name;
  }
  EXPECT_GE(started, 5);
}

TEST(Labels, AnEmptyTextForTheDeviceLanguageStaysEmpty) {
  Harness h(Lang("pt_BR"));
  TraductorMult* t = nullptr;
  LoadOwnScene(h, [&t](engine::Scene& s) {
    auto& label = s.Root().Add<engine::Label>();
    t = &s.Root().Add<TraductorMult>();
    t->Ingless = "Play";
    label.text = "before";
  });
  EXPECT_EQ(t->TextGeneral->text, "");
}
