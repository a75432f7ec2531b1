#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "game-state/ClockSpeed.h"

namespace engine {
class Button;
class Image;
class Label;
struct Picture;
struct Sprite;
}  // namespace engine

class SoundClick;
class animatorPanel;

// Small builders shared by the menu's screens and panels.

// Animations run on game time, which the menu's clock runs four times faster than real time; looks are
// designed in real seconds.
constexpr float GameSeconds(float realSeconds) { return realSeconds * ClockSpeed::kGameSpeed; }

// A label whose text follows the device language (a key of content/labels).
engine::Label& MakeCaption(engine::Object& parent, std::string name, const engine::RectLayout& layout,
                           const std::string& key, float size, engine::Color color, bool bold = false,
                           engine::HAlign align = engine::HAlign::Center);
// A pill button whose caption follows the device language.
engine::Button& MakeTextButton(engine::Object& parent, std::string name, const engine::RectLayout& layout,
                               const std::string& key, engine::ButtonStyle style = engine::ButtonStyle::Primary);
// A tap clicks, then does what it is for.
void OnTap(engine::Button& button, SoundClick* click, std::function<void()> action);
// A control that can be tapped only while usable; null is left alone.
void SetUsable(engine::Button* button, bool usable);
// A picture of the game's art, or null when it cannot be read.
std::shared_ptr<engine::Sprite> LoadArt(engine::Object& anywhere, const std::string& asset);
// The same art as pixels, a drawing drawn at the given size (within the drawings' cost bound); null when
// it cannot be read or drawn.
std::shared_ptr<engine::Picture> LoadArtPicture(engine::Object& anywhere, const std::string& asset, int width, int height);

// A modal panel: a veil over the whole screen and a card on it, hidden at first. It pops open each time
// it is shown; `closer.BackAnimation()` fades it out and hides it.
struct Modal {
  engine::Object& root;
  engine::Object& card;
  animatorPanel& closer;
};
Modal MakeModal(engine::Object& parent, std::string name, engine::Vec2 cardSize, float cardY = 0.5f);
// The parts of a question card, placed from the card's top edge: a picture, a title, a text.
engine::Image& ModalIcon(engine::Object& card, const std::string& asset, float fromTop, float size);
engine::Label& ModalTitle(engine::Object& card, const std::string& key, float fromTop, float width = 520);
engine::Label& ModalBody(engine::Object& card, const std::string& key, float fromTop, float height, float width = 500);
