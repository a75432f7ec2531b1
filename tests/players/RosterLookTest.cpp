#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/ScrollView.h"
#include "game-state/GameLanguage.h"
#include "game-ui/LabelTable.h"
#include "game-state/ResourceDir.h"
#include "tests/players/RosterFixture.h"

namespace {

const std::vector<std::string> kLongNames = {"Maximiliano Alejandr",
                                             "Bo",
                                             "Carmen",
                                             "Дмитрий Александров",
                                             "Eun-ji",
                                             "Fátima",
                                             "Gus",
                                             "Hiro",
                                             "Inés",
                                             "Jo",
                                             "Kai",
                                             "Lena",
                                             "Mo",
                                             "Nuria",
                                             "Óscar"};

// A picture with something to see: a warm gradient with a light disc off its centre.
std::shared_ptr<engine::Picture> Gradient(int w, int h) {
  auto p = std::make_shared<engine::Picture>();
  p->width = w;
  p->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool disc = (x - w * 0.6) * (x - w * 0.6) + (y - h * 0.4) * (y - h * 0.4) < h * h * 0.04;
      auto r = static_cast<std::uint8_t>(disc ? 255 : 120 + 135 * x / w);
      auto g = static_cast<std::uint8_t>(disc ? 240 : 40 + 120 * y / h);
      auto b = static_cast<std::uint8_t>(disc ? 200 : 150 - 100 * y / h);
      p->pixels.insert(p->pixels.end(), {r, g, b, 255});
    }
  return p;
}

// Whether a text fits a label's box at no less than 80 % of its size (or its smallest size, where the
// label may shrink to it), as the menu asks of its texts.
::testing::AssertionResult Fits(engine::Label& label, const std::string& text) {
  static engine::Fonts fonts;
  engine::Vec2 box = label.GetObject().Size();
  auto lines = engine::LayoutText(fonts, text, label.style, 1.0f, static_cast<int>(box.x - 2 * label.padding),
                                  static_cast<int>(box.y - 2 * label.padding));
  float floor = label.style.minSize > 0 ? label.style.minSize : label.style.size * 0.8f;
  if (lines.fits && lines.pixelSize >= floor) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" does not fit " << label.GetObject().name << " (" << box.x
                                       << " x " << box.y << ") at " << lines.pixelSize;
}

}  // namespace

class RosterLook : public ::testing::TestWithParam<const char*> {};

// Renders the roster empty, with three players and full, and the photo preview, for review at a glance.
TEST_P(RosterLook, EmptyWithThreePlayersAndFull) {
  std::string lang = GetParam();
  for (int players : {0, 3, 15}) {
    // The photo is a capture of the drawn frame: that run draws every frame.
    RosterFixture r({std::vector<std::string>(kLongNames.begin(), kLongNames.begin() + players), lang, players == 3});
    r.Open();
    r.Pass(playersBottle::kFirstRefresh + 0.5);
    EXPECT_TRUE(r.h.SaveScreenshot("roster-" + std::to_string(players) + "-" + lang + ".png"));
    if (players == 15) {
      r.Editor().scroll->SetValue(1);
      r.h.Frames(2);
      EXPECT_TRUE(r.h.SaveScreenshot("roster-15-scrolled-" + lang + ".png"));
    }
    if (players == 3) {
      r.h.Platform().answerGalleryAtOnce = false;
      ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(1, 0), "Foto Jugador"));
      r.Pass(itenData::kPickerDelay + 0.1);
      EXPECT_TRUE(r.h.SaveScreenshot("roster-preview-" + lang + ".png"));
      r.h.Platform().galleryAnswer.Set({true, Gradient(640, 480), "sunset.jpg"});
      r.h.Frame();
      EXPECT_TRUE(r.h.SaveScreenshot("roster-preview-picked-" + lang + ".png"));
      r.Pass(itenData::kReloadDelay + 0.1);
      EXPECT_TRUE(r.h.SaveScreenshot("roster-3-photo-" + lang + ".png"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RosterLook, ::testing::Values("en_US", "de_DE", "ru_RU"));

// The texts the roster sets while it runs, in every language, and the longest names in their rows.
TEST(RosterTexts, EveryTextShownAtRunTimeFitsItsLabel) {
  RosterFixture r({{kLongNames.begin(), kLongNames.begin() + 4}});
  r.Open();
  const auto& table = LabelTable::Shipped(ResourceDir() + "/content");
  playersBottle& e = r.Editor();
  struct Shown {
    engine::Label* label;
    std::vector<std::string> keys;
  };
  for (const Shown& s :
       {Shown{e.playHint, {"roster.hint.nameless", "roster.hint.oneMore", "roster.hint.ready", "roster.hint.full"}},
        Shown{e.previewStatus, {"roster.photo.opening", "roster.photo.unreadable", "roster.photo.notSaved"}}})
    for (const std::string& key : s.keys)
      for (const std::string& text : table.Get(key)) EXPECT_TRUE(Fits(*s.label, text)) << key;
  EXPECT_TRUE(Fits(*e.totalPlayers, "15/15"));
  EXPECT_TRUE(Fits(*e.previewTitle, kLongNames[0]));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Fits(*r.Row(i % 3, i / 3)->nameUI, kLongNames[i]));
  EXPECT_TRUE(Fits(*r.Row(0, 0)->nameUI, "WWWWWWWWWWWWWWWWWWWW")) << "the widest twenty characters";
}
