#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"
#include "game-ui/TraductorMult.h"
#include "tests/support/Harness.h"

// Shows every object of the loaded scene and checks that each translated label fits its box in all
// eight languages at no less than 80 % of its font size, measured as it is drawn (larger text included).
// Subtrees named in `skip` check their own texts.
inline void ExpectEveryTextFits(Harness& h, const std::set<std::string>& skip = {}) {
  std::function<void(engine::Object&)> show = [&](engine::Object& o) {
    o.SetActive(true);
    for (auto& child : o.Children()) show(*child);
  };
  show(h.Scene().Root());
  h.Frames(2);  // layouts place their children
  std::vector<TraductorMult*> labels;
  std::function<void(engine::Object&)> collect = [&](engine::Object& o) {
    if (skip.count(o.name)) return;
    if (auto* t = o.Get<TraductorMult>()) labels.push_back(t);
    for (auto& child : o.Children()) collect(*child);
  };
  collect(h.Scene().Root());
  ASSERT_FALSE(labels.empty());
  engine::Fonts fonts;
  for (TraductorMult* t : labels) {
    engine::Label& label = *t->TextGeneral;
    engine::Vec2 size = label.GetObject().Size();
    int w = static_cast<int>(size.x - 2 * label.padding), hgt = static_cast<int>(size.y - 2 * label.padding);
    for (const std::string* text : t->Texts()) {
      EXPECT_FALSE(text->empty()) << label.GetObject().name;
      auto lines = engine::LayoutText(fonts, *text, engine::ShownStyle(label.style), 1.0f, w, hgt);
      EXPECT_TRUE(lines.fits) << "\"" << *text << "\" does not fit \"" << label.GetObject().name << "\" (" << w << " x "
                              << hgt << ")";
      // Shrinking is the safety net, not the design: a text that needs much of it reads as cramped.
      EXPECT_GE(lines.pixelSize, label.style.size * 0.8f) << "\"" << *text << "\" is squeezed into \""
                                                          << label.GetObject().name << "\"";
    }
  }
}
