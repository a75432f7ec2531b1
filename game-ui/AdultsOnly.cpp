/*
 * Holds back the opening of a deck until the players have confirmed their age once. Then either
 * runs the opening action at once or keeps it in pending_ and shows the panel; Yes stores the
 * answer and runs the kept action, Back drops it. BuildAdultsOnlyPanel makes the panel and wires
 * its two buttons and the back key to the same methods.
 */
#include "game-ui/AdultsOnly.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"
#include "game-state/Keys.h"
#include "game-state/Modes.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/animatorPanel.h"

using namespace engine;

bool ForAdults(int modeCode) {
  return modeCode == mode::Caliente || modeCode == mode::Sexuales || modeCode == mode::Picantes || modeCode == mode::Mix;
}

bool ForAdults(std::string_view deckId) {
  return deckId == "caliente" || deckId == "sexuales" || deckId == "picantes" || deckId == "mix";
}

bool AdultsOnly::Answered() { return Prefs().GetInt(keys::mayores) == 1; }

void AdultsOnly::Then(bool forAdults, std::function<void()> open) {
  if (!forAdults || Answered()) {
    if (open) open();
    return;
  }
  // One action is kept at a time: a second call while the question is open replaces the first.
  pending_ = std::move(open);
  if (panel) panel->SetActive(true);
}

void AdultsOnly::Yes() {
  Prefs().SetInt(keys::mayores, 1);
  if (panel) panel->SetActive(false);
  // The action is moved out and pending_ cleared before it runs, so an action that calls Then
  // again does not have its new pending_ wiped.
  auto open = std::move(pending_);
  pending_ = nullptr;
  if (open) open();
}

void AdultsOnly::Back() {
  pending_ = nullptr;
  // The closing animation is used where the panel has an animatorPanel; otherwise the panel is
  // hidden directly.
  if (auto* closer = panel ? panel->Get<animatorPanel>() : nullptr) closer->BackAnimation();
  else if (panel) panel->SetActive(false);
}

AdultsOnly& BuildAdultsOnlyPanel(Object& parent, SoundClick* click) {
  const Theme& t = Theme::Current();
  Modal modal = MakeModal(parent, "Panel Mayores", {600, 770});
  auto& gate = modal.root.Add<AdultsOnly>();
  gate.panel = &modal.root;
  CloseOnBack(modal.root, [&gate] { gate.Back(); });
  Image& badge = ModalIcon(modal.card, "icons/adults.svg", 110, 130);
  badge.color = t.primary;
  ModalTitle(modal.card, "adults.title", 226);
  ModalBody(modal.card, "adults.text", 272, 170);
  // Measured from the card's bottom edge: this button spans 186 to 286 and the next 56 to 156. The
  // body ends 442 below the top of a 770 card, at 328, which leaves 42 above this button.
  Button& yes = MakeTextButton(modal.card, "Si Mayores", RectLayout::At({0.5f, 0}, {540, 100}, {0, 236}), "adults.yes",
                               ButtonStyle::Primary);
  Button& back = MakeTextButton(modal.card, "Volver Mayores", RectLayout::At({0.5f, 0}, {540, 100}, {0, 106}), "adults.back",
                                ButtonStyle::Secondary);
  back.GetObject().Add<MainControl>();
  OnTap(yes, click, [&gate] { gate.Yes(); });
  OnTap(back, click, [&gate] { gate.Back(); });
  return gate;
}
