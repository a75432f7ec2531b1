#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// What a picture's own header says it is, read before anything is decoded: the kind, told by content
// alone, and the size in pixels it would decode to. A decoder is only ever handed bytes of a kind it was
// chosen for, and only once the size it is about to allocate for is known to be acceptable.
struct DeclaredPicture {
  enum class Kind { Unknown, Png, Jpeg, Svg };
  Kind kind = Kind::Unknown;
  int width = 0, height = 0;  // 0 when the header does not say, or says something we do not take

  bool Sized() const { return width > 0 && height > 0; }
};

DeclaredPicture Declared(const std::uint8_t* bytes, std::size_t size);

// What a drawing may cost before it is handed to the decoder, whose time grows with its shapes whatever
// size it declares: the game's own drawings are under 25 KB and 200 elements.
inline constexpr std::size_t kMostSvgBytes = 512 * 1024;
inline constexpr std::size_t kMostSvgElements = 5000;
// Whether a drawing is within both; counting its elements reads each byte once.
bool SvgWithinCost(const std::uint8_t* bytes, std::size_t size);

}  // namespace engine
