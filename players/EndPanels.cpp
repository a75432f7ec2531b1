/*
 * Builds the two end panels of a bottle game and returns pointers to the parts that a caller fills
 * or wires. The variable content is laid out up front: a hidden standings list for each player
 * count from 2 to 15, and a hidden label for each prize line read from the content. Showing a
 * result is then mostly a matter of switching objects on, through the finRinstante and RewardWnier
 * components that receive these lists. The buttons are returned without actions. PassCount works
 * by itself and refreshes its label from PassControl on each late update.
 */
#include "players/EndPanels.h"

#include "bottle/GameWidgets.h"
#include "game-ui/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "players/PrizeTexts.h"
#include "bottle/PassControl.h"
#include "game-ui/TraductorMult.h"
#include "players/RewardWnier.h"
#include "players/finRinstante.h"
#include "players/winerdata.h"
#include "game-state/ResourceDir.h"

using namespace engine;

namespace {

// Row divides this height among its rows and the table object takes it as its own height, so both
// have to keep using the same value.
constexpr float kStandingsHeight = 500;

// Builds one row for a list of n, sized so that the whole list fits. With n = 2, 500 / 2 - 6 gives
// 244 and the cap of 64 applies. With n = 15 a row is about 27.3 high, and fifteen rows with
// fourteen gaps of 6 take about 494 of the 500. The index i counts from zero, the shown rank from
// one.
winerdata& Row(Object& list, int n, int i) {
  const Theme& t = Theme::Current();
  float h = std::min(64.0f, kStandingsHeight / n - 6);
  Object& row = list.AddChild("Row " + std::to_string(i + 1), RectLayout::At({0.5f, 0.5f}, {580, h}));
  Panel& bg = row.Add<Panel>();
  bg.color = i == 0 ? t.gold.WithAlpha(0.22f) : Color{1, 1, 1, 0.06f};
  bg.cornerRadius = h / 2;
  float text = std::min(30.0f, h * 0.55f);
  MakeLabel(row, "Rank", {{0, 0}, {0, 1}, {12, 0}, {66, 0}, {0.5f, 0.5f}}, std::to_string(i + 1), text, t.textMuted, true)
      .style.wrap = false;
  auto& data = row.Add<winerdata>();
  data.uitext = &MakeLabel(row, "Name", RectLayout::Inset(72, 0, 170, 0), "", text, t.text, true, HAlign::Left);
  data.uitext->style.wrap = false;
  data.uiPuntos = &MakeLabel(row, "Points", {{1, 0}, {1, 1}, {-168, 0}, {-64, 0}, {0.5f, 0.5f}}, "", text, t.gold, true,
                             HAlign::Right);
  data.uiPuntos->style.wrap = false;
  float icon = std::min(48.0f, h - 6);
  // Crown and star share one square, 6 to the right of the points, so only one of them can be
  // shown at a time. Both start off. In a list of 15 the square shrinks to about 21.
  data.emojiWin = &MakeImage(row, "Win", {{1, 0.5f}, {1, 0.5f}, {-58, -icon / 2}, {-58 + icon, icon / 2}, {0.5f, 0.5f}},
                             "icons/crown.svg").GetObject();
  data.emojiWin->Get<Image>()->color = t.gold;
  data.emojiLose = &MakeImage(row, "Lose", {{1, 0.5f}, {1, 0.5f}, {-58, -icon / 2}, {-58 + icon, icon / 2}, {0.5f, 0.5f}},
                              "icons/star_empty.svg").GetObject();
  data.emojiLose->Get<Image>()->color = t.textMuted;
  data.emojiWin->SetActive(false);
  data.emojiLose->SetActive(false);
  return data;
}

// The index `which` is 0 for the card with names and 1 for the plain one. Each button spans half
// the card, 36 from the outer edge and 12 from the middle, which leaves 24 between them.
void Buttons(Object& card, EndPanels& out, int which) {
  out.playAgain[which] = &MakeTextButton(card, "Button Otra", {{0, 0}, {0.5f, 0}, {36, 44}, {-12, 144}, {0.5f, 0.5f}},
                                     "game.play_again", ButtonStyle::Gold);
  out.toMenu[which] = &MakeTextButton(card, "Button Menu", {{0.5f, 0}, {1, 0}, {12, 44}, {-36, 144}, {0.5f, 0.5f}}, "game.menu",
                                  ButtonStyle::Secondary);
}

void Prizes(Object& box, RewardWnier& reward) {
  const Theme& t = Theme::Current();
  GameLanguage lang = ContentLanguage(CurrentLanguage(*box.GetScene().GetEngine().GetPlatform().device));
  PrizeTable table = LoadPrizes(ResourceDir() + "/content", lang);
  // The order has to match kPrizeDecks: the loop pairs deck name and list by index alone, so a
  // swap would file prizes under another deck.
  std::vector<Object*>* lists[] = {&reward.textAtrevido, &reward.textDivertido, &reward.textCaliente, &reward.textSexuales,
                                   &reward.textSuaves,   &reward.textPicantes,  &reward.textLocos};
  for (std::size_t d = 0; d < std::size(kPrizeDecks); ++d)
    for (const std::string& line : table[kPrizeDecks[d]]) {
      Prompt prize = ReadPrompt(line);
      // The insets are those behind PrizeText::kBox, so the text gets 680 - 2 * 56 = 568 by 190 -
      // 8 - 56 = 126. Changing them only here would part the panel from the size the content check
      // fits against.
      Label& l = MakeLabel(box, std::string("Premio ") + kPrizeDecks[d],
                           RectLayout::Inset(PrizeText::kTextSide, PrizeText::kTextBottom, PrizeText::kTextSide,
                                             PrizeText::kTextTop),
                           prize.text, t.textLarge, t.text, PrizeText::kBold);
      // Tags are keyed by the label's object, the same pointer that goes into the list, so a prize
      // drawn from a list can be matched to its tags.
      reward.tags[&l.GetObject()] = prize.tags;
      // This replaces the whole style, so the colour has to be set after it.
      l.style = PrizeText::Style();
      l.style.color = t.text;
      l.GetObject().SetActive(false);
      lists[d]->push_back(&l.GetObject());
    }
}

// How many prompts were passed in the game, beside the standings' title.
class PassCount : public Behaviour {
 public:
  Label* label = nullptr;
  std::string word;
  void LateUpdate() override {
    // Looked up by name each time rather than kept, so the label also works when there is no such
    // object and then shows 0.
    Object* holder = Find(kPassControlObject);
    PassControl* pass = holder ? holder->Get<PassControl>() : nullptr;
    if (label) label->text = word + ": " + std::to_string(pass ? pass->passes : 0);
  }
};

void PassTally(Object& card) {
  const Theme& t = Theme::Current();
  // The centre lies 105 from the right edge and 505 down: the pill ends 30 from the edge and sits
  // midway in the title's band of 480 to 530.
  Panel& pill = MakePanel(card, "Pases", RectLayout::At({1, 1}, {150, 40}, {-30 - 75, -505}), {1, 1, 1, 0.08f}, 20);
  Label& label = MakeLabel(pill.GetObject(), "Texto", RectLayout::Fill(4), "", t.textSmall, t.textMuted, false);
  label.style.wrap = false;
  // The component is added first because Translated needs it. The word is fetched once; only the
  // number changes later.
  auto& count = pill.GetObject().Add<PassCount>();
  count.label = &label;
  count.word = Translated(count, "game.passes");
}

}  // namespace

TextStyle PrizeText::Style() {
  TextStyle s;
  s.size = Theme::Current().textLarge;
  s.minSize = kMinSize;
  s.bold = kBold;
  return s;
}

EndPanels BuildEndPanels(Object& root, Object& controller) {
  const Theme& t = Theme::Current();
  EndPanels out;
  Panel* card = nullptr;
  out.withNames = &ModalCard(root, "Panel Fin Con Nombres", PrizeText::kCard, &card);
  Object& c = card->GetObject();

  MakeImage(c, "Crown", RectLayout::At({0.5f, 1}, {120, 110}, {0, -65}), "icons/crown.svg").color = t.gold;
  out.winnerTitle = &MakeCaption(c, "Titulo Ganador", RectLayout::TopBand(30, 118, 180),
                               "game.winner_title", t.textTitle, t.gold, true);
  out.winnerName = &MakeLabel(c, "Nombre Ganador", RectLayout::TopBand(30, 182, 262), "", t.textHero,
                              t.text, true);
  out.winnerName->style.wrap = false;
  out.winnerName->style.outline = 2;
  AddPulse(out.winnerName->GetObject(), 0.05f);

  // The PrizeText constants are negative offsets from the card's top, while TopBand takes positive
  // distances, hence the signs: the box runs from 280 to 470.
  Panel& prizeBox = MakePanel(c, "Premio", RectLayout::TopBand(PrizeText::kBoxSide, -PrizeText::kBoxTop, -PrizeText::kBoxBottom),
                              t.primaryDeep.WithAlpha(0.5f), t.radius);
  prizeBox.topColor = t.primary.WithAlpha(0.45f);
  prizeBox.borderWidth = 2;
  prizeBox.borderColor = t.gold.WithAlpha(0.6f);
  MakeCaption(prizeBox.GetObject(), "Titulo", RectLayout::TopBand(20, 8, 52), "game.prize_title",
            t.textBody, t.gold, true);
  auto& reward = prizeBox.GetObject().Add<RewardWnier>();
  out.prizes = &reward;
  Prizes(prizeBox.GetObject(), reward);

  MakeCaption(c, "Titulo Tabla", RectLayout::TopBand(30, 480, 530), "game.standings", t.textLarge, t.textMuted, true);
  PassTally(c);
  Object& table = c.AddChild("Tabla", {{0, 1}, {1, 1}, {30, -540 - kStandingsHeight}, {-30, -540}, {0.5f, 0.5f}});
  auto& standings = controller.Add<finRinstante>();
  out.standings = &standings;
  // The player count itself is the index into players and objP, so the loop leaves indexes 0 and 1
  // untouched. Rows are added from first place to last.
  for (int n = 2; n <= 15; ++n) {
    Object& list = table.AddChild("objP" + std::to_string(n), RectLayout::Fill());
    auto& column = list.Add<ColumnLayout>();
    column.spacing = 6;
    for (int i = 0; i < n; ++i) standings.players[n].push_back(&Row(list, n, i));
    list.SetActive(false);
    standings.objP[n] = &list;
  }
  // Mind the names: winerTitulo receives the label for the winner's name, and winerEncabezado the
  // heading above it.
  standings.winerTitulo = out.winnerName;
  standings.winerEncabezado = out.winnerTitle;
  Buttons(c, out, 0);

  // The emitter hangs on the panel's root rather than on the card, and its 720 width reaches past
  // both sides of the 680 card.
  Object& confetti = out.withNames->AddChild("Confeti", RectLayout::At({0.5f, 1}, {10, 10}, {0, 20}));
  out.confetti = &confetti.Add<ParticleEffect>();
  out.confetti->burst = 140;
  out.confetti->angle = {240, 300};
  out.confetti->speed = {100, 500};
  out.confetti->emitArea = {720, 20};
  out.confetti->gravity = -260;
  out.confetti->lifetime = {8, 14};
  out.confetti->colors.push_back(Theme::Current().primary);

  // From here `card` points to the second panel's card, while `c` still refers to the first.
  out.withoutNames = &ModalCard(root, "Panel Fin Sin Nombres", {620, 640}, &card);
  Object& s = card->GetObject();
  MakeImage(s, "Icon", RectLayout::At({0.5f, 1}, {140, 140}, {0, -100}), "icons/trophy.svg").color = t.gold;
  MakeCaption(s, "Title", RectLayout::TopBand(30, 176, 250), "game.game_over", t.textTitle, t.text, true);
  MakeCaption(s, "Text", RectLayout::Inset(40, 170, 40, 260), "game.game_over_text", t.textLarge,
            t.textMuted, false);
  Buttons(s, out, 1);
  return out;
}
