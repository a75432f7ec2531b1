#pragma once

#include <string>
#include <vector>

#include "tests/support/Harness.h"

// What the screen walker measures on the frame a screen draws: each text against the pixels behind it,
// each text inside its box, and controls clear of each other.
struct ScreenFindings {
  std::vector<std::string> breaches;  // each names the screen, the text and what is wrong
  double worstRatio = 1000;           // the lowest contrast of any text measured
  std::string worstText;
  int texts = 0;                      // texts measured
};

// The least contrast a text may have against the pixels behind it. Large text is WCAG's: 24 px, or 18.7 px
// bold, with two canvas units a CSS pixel (the 720-unit canvas spans a phone's 360 dp).
struct ContrastNeeds {
  double body = 4.5, large = 3;
  static constexpr float kLargeSize = 48, kLargeBoldSize = 37.4f;
  static ContrastNeeds Plain() { return {4.5, 3}; }
  static ContrastNeeds HighContrast() { return {7, 7}; }
};

// Draws the scene as it is now and checks it.
ScreenFindings CheckScreen(Harness& h, const std::string& screen, const ContrastNeeds& needs);
