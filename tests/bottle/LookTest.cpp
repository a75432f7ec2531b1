/*
 * Plays games to chosen moments, saves pictures of them and measures where controls lie on the
 * screen. The layout tests find parts of a panel with Within, take their lower and upper edges
 * with Span and compare those edges, with y growing upwards. Other tests put texts in by hand or
 * script the random draws, so that a rare or extreme case is sure to be on the screen when the
 * picture is taken.
 */
#include <gtest/gtest.h>

#include "bottle/DataPlayer.h"
#include "bottle/DeckLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "game-state/GameLanguage.h"
#include "game-state/ResourceDir.h"
#include "players/PrizeTexts.h"
#include "engine/ui/Image.h"
#include "tests/bottle/BottleFixture.h"

// Renders the moments of a game to PNG files under the build folder, for review at a glance.
TEST(BottleLook, TheMomentsOfANamedGame) {
  // The limit of 2 rounds lets the two turns below reach the standings.
  BottleGame::Setup s{{"Ana", "Luis", "Eva", "Sol", "Max", "Noa"}, mode::Caliente, 2};
  s.language = "es_ES";
  BottleGame g(s);
  EXPECT_TRUE(g.h.SaveScreenshot("game-start.png"));
  g.h.Tap("Button Girar");
  // The bottle turns for 20 game seconds, so at 8 it is still spinning.
  g.h.AdvanceGame(8);
  EXPECT_TRUE(g.h.SaveScreenshot("game-spin.png"));
  // 8 + 27.1 = 35.1 game seconds since the tap, the same as the 20.05 + 15.05 of SpinToChoice, so
  // the choice panel is open.
  g.h.AdvanceGame(27.1);
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-choice.png"));
  g.Truth();
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-truth.png"));
  g.TapIn("Panel Verdad", "Button Cumplido");
  g.h.AdvanceGame(10.5);
  EXPECT_TRUE(g.h.SaveScreenshot("game-points.png"));
  g.SpinToChoice();
  // Nobody taps truth or dare here; the wait lets the time for choosing run out.
  g.h.AdvanceGame(61);
  EXPECT_TRUE(g.h.SaveScreenshot("game-timeup.png"));
  // The test did not choose, so it does not know which card is open. It tries the dare and then
  // the truth, each with its forfeit, and leaves the results of TapIn unread.
  g.TapIn("Panel Reto", "Button No Cumplido");
  g.TapIn("Panel Perdiste", "Button Ok");  // the forfeit is taken
  g.TapIn("Panel Verdad", "Button No Cumplido");
  g.TapIn("Panel Perdiste", "Button Ok");
  g.h.AdvanceGame(3);
  EXPECT_TRUE(g.h.SaveScreenshot("game-standings.png"));
  g.h.Tap("Button Barajas");
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-decks.png"));
}

TEST(BottleLook, ManyPlayersAndTheNamelessEnd) {
  std::vector<std::string> names;
  // Fifteen names, from two letters to nine and some with accents, to fill the table with mixed
  // widths.
  for (const char* n : {"Alejandra", "Bo", "Carmen", "Dmitri", "Eun", "Fátima", "Gus", "Hiro", "Inés", "Jo", "Kai",
                        "Lena", "Mo", "Nuria", "Óscar"})
    names.push_back(n);
  BottleGame g({names});
  EXPECT_TRUE(g.h.SaveScreenshot("game-15-players.png"));
  // With a limit of 1, the first dare that is done ends the game.
  BottleGame nameless({{}, mode::Locos, 1});
  nameless.SpinToStop();
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-choice.png"));
  nameless.Dare();
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-dare.png"));
  nameless.TapIn("Panel Reto", "Button Cumplido");
  nameless.h.AdvanceGame(1);
  EXPECT_TRUE(nameless.h.SaveScreenshot("game-nameless-end.png"));
}

namespace {

// Searches depth first, starting with root itself, and returns the first match, or nullptr if
// there is none. Inactive objects are searched too. Starting from a panel keeps equal names
// elsewhere in the scene out of the result.
engine::Object* Within(engine::Object& root, std::string_view name) {
  if (root.name == name) return &root;
  for (auto& child : root.Children())
    if (engine::Object* found = Within(*child, name)) return found;
  return nullptr;
}

// Lowest and highest canvas y of an object's rectangle.
std::pair<float, float> Span(const engine::Object& o) {
  // The minimum and maximum are taken over all four corners, so the result does not depend on
  // their order or on a turned rectangle.
  engine::Vec2 c[4];
  o.WorldCorners(c);
  return {std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

}  // namespace

// The judgement hint sits between the prompt box and the buttons with their points badges, touching neither.
TEST(BottleLook, TheJudgeHintClearsThePromptBoxAndTheButtons) {
  BottleGame g;
  for (const char* panel : {"Panel Verdad", "Panel Reto"}) {
    engine::Object& p = *g.h.Find(panel);
    // The panel is switched on directly, since the layout can be measured without playing a turn.
    p.SetActive(true);
    g.h.AdvanceGame(2);  // past the pop of the card
    auto hint = Span(*Within(p, "Judge Hint"));
    auto box = Span(*Within(p, "Text Box"));
    auto badge = Span(*Within(*Within(p, "Button Cumplido"), "Badge"));
    // The top of the hint must be under the bottom of the box, and its bottom over the top of the
    // badge. With a box from 400 up, a hint from 340 to 380 and a badge ending at 320, 380 < 400
    // and 340 > 320 both hold.
    EXPECT_LT(hint.second, box.first) << panel;
    EXPECT_GT(hint.first, badge.second) << panel << ": the points badge over the done button";
  }
}

// With voice on, the card offers to say the prompt again: a speaker with a replay arrow, not the
// two-arrow look that reads as "draw another one".
TEST(BottleLook, TheRepeatVoiceControlLooksLikeSpeech) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, 1, 10, 1, 1};
  BottleGame g(s);
  g.SpinToChoice();
  g.Truth();
  g.h.AdvanceGame(2);
  engine::Object* repeat = g.h.Find("repeVozV");
  // Stops the test before the pointer is used if the control is missing or hidden.
  ASSERT_TRUE(repeat && repeat->ActiveInHierarchy());
  auto* icon = repeat->GetInChildren<engine::Image>();
  ASSERT_TRUE(icon && icon->sprite);
  EXPECT_NE(icon->sprite->name.find("replay_voice"), std::string::npos) << icon->sprite->name;
  EXPECT_TRUE(g.h.SaveScreenshot("game-truth-voice.png"));
}

// The longest prompt and the longest prize of the languages with the longest words, on their panels.
TEST(BottleLook, TheLongestPromptAndPrizeFitInGermanAndRussian) {
  for (auto [locale, suffix] : {std::pair{"de_DE", "Aleman"}, std::pair{"ru_RU", "Ruso"}}) {
    BottleGame::Setup s{{"Ana", "Luis"}};
    s.language = locale;
    BottleGame g(s);
    // Length is counted in code points, not bytes, because a Cyrillic letter takes two bytes in
    // UTF-8 and would count double. The comparison is strict, so the first of several equally long
    // texts is kept.
    std::string prompt, prize;
    for (const auto& [deck, entries] : DeckLibrary::Shipped(ResourceDir() + "/content").AllDecks())
      if (deck.find(suffix) != std::string::npos)
        for (const std::string& e : entries)
          if (engine::CodePointCount(e) > engine::CodePointCount(prompt)) prompt = e;
    for (const auto& [deck, prizes] : LoadPrizes(ResourceDir() + "/content", CurrentLanguage(*g.h.Platform().Get().device)))
      for (const std::string& p : prizes)
        if (engine::CodePointCount(p) > engine::CodePointCount(prize)) prize = p;
    g.SpinToChoice();
    g.Truth();
    // Replaces the prompt on the open card, so the picture shows the longest one whatever was
    // drawn.
    g.Bank().Verdad->text = prompt;
    g.h.AdvanceGame(2);
    EXPECT_TRUE(g.h.SaveScreenshot(std::string("game-longest-prompt-") + locale + ".png"));
    g.TapIn("Panel Verdad", "Button Cumplido");
    // Ana gets 0 and Luis 1, overwriting what the turn scored, so there is one winner.
    for (int i = 0; i < 2; ++i) g.Seating().Seat(i)->puntos = i;
    g.Bottle().RondasCount = g.End().finrondas;
    g.End().ComprobarFinRondas();
    g.h.Frame();
    // The swap comes after the end check, because only then is one prize label active. Its text is
    // replaced and the label itself stays as the game set it up.
    for (auto& child : g.h.Find("Premio")->Children())
      if (child->ActiveSelf() && child->name.rfind("Premio ", 0) == 0) child->Get<engine::Label>()->text = prize;
    g.h.AdvanceGame(3);
    EXPECT_TRUE(g.h.SaveScreenshot(std::string("game-longest-prize-") + locale + ".png"));
  }
}

// A dare for two naming its second player, and the forfeit on the lose card, in Spanish.
TEST(BottleLook, APairDareAndAForfeit) {
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, mode::Divertido};
  s.language = "es_ES";
  BottleGame g(s);
  const auto& tags = g.Bank().tags["retosCasualEsp"];
  // The first dare for two that needs no touching. The tags run parallel to the entries of the
  // deck, so its position here is also its position in the deck.
  auto pair = std::find_if(tags.begin(), tags.end(), [](const PromptTags& t) { return t.pair && !t.touch; });
  ASSERT_NE(pair, tags.end());
  // The numbers are used in order: 1 is the seat of Luis, the second name, and the next is the
  // index of the dare. If the pair is the fifth entry, pair - begin gives 4.
  g.h.Rand().Script({1, static_cast<double>(pair - tags.begin())});  // Luis, then the dare for two
  g.SpinToChoice();
  g.Dare();
  g.h.AdvanceGame(1);
  // Luis is on turn, so his partner is one of the other two. That draw is not scripted, so either
  // name will do.
  EXPECT_TRUE(g.h.Text("Reto").find("Ana") != std::string::npos || g.h.Text("Reto").find("Eva") != std::string::npos)
      << g.h.Text("Reto");
  EXPECT_TRUE(g.h.SaveScreenshot("game-pair-dare-es.png"));
  g.TapIn("Panel Reto", "Button No Cumplido");
  g.h.AdvanceGame(1);
  EXPECT_TRUE(g.h.SaveScreenshot("game-forfeit-es.png"));
}

// The two icons beside the round counter say what they are, under themselves, in the players' language,
// clear of the counter's row and of the name panel below.
struct IconNameCase {
  const char* locale;
  const char* control;
  const char* caption;
  const char* text;
};

class TopBarIcons : public ::testing::TestWithParam<IconNameCase> {};

TEST_P(TopBarIcons, EachSaysWhatItIsUnderItself) {
  const IconNameCase& c = GetParam();
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}};
  s.language = c.locale;
  BottleGame g(s);
  g.h.AdvanceGame(1);
  ASSERT_TRUE(g.h.Visible(c.caption)) << c.control << " has no name";
  EXPECT_EQ(g.h.Text(c.caption), c.text);
  auto [iconLow, iconHigh] = Span(*g.h.Find(c.control));
  auto [low, high] = Span(*g.h.Find(c.caption));
  // With the bottom of the icon at 500, the top of the caption must lie above 490 and no higher
  // than 500: under the icon, but less than 10 units away.
  EXPECT_LE(high, iconLow) << "the name sits under its icon";
  EXPECT_GT(high, iconLow - 10) << "and right under it";
  EXPECT_GE(low, Span(*g.h.Find("Panel Nombre")).second) << "clear of the name panel";
  engine::Vec2 icon[4], name[4];
  g.h.Find(c.control)->WorldCorners(icon);
  g.h.Find(c.caption)->WorldCorners(name);
  // Corners 0 and 2 lie opposite each other, so the mean of their x values is the centre. One unit
  // of difference is allowed.
  EXPECT_NEAR((name[0].x + name[2].x) / 2, (icon[0].x + icon[2].x) / 2, 1) << "centred on its icon";
  EXPECT_TRUE(g.h.SaveScreenshot(std::string("game-top-bar-") + c.locale + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TopBarIcons,
                         ::testing::Values(IconNameCase{"en_US", "Button Barajas", "Nombre Barajas", "Decks"},
                                           IconNameCase{"en_US", "Button Botella", "Nombre Botella", "Bottle"},
                                           IconNameCase{"de_DE", "Button Botella", "Nombre Botella", "Flasche"},
                                           IconNameCase{"ru_RU", "Button Barajas", "Nombre Barajas", "Колоды"},
                                           IconNameCase{"fr_FR", "Button Botella", "Nombre Botella", "Bouteille"}));

// "Change deck" marks the deck in play, and only that one, with a badge inside its card; a game of the
// players' own deck has none of the drawer's decks in play.
struct DrawerCase {
  const char* locale;
  int mode;
  const char* marked;  // the card of the deck in play, or empty
  const char* badge;
};

class DeckDrawerMark : public ::testing::TestWithParam<DrawerCase> {};

TEST_P(DeckDrawerMark, TheDeckInPlayWearsABadgeInsideItsCard) {
  const DrawerCase& c = GetParam();
  BottleGame::Setup s{{"Ana", "Luis", "Eva"}, c.mode};
  s.language = c.locale;
  BottleGame g(s);
  g.h.Tap("Button Barajas");
  g.h.AdvanceGame(2);
  // The cards are searched for inside the drawer only.
  engine::Object& grid = *g.h.Find("Panel Barajas");
  int badges = 0;
  for (const char* card : {"Modo atrevido", "Modo divertido", "Modo caliente", "Modo sexuales", "Modo suaves",
                           "Modo picantes", "Modo locos", "Modo mix"}) {
    engine::Object* cell = Within(grid, card);
    ASSERT_TRUE(cell) << card;
    engine::Object* badge = Within(*cell, "Ahora");
    // A card without a badge is no error in itself; the count after the loop settles whether one
    // is missing.
    if (!badge) continue;
    ++badges;
    EXPECT_EQ(std::string(card), c.marked);
    EXPECT_TRUE(badge->ActiveInHierarchy());
    EXPECT_EQ(Within(*badge, "Text")->Get<engine::Label>()->text, c.badge);
    engine::Vec2 b[4], k[4];
    badge->WorldCorners(b);
    cell->WorldCorners(k);
    // All four corners of the badge must lie within the card. The min and max make the limits
    // independent of which of the two opposite corners is on the left or lower down.
    for (engine::Vec2 corner : b) {
      EXPECT_GE(corner.x, std::min(k[0].x, k[2].x));
      EXPECT_LE(corner.x, std::max(k[0].x, k[2].x));
      EXPECT_GE(corner.y, std::min(k[0].y, k[2].y));
      EXPECT_LE(corner.y, std::max(k[0].y, k[2].y));
    }
    auto [iconLow, iconHigh] = Span(*Within(*cell, "Icon"));
    // The top of the icon may touch the bottom of the badge but not pass it, so the badge sits
    // wholly above the icon.
    EXPECT_LE(iconHigh, Span(*badge).first) << "the badge covers no part of the deck's icon";
  }
  // The name check in the loop rejects a badge on a wrong card, and this count rejects a missing
  // one. For the players' own deck marked is empty, so a badge on any card fails both.
  EXPECT_EQ(badges, std::string(c.marked).empty() ? 0 : 1);
  EXPECT_TRUE(g.h.SaveScreenshot(std::string("game-decks-") + c.locale + "-" + std::to_string(c.mode) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckDrawerMark,
                         ::testing::Values(DrawerCase{"en_US", mode::Caliente, "Modo caliente", "Now playing"},
                                           DrawerCase{"de_DE", mode::Mix, "Modo mix", "Läuft gerade"},
                                           DrawerCase{"ru_RU", mode::Locos, "Modo locos", "Сейчас в игре"},
                                           DrawerCase{"fr_FR", mode::Divertido, "Modo divertido", "En cours"},
                                           DrawerCase{"en_US", mode::Anadir, "", ""}));
