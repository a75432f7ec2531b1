/*
 * Builds the modal question shown before a game is left: icon, title, a body text chosen by the
 * stored play mode, and two buttons side by side. The stay button runs the panel's closing
 * animation, while the quit button hands control to the caller's leave callback, which alone
 * decides what leaving does.
 */
#include "bottle/LeavePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/MainControl.h"
#include "game-state/Keys.h"
#include "game-ui/BackKey.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/animatorPanel.h"

engine::Object& BuildLeavePanel(engine::Object& root, std::function<void()> leave) {
  using engine::ButtonStyle;
  using engine::RectLayout;
  Modal modal = MakeModal(root, "Panel Abandonar", {600, 490});
  ModalIcon(modal.card, "emoji/shock.svg", 110, 140);
  ModalTitle(modal.card, "leave.title", 228);
  // Nameless play keeps no points: its question has none to warn about.
  bool named = root.GetScene().GetEngine().Prefs().GetInt(keys::conName) == 1;
  ModalBody(modal.card, named ? "leave.text" : "leave.textNameless", 268, 80);
  // The two offsets lie 270 apart and each button is 250 wide, which leaves a gap of 20 between
  // them.
  engine::Button& stay = MakeTextButton(modal.card, "Seguir Jugando", RectLayout::At({0.5f, 0}, {250, 96}, {-135, 72}),
                                        "leave.stay", ButtonStyle::Primary);
  stay.GetObject().Add<engine::MainControl>();
  engine::Button& quit = MakeTextButton(modal.card, "Abandonar", RectLayout::At({0.5f, 0}, {250, 96}, {135, 72}),
                                        "leave.quit", ButtonStyle::Danger);
  animatorPanel* closer = &modal.closer;
  stay.AddListener([closer] { closer->BackAnimation(); });
  quit.AddListener(std::move(leave));
  CloseOnBack(modal);  // a second back is "keep playing"
  return modal.root;
}
