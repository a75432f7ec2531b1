/*
 * Builds the two rules cards of the game and hands them to the tutoDat that chooses between them.
 * BuildRulesPanels calls RulesCard once per play style, and RulesCard calls RuleRow once per rule
 * and gathers the returned labels, so that their text sizes can be matched. The two cards differ
 * in their rules, style name and accent colour.
 */
#include "menu/RulesPanels.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SharedTextSize.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/animatorPanel.h"
#include "menu/tutoDat.h"

using namespace engine;

namespace {

struct Rule {
  const char* icon;
  const char* key;
};

constexpr float kRowHeight = 112;

// Builds one row and returns its label for the shared text size. Rows are numbered from 1 in their
// names but placed from index 0.
Label& RuleRow(Object& card, const Rule& rule, int index, Color accent) {
  const Theme& t = Theme::Current();
  // Distance from the card's top to the row's centre: 324, 436, 548 and 660 for four rows. The
  // last ends at 710 and the button below starts at 860 - 124 = 736, so a fifth row would run into
  // it.
  float fromTop = 324 + kRowHeight * static_cast<float>(index);
  Panel& row = MakePanel(card, "Regla " + std::to_string(index + 1),
                         RectLayout::At({0.5f, 1}, {560, kRowHeight - 12}, {0, -fromTop}), {1, 1, 1, 0.06f}, t.radius);
  Panel& disc = MakePanel(row.GetObject(), "Disco", RectLayout::At({0, 0.5f}, {68, 68}, {50, 0}), accent, 34);
  disc.topColor = Color::Lerp(accent, Color::Hex(0xFFFFFF), 0.3f);
  MakeImage(disc.GetObject(), "Icono", RectLayout::Fill(14), rule.icon).color = t.text;
  // Starts 16 past the disc, which spans 16 to 84, and leaves 560 - 100 - 18 = 442 for the text.
  RectLayout textBox{{0, 0}, {1, 1}, {100, 6}, {-18, -6}, {0.5f, 0.5f}};
  Label& text = MakeCaption(row.GetObject(), "Texto", textBox, rule.key, 25, t.text, false, HAlign::Left);
  text.style.minSize = 17;
  return text;
}

Object& RulesCard(Object& parent, const std::string& name, const std::string& styleKey, const std::vector<Rule>& rules,
                  Color accent) {
  const Theme& t = Theme::Current();
  Modal modal = MakeModal(parent, name, {640, 860});
  Image& icon = MakeImage(modal.card, "Icono Reglas", RectLayout::At({0.5f, 1}, {96, 96}, {0, -86}), "icons/rules.svg");
  icon.color = t.gold;
  Label& title = MakeCaption(modal.card, "Titulo", RectLayout::At({0.5f, 1}, {540, 64}, {0, -176}), "rules.title",
                             t.textTitle, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  Panel& pill = MakePanel(modal.card, "Estilo", RectLayout::At({0.5f, 1}, {300, 48}, {0, -232}), accent, 24);
  Label& style = MakeCaption(pill.GetObject(), "Text", RectLayout::Fill(6), styleKey, 24, t.InkOn(accent), true);
  style.style.wrap = false;
  // The rows share one size, so that a longer rule does not set its row apart.
  auto& rows = modal.card.Add<SharedTextSize>();
  for (std::size_t i = 0; i < rules.size(); ++i)
    rows.labels.push_back(&RuleRow(modal.card, rules[i], static_cast<int>(i), accent));

  // The handlers capture this reference and not `modal`, a local that is gone when the function
  // returns while the buttons live on.
  animatorPanel& closer = modal.closer;
  Button& ok = MakeTextButton(modal.card, name + " Entendido", RectLayout::At({0.5f, 0}, {380, 96}, {0, 76}), "rules.ok",
                              ButtonStyle::Success);
  ok.GetObject().Add<MainControl>();
  ok.AddListener([&closer] { closer.BackAnimation(); });
  Button& close = MakeIconButton(modal.card, name + " Cerrar", RectLayout::At({1, 1}, {76, 76}, {-20, -20}),
                                 "icons/close.svg", ButtonStyle::Secondary);
  close.AddListener([&closer] { closer.BackAnimation(); });
  CloseOnBack(modal);
  return modal.root;
}

}  // namespace

// The cards hang from the same object as the tutoDat, so when it hides its object both cards go
// with it.
Object& BuildRulesPanels(Object& parent) {
  const Theme& t = Theme::Current();
  Object& holder = parent.AddChild("Reglas", RectLayout::Fill());
  auto& tutorial = holder.Add<tutoDat>();
  tutorial.reglaS = &RulesCard(holder, "Reglas Sin Nombres", "rules.withoutNames",
                               {{"icons/spin.svg", "rules.s1"},
                                {"icons/truth.svg", "rules.s2"},
                                {"icons/lose.svg", "rules.s3"},
                                {"icons/heart.svg", "rules.s4"}},
                               t.accent);
  tutorial.reglaC = &RulesCard(holder, "Reglas Con Nombres", "rules.withNames",
                               {{"icons/players.svg", "rules.c1"},
                                {"icons/dare.svg", "rules.c2"},
                                {"icons/check.svg", "rules.c3"},
                                {"icons/trophy.svg", "rules.c4"}},
                               t.primary);
  return holder;
}
