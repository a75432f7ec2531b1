// What DejaVu lacks comes from the emoji font, in its colours: an emoji in a name shows as itself, not as
// an empty box, and takes the room it is drawn in.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace {

struct Ink {
  int coloured = 0, any = 0;
};

// Pixels of a line drawn white: those with colour (red, green and blue apart) and those with any ink.
Ink Inked(SDL_Surface* s) {
  Ink ink;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = px + y * rgba->pitch + x * 4;
      if (p[3] < 128) continue;
      ++ink.any;
      if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60) ++ink.coloured;
    }
  SDL_FreeSurface(rgba);
  return ink;
}

}  // namespace

TEST(FallbackFont, AnEmojiIsDrawnInColourBesideTheTextAndMeasured) {
  if (!TTF_WasInit()) {
    ASSERT_EQ(TTF_Init(), 0);
  }
  engine::Fonts fonts;
  ASSERT_TRUE(fonts.HasFallback()) << "fonts-noto-color-emoji (scripts/setup.sh installs it)";
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* plain = fonts.RenderLine(true, 40, "Eva", white, 0);
  SDL_Surface* withEmoji = fonts.RenderLine(true, 40, "Eva 🎉", white, 0);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(withEmoji, nullptr);
  EXPECT_EQ(Inked(plain).coloured, 0) << "DejaVu's letters are drawn in the text's colour";
  EXPECT_GT(Inked(withEmoji).coloured, 200) << "the party popper keeps its colours";
  int emoji = fonts.Width(true, 40, "🎉");
  EXPECT_GT(emoji, 30) << "an emoji is about as wide as the line is tall";
  EXPECT_LT(emoji, 80);
  EXPECT_EQ(fonts.Width(true, 40, "Eva 🎉"), fonts.Width(true, 40, "Eva ") + emoji);
  EXPECT_EQ(withEmoji->w, fonts.Width(true, 40, "Eva 🎉"));
  SDL_FreeSurface(plain);
  SDL_FreeSurface(withEmoji);

  // Joined emoji (a family, a skin tone, a flag's variation) stay one run; an outline pass leaves their room.
  SDL_Surface* outline = fonts.RenderLine(true, 40, "👍🏽 ok", white, 2);
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->w, fonts.Width(true, 40, "👍🏽 ok") + 4);
  SDL_FreeSurface(outline);
  auto lines = engine::LayoutText(fonts, "🎉🎉🎉🎉🎉🎉🎉🎉🎉🎉", {}, 1.0f, 200, 400);
  EXPECT_GT(lines.lines.size(), 1u) << "a row of emoji wraps by their drawn width";
}
