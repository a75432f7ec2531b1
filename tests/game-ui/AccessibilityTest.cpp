/*
 * Checks larger text, reduced motion and high contrast by what they do to scenes. A scene test
 * sets one preference in the harness's store, loads after that so the scene starts with the
 * setting, and then reads its objects: texts are laid out in each language against their boxes,
 * effects and pulses are counted as game time advances, and colours are compared by contrast
 * ratio. Two checks need no scene and work on the theme itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-ui/Accessibility.h"
#include "menu/IntroScene.h"
#include "menu/RulesPanels.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/LabelFit.h"
#include "tests/support/TestScene.h"

namespace {

// WCAG's contrast ratio of two opaque colours.
double Contrast(engine::Color a, engine::Color b) {
  // Relative luminance: each channel is turned from sRGB to linear light, then weighted. The
  // weights add up to 1, so black gives 0 and white 1.
  auto lum = [](engine::Color c) {
    auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
  };
  // Lighter over darker, so the order of the arguments does not matter. Black and white give 1.05
  // / 0.05 = 21, and the 0.05 keeps the divisor above zero.
  double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

void Each(engine::Object& o, const std::function<void(engine::Object&)>& f) {
  f(o);
  for (auto& child : o.Children()) Each(*child, f);
}

// Particles alive anywhere in the scene, and looping animations under way.
int Moving(Harness& h) {
  // An effect that is playing counts as one, however many particles it has, and of the animations
  // just the clip named Pulse counts. An object with both adds two.
  int n = 0;
  Each(h.Scene().Root(), [&n](engine::Object& o) {
    if (auto* fx = o.Get<engine::ParticleEffect>()) n += fx->IsPlaying() ? 1 : 0;
    if (auto* a = o.Get<engine::Animation>(); a && a->IsPlaying("Pulse")) ++n;
  });
  return n;
}

// A game of the Locos deck with three names: the screen whose panels hold the most text.
void LoadNamedGame(Harness& h) {
  // These writes add to the store, so a setting the caller made before, such as letraGrande, is
  // still there when the scene loads.
  h.Prefs().SetInt(keys::Modo, mode::Locos);
  h.Prefs().SetInt(keys::conName, 1);
  for (const char* n : {"Ana", "Luis", "Eva"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(n);
  h.Load(scene::Game);
  h.Frame();
}

}  // namespace

// scene | what loads it | subtrees checked elsewhere
struct FitCase {
  // Also the end of the test's name, so it must be unique in its suite and made of letters, digits
  // and underscores.
  const char* scene;
  std::function<void(Harness&)> load;
  std::set<std::string> skip;
};
class LargerText : public ::testing::TestWithParam<FitCase> {};

TEST_P(LargerText, EveryTextStillFitsItsBoxInAllEightLanguages) {
  Harness h;
  h.Prefs().SetInt(keys::letraGrande, 1);
  GetParam().load(h);
  // Proves the preference reached the theme. Without it, texts at their normal size could pass the
  // fit check and say nothing about larger text.
  ASSERT_EQ(engine::Theme::Current().textScale, kLargerText);
  ExpectEveryTextFits(h, GetParam().skip);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LargerText,
    ::testing::Values(FitCase{"menu", [](Harness& h) { LoadMenu(h); }, {"Voz IA"}},  // it checks its own texts
                      FitCase{"intro", [](Harness& h) { LoadOwnScene(h, BuildIntroScene); }, {}},
                      FitCase{"rules", [](Harness& h) { LoadOwnScene(h, [](engine::Scene& s) { BuildRulesPanels(s.Root()); }); }, {}},
                      FitCase{"game",
                              LoadNamedGame,
                              {"Reglas"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// scene | what loads it | the texts (a holder, then the object under it) that larger text must grow
struct GrowCase {
  const char* scene;
  std::function<void(Harness&)> load;
  // Two names, because many cards have a child called Texto: the holder is found in the scene
  // first, then the text inside it.
  std::vector<std::pair<std::string, std::string>> texts;
};
class LargerTextGrows : public ::testing::TestWithParam<GrowCase> {};

// Not just buttons and prompts: the texts that explain (a card's body, a hint, a link) grow too, in every
// language, by at least half of what larger text adds.
TEST_P(LargerTextGrows, ModalBodiesHintsAndLinksInAllEightLanguages) {
  Harness h;
  h.Prefs().SetInt(keys::letraGrande, 1);
  GetParam().load(h);
  // Switches on the whole tree, parents first, so that cards hidden at the start are measured too.
  // It is a std::function because a plain auto lambda cannot call itself by its own name.
  std::function<void(engine::Object&)> show = [&](engine::Object& o) {
    o.SetActive(true);
    for (auto& child : o.Children()) show(*child);
  };
  show(h.Scene().Root());
  h.Frames(2);
  engine::Fonts fonts;
  for (const auto& [holder, name] : GetParam().texts) {
    engine::Object* in = h.Find(holder);
    engine::Object* o = in ? in->Find(name) : nullptr;
    ASSERT_TRUE(o) << holder << " / " << name;
    if (engine::Object* text = o->Get<engine::Button>() ? o->Find("Text") : nullptr) o = text;  // a link's text
    auto* words = o->Get<TraductorMult>();
    ASSERT_TRUE(words) << name;
    engine::Label& label = *words->TextGeneral;
    engine::Vec2 size = o->Size();
    int w = static_cast<int>(size.x - 2 * label.padding), hgt = static_cast<int>(size.y - 2 * label.padding);
    for (const std::string* text : words->Texts()) {
      auto lines = engine::LayoutText(fonts, *text, engine::ShownStyle(label.style), 1.0f, w, hgt);
      // The bound starts from the unscaled size. With kLargerText at 1.25 it is 1.125 times that:
      // a label of size 32 has to be drawn at 36 or more, though 40 is what it asks for.
      EXPECT_GE(lines.pixelSize, label.style.size * (1 + (kLargerText - 1) / 2))
          << "\"" << *text << "\" in " << holder << " / " << name << " does not grow (" << w << " x " << hgt << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LargerTextGrows,
    ::testing::Values(GrowCase{"menu", [](Harness& h) { LoadMenu(h); },
                               {{"Panel Salir Tarjeta", "Texto"}, {"Panel Enlace Tarjeta", "Texto"},
                                {"PanelGameDowload Tarjeta", "Texto"}, {"panelLike Tarjeta", "Texto"},
                                {"Panel Mayores Tarjeta", "Texto"}, {"Confirmar Borrado Tarjeta", "Texto"},
                                {"Panel Borrar Parejas Tarjeta", "Texto"}, {"Panel Reporte Tarjeta", "Texto"},
                                {"Consejos", "Consejo tip.shake"},
                                {"AñadirHombreMujer", "Pista Nombres"}, {"Enlaces", "Politica"},
                                {"Enlaces", "Juego Uno"}, {"Enlaces", "Juego Dos"}}},
                      GrowCase{"game",
                               LoadNamedGame,
                               {{"Panel Abandonar Tarjeta", "Texto"}, {"Panel Verdad", "Judge Hint"},
                                {"Panel Reto", "Judge Hint"}}}),
    [](const auto& info) { return std::string(info.param.scene); });

// scene | what loads it | the buttons (a holder, then the button under it) whose texts are the longest
class LargerTextInButtons : public ::testing::TestWithParam<GrowCase> {};

// A button's text, grown, still keeps clear of the pill's round ends (a fifth of its height at each), in
// every language.
TEST_P(LargerTextInButtons, KeepClearOfTheButtonsEndsInAllEightLanguages) {
  Harness h;
  h.Prefs().SetInt(keys::letraGrande, 1);
  GetParam().load(h);
  h.Frames(2);
  engine::Fonts fonts;
  for (const auto& [holder, name] : GetParam().texts) {
    engine::Object* in = h.Find(holder);
    engine::Object* button = in ? in->Find(name) : nullptr;
    ASSERT_TRUE(button) << holder << " / " << name;
    engine::Object* textObject = button->Find("Text");
    auto* words = textObject ? textObject->Get<TraductorMult>() : nullptr;
    ASSERT_TRUE(words) << name;
    engine::Label& label = *words->TextGeneral;
    engine::Vec2 size = textObject->Size(), outer = button->Size();
    for (const std::string* text : words->Texts()) {
      // TextBox is handed no string, so it measures the label's own text; without this line each
      // language would get the box of whatever the label held before.
      label.text = *text;
      engine::TextStyle shown = engine::ShownStyle(label.style);
      engine::Rect box = label.TextBox(fonts, {0, 0, size.x - 2 * label.padding, size.y - 2 * label.padding}, shown);
      auto lines = engine::LayoutText(fonts, *text, shown, 1.0f, static_cast<int>(box.w), static_cast<int>(box.h));
      EXPECT_TRUE(lines.fits) << *text;
      // A text can fit because it was shrunk, so fitting is not enough: the size reached is held
      // against the label's unscaled size.
      EXPECT_GE(lines.pixelSize, label.style.size * engine::kComfortableShare) << "\"" << *text << "\" is squeezed";
      EXPECT_GE((outer.x - lines.width) / 2, outer.y / 5) << "\"" << *text << "\" touches the ends of " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LargerTextInButtons,
    ::testing::Values(GrowCase{"menu", [](Harness& h) { LoadMenu(h); },
                               {{"Enlaces", "Politica"}, {"Panel Mayores Tarjeta", "Si Mayores"}}},
                      GrowCase{"game",
                               LoadNamedGame,
                               {{"Panel Verdad", "Button Cumplido"}, {"Panel Reto", "Button Cumplido"},
                                {"Panel Eleccion", "Button Reto"}, {"Panel Eleccion", "Button Verdad"},
                                {"Panel Fin Con Nombres", "Button Otra"}}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(LargerText, LabelsGrowWhereTheyHaveRoomAndNeverShrinkBelowTheirSize) {
  engine::TextStyle given;
  given.size = 30;
  given.minSize = 20;
  engine::Theme::Current().textScale = kLargerText;
  engine::TextStyle shown = engine::ShownStyle(given);
  EXPECT_FLOAT_EQ(shown.size, 37.5f);
  EXPECT_FLOAT_EQ(shown.minSize, 20) << "the smallest it may shrink to stays as given";
  given.minSize = 0;  // a label that never shrinks may shrink back to its own size
  EXPECT_FLOAT_EQ(engine::ShownStyle(given).minSize, 30);
}

TEST(ReduceMotion, NoParticlesNoPulsesAndAShortSpinThroughAWholeGame) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Locos, 5};
  BottleGame g(s);
  g.h.Prefs().SetInt(keys::pocoMovimiento, 1);
  g.h.Load(scene::Game);
  g.h.Frame();
  EXPECT_EQ(Moving(g.h), 0);
  g.h.Tap("Button Girar");
  // The first spin's 10.1 seconds are split in two: by 6.05 the bottle has to be at rest, and by
  // the end the choice has to be up. Later turns wait the 10.1 at once.
  g.h.AdvanceGame(6.05);
  EXPECT_FALSE(g.Bottle().Ongiro) << "the spin is short";
  g.h.AdvanceGame(4.05);
  ASSERT_TRUE(g.h.Visible("Panel Eleccion"));
  // Turn 0 uses the spin made above, so it skips its own. Five turns match the 5 in the setup, and
  // the last one has to end the game.
  for (int turn = 0; turn < 5; ++turn) {
    if (turn > 0) {
      g.h.Tap("Button Girar");
      g.h.AdvanceGame(10.1);
    }
    g.Dare();
    g.h.AdvanceGame(6);  // the emoji burst of a drawn task
    EXPECT_EQ(Moving(g.h), 0) << "turn " << turn;
    g.TapIn("Panel Reto", "Button Cumplido");
    g.h.AdvanceGame(11);
  }
  ASSERT_TRUE(g.h.Visible("Panel Fin Con Nombres"));
  g.h.AdvanceGame(2);
  EXPECT_EQ(Moving(g.h), 0) << "no confetti for the winner";
}

TEST(ReduceMotion, TheMenuKeepsStillAndItsTransitionsAreShort) {
  Harness h;
  h.Prefs().SetInt(keys::pocoMovimiento, 1);
  LoadMenu(h);
  OpenModeSelection(h);
  CentreCard(h, "Carta caliente");
  h.Tap("Carta caliente");
  h.AdvanceGame(0.5);
  EXPECT_EQ(Moving(h), 0);
  auto* sheet = h.Find("Hoja Mazo Tarjeta");
  EXPECT_FLOAT_EQ(sheet->transform.scale.x, 1) << "the sheet's opening is over in a fraction of its time";
}

TEST(HighContrast, EveryTextColourStandsAtSevenToOneOnEverySurfaceAndControl) {
  engine::Theme t = engine::Theme::HighContrast();
  // Eighteen pairs from the palette alone. The buttons further down are built and read back,
  // because what counts there is the ink and fill each style ends up with.
  for (engine::Color text : {t.text, t.textMuted, t.gold, t.accent, t.primary, t.danger})
    for (engine::Color surface : {t.background, t.surface, t.surfaceRaised})
      EXPECT_GE(Contrast(text, surface), 7.0);
  Harness h;
  h.Prefs().SetInt(keys::altoContraste, 1);
  LoadTestScene(h, [](engine::Scene& s) {
    for (auto style : {engine::ButtonStyle::Primary, engine::ButtonStyle::Secondary, engine::ButtonStyle::Success,
                       engine::ButtonStyle::Danger, engine::ButtonStyle::Gold, engine::ButtonStyle::Ghost})
      engine::MakeButton(s.Root(), "Boton " + std::to_string(static_cast<int>(style)), engine::RectLayout::Fill(), "Text", style);
  });
  ASSERT_TRUE(engine::Theme::Current().highContrast);
  // Button names end in the style's enum value, so this loop counts on the six styles having the
  // values 0 to 5.
  for (int style = 0; style < 6; ++style) {
    engine::Object* b = h.Find("Boton " + std::to_string(style));
    auto* fill = b->Get<engine::Panel>();
    engine::Color ink = engine::ButtonText(*b)->style.color;
    EXPECT_GE(Contrast(ink, fill->color), 7.0) << style;
    // A panel may have a second colour at its top, and the text must stand out from that as well.
    // Without one, this repeats the check above.
    EXPECT_GE(Contrast(ink, fill->topColor.value_or(fill->color)), 7.0) << style;
  }
}
