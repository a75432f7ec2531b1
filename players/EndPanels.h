#pragma once

namespace engine {
class Button;
class Label;
class Object;
class ParticleEffect;
}  // namespace engine

class finRinstante;
class RewardWnier;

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
