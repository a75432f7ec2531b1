#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Animation;
class Animator;
class Button;
class Label;
class Object;
class Panel;
}  // namespace engine

// The drawn truth or dare as its panel shows it: the card, the framed box in it (from the card's middle),
// the text's box inside the frame and the text's look. The content check fits every entry with these.
struct TurnText {
  static constexpr engine::Vec2 kCard{650, 820};
  static constexpr float kFrameSide = 36, kFrameBottom = -166, kFrameTop = 140;
  static constexpr float kInset = 26;  // between the frame and the text
  static constexpr engine::Vec2 kBox{kCard.x - 2 * (kFrameSide + kInset), kFrameTop - kFrameBottom - 2 * kInset};
  static constexpr float kSize = 40, kMinSize = 24, kLineSpacing = 1.2f;
  static constexpr bool kBold = true;
  static engine::TextStyle Style();
};

// The forfeit on the lose card, under its heading. The content check fits every forfeit with these.
struct ForfeitText {
  static constexpr engine::Vec2 kCard{620, 700};
  static constexpr float kSide = 40, kBottom = 170, kTop = 322;  // from the card's edges
  static constexpr engine::Vec2 kBox{kCard.x - 2 * kSide, kCard.y - kBottom - kTop};
  static constexpr float kSize = 36, kMinSize = 22, kLineSpacing = 1.15f;
  static engine::TextStyle Style();
};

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
    engine::Button* pass = nullptr;        // a new one of the same kind, once a turn
    engine::Object* judgeHint = nullptr;
    // The countdown of a timed dare, in the judge hint's place (the dare panel only).
    engine::Object* timer = nullptr;
    engine::Object* timerStart = nullptr;
    engine::Label* timerClock = nullptr;
  } truth, dare;

  engine::Object* losePanel = nullptr;
  engine::Button* loseOk = nullptr;
  engine::Label* loseText = nullptr;       // "the group picks": when there is no forfeit
  engine::Label* loseHeading = nullptr;    // over the forfeit
  engine::Label* loseForfeit = nullptr;
  engine::Object* message = nullptr;
  engine::Animator* messageAnimator = nullptr;
  engine::Label* plus = nullptr;
  engine::Animation* plusAnim = nullptr;
  engine::Label* minus = nullptr;
  engine::Animation* minusAnim = nullptr;
  std::vector<engine::Object*> emoji;
};

TurnPanels BuildTurnPanels(engine::Object& root);
