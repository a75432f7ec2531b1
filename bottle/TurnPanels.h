#pragma once

#include <vector>

namespace engine {
class Animation;
class Animator;
class Button;
class Label;
class Object;
class Panel;
}  // namespace engine

// The panels of a turn: the choice with its countdown, the truth and the dare with their judgement
// buttons, the penalty of nameless play, the time-up message, the floating points and the emoji bursts.
struct TurnPanels {
  engine::Object* choice = nullptr;
  engine::Panel* choiceCard = nullptr;
  engine::Label* choiceName = nullptr;
  engine::Object* truthButton = nullptr;
  engine::Object* dareButton = nullptr;
  engine::Object* countdown = nullptr;
  engine::Label* countdownNumber = nullptr;
  engine::Animation* countdownWarning = nullptr;

  struct Task {
    engine::Object* panel = nullptr;
    engine::Label* text = nullptr;
    engine::Label* name = nullptr;
    engine::Object* repeat = nullptr;
    engine::Button* done = nullptr;
    engine::Button* notDone = nullptr;
    engine::Object* plusBadge = nullptr;
    engine::Object* minusBadge = nullptr;
  } truth, dare;

  engine::Object* losePanel = nullptr;
  engine::Button* loseOk = nullptr;
  engine::Object* message = nullptr;
  engine::Animator* messageAnimator = nullptr;
  engine::Label* plus = nullptr;
  engine::Animation* plusAnim = nullptr;
  engine::Label* minus = nullptr;
  engine::Animation* minusAnim = nullptr;
  std::vector<engine::Object*> emoji;
};

TurnPanels BuildTurnPanels(engine::Object& root);
