#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Button;
class Label;
class Object;
class ParticleEffect;
}  // namespace engine

class finRinstante;
class RewardWnier;

// The winner's prize as the end panel shows it: the card, the prize's box along the card's top (its
// sides and its bottom and top below the card's top edge), the text's box inside it (below the box's
// caption) and the text's look. The content check fits every prize with these.
struct PrizeText {
  static constexpr engine::Vec2 kCard{680, 1180};
  static constexpr float kBoxSide = 36, kBoxBottom = -470, kBoxTop = -280;
  static constexpr float kTextSide = 20, kTextBottom = 8, kTextTop = 56;  // inside the box; the caption is above
  static constexpr engine::Vec2 kBox{kCard.x - 2 * (kBoxSide + kTextSide), kBoxTop - kBoxBottom - kTextBottom - kTextTop};
  static constexpr float kMinSize = 20;
  static constexpr bool kBold = true;
  static engine::TextStyle Style();  // in the theme's large text size
};

// The two end panels of a bottle game: with names, the standings (a panel for every player count), the
// winner and a prize; without names, a plain one.
struct EndPanels {
  engine::Object* withNames = nullptr;
  engine::Object* withoutNames = nullptr;
  finRinstante* standings = nullptr;
  RewardWnier* prizes = nullptr;
  engine::Label* winnerTitle = nullptr;  // "Winner!": opens the winner sentence
  engine::Label* winnerName = nullptr;
  engine::ParticleEffect* confetti = nullptr;
  engine::Button* playAgain[2] = {nullptr, nullptr};
  engine::Button* toMenu[2] = {nullptr, nullptr};
};

EndPanels BuildEndPanels(engine::Object& root, engine::Object& controller);
