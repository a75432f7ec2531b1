#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Fonts;
class Label;

// Fonts for measuring texts in canvas units (one pixel per unit), shared by whatever sizes boxes to texts.
Fonts& MeasuringFonts();

// Labels that read as one set (the seats round a table, the rows of a list) share one font size: the
// largest at which every one of their texts fits its box, never above the size they were given. Sizes
// are worked out again whenever a text or a box changes.
class SharedTextSize : public Behaviour {
 public:
  std::vector<Label*> labels;

  void LateUpdate() override;

 private:
  std::vector<float> given_;
  std::string seen_;
};

}  // namespace engine
