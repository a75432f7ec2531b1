#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Button;
class Image;
class InputField;
class Label;
class Panel;

enum class ButtonStyle { Primary, Secondary, Success, Danger, Gold, Ghost };

// Small builders for the controls every scene uses, in the current theme's look.
Panel& MakePanel(Object& parent, std::string name, const RectLayout& layout, Color color, float radius);
// A rounded card with a soft shadow and a faint border.
Panel& MakeCard(Object& parent, std::string name, const RectLayout& layout);
Label& MakeLabel(Object& parent, std::string name, const RectLayout& layout, std::string text, float size,
                 Color color, bool bold = false, HAlign align = HAlign::Center);
// A pill-shaped button with a label child named "Text".
Button& MakeButton(Object& parent, std::string name, const RectLayout& layout, std::string text,
                   ButtonStyle style = ButtonStyle::Primary);
// A round button showing an icon from the art folder ("icons/spin.svg").
Button& MakeIconButton(Object& parent, std::string name, const RectLayout& layout, const std::string& icon,
                       ButtonStyle style = ButtonStyle::Secondary);
Image& MakeImage(Object& parent, std::string name, const RectLayout& layout, const std::string& asset);
InputField& MakeInput(Object& parent, std::string name, const RectLayout& layout, std::string placeholder,
                      int maxLength);
// A full-canvas dark veil that takes every tap, for modal panels.
Panel& MakeVeil(Object& parent, std::string name, float alpha = 0.72f);

// The label child of a button made by MakeButton, or null.
Label* ButtonText(Object& button);

}  // namespace engine
