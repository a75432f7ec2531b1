#include "engine/ui/SharedTextSize.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace engine {

// Measured in canvas units (one pixel per unit): the fit is a property of the layout, not of the screen.
// Never destroyed: closing its fonts after the program has shut SDL_ttf down would crash at exit.
Fonts& MeasuringFonts() {
  static Fonts* fonts = new Fonts;
  return *fonts;
}

namespace {

std::string Signature(const std::vector<Label*>& labels) {
  std::string s;
  for (const Label* l : labels) {
    Vec2 size = l->GetObject().Size();
    s += l->text + '\x1f' + std::to_string(static_cast<int>(size.x)) + 'x' + std::to_string(static_cast<int>(size.y)) +
         '\x1e';
  }
  return s;
}

}  // namespace

void SharedTextSize::LateUpdate() {
  if (given_.size() != labels.size()) {
    given_.clear();
    for (const Label* l : labels) given_.push_back(l->style.size);
    seen_.clear();
  }
  std::string now = Signature(labels);
  if (now == seen_) return;
  seen_ = std::move(now);
  float shared = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Label& l = *labels[i];
    if (l.text.empty()) continue;
    TextStyle style = l.style;
    style.size = given_[i];
    style = ShownStyle(style);  // measured as drawn, larger text included
    Vec2 box = l.GetObject().Size();
    TextLines lines = LayoutText(MeasuringFonts(), l.text, style, 1.0f, static_cast<int>(box.x - 2 * l.padding),
                                 static_cast<int>(box.y - 2 * l.padding));
    float fits = std::min(style.size, static_cast<float>(lines.pixelSize));
    shared = shared == 0 ? fits : std::min(shared, fits);
  }
  // Sizes are kept as given, before the text scale that drawing applies.
  float scale = Theme::Current().textScale;
  for (std::size_t i = 0; i < labels.size(); ++i)
    labels[i]->style.size = shared > 0 ? std::min(given_[i], shared / scale) : given_[i];
}

}  // namespace engine
