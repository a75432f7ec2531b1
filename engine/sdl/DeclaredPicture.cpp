#include "engine/sdl/DeclaredPicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Numbers.h"

namespace engine {

namespace {

using Kind = DeclaredPicture::Kind;

// The largest side taken from any header; a side past it is as good as unknown (and so refused).
constexpr double kLargestSide = 1 << 20;

int Side(double v) { return v >= 1 && v <= kLargestSide ? static_cast<int>(std::ceil(v)) : 0; }

DeclaredPicture Png(const std::uint8_t* b, std::size_t n) {
  DeclaredPicture d{Kind::Png};
  // The signature, then the IHDR chunk with width and height as the first two big-endian words.
  if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return d;
  auto be32 = [b](std::size_t i) {
    return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) | (std::uint32_t{b[i + 2]} << 8) | b[i + 3];
  };
  d.width = Side(be32(16));
  d.height = Side(be32(20));
  return d;
}

DeclaredPicture Jpeg(const std::uint8_t* b, std::size_t n) {
  DeclaredPicture d{Kind::Jpeg};
  // Walk the segments up to the first frame header, as the decoder will.
  std::size_t i = 2;
  while (i + 9 < n) {
    if (b[i] != 0xFF) return d;  // not a marker where one must be: the decoder would give up too
    std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return d;  // the end, or data before any frame header
    std::size_t len = (std::size_t{b[i + 2]} << 8) | b[i + 3];
    if (len < 2) return d;
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      d.height = Side((b[i + 5] << 8) | b[i + 6]);
      d.width = Side((b[i + 7] << 8) | b[i + 8]);
      return d;
    }
    i += 2 + len;
  }
  return d;
}

// SVG: a text document whose first element is <svg>, after at most a byte-order mark, white space, an XML
// declaration, comments and a doctype. Anything else (a BMP with "<svg" somewhere inside) is not one.
struct SvgText {
  std::string_view s;
  std::size_t p = 0;

  void Blank() {
    while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
  }
  bool At(std::string_view w) const { return s.substr(p, w.size()) == w; }
  bool SkipPast(std::string_view end) {
    auto e = s.find(end, p);
    if (e == std::string_view::npos) return false;
    p = e + end.size();
    return true;
  }
  // Moves to the root element's "<svg"; false when the document does not start with it.
  bool ToRoot() {
    if (At("\xEF\xBB\xBF")) p += 3;
    for (;;) {
      Blank();
      if (At("<?")) {
        if (!SkipPast("?>")) return false;
      } else if (At("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (At("<!DOCTYPE") || At("<!doctype")) {
        // A doctype with an internal subset could define entities; none is taken.
        auto close = s.find('>', p), bracket = s.find('[', p);
        if (close == std::string_view::npos || bracket < close) return false;
        p = close + 1;
      } else {
        break;
      }
    }
    if (!At("<svg") || p + 4 >= s.size()) return false;
    char after = s[p + 4];
    return std::isspace(static_cast<unsigned char>(after)) || after == '>' || after == '/';
  }
  // The value of an attribute of the root start tag, empty when it has none or the tag is not well formed.
  // The tag ends at its first ">", quoted or not, as the SVG reader's own parser has it.
  std::string_view Attribute(std::string_view name) const {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string_view s = this->s.substr(0, std::min(this->s.find('>', p), this->s.size()));
    std::size_t q = p + 4;
    for (;;) {
      while (q < s.size() && space(s[q])) ++q;
      if (q >= s.size() || s[q] == '>' || s[q] == '/') return {};
      std::size_t start = q;
      while (q < s.size() && !space(s[q]) && s[q] != '=' && s[q] != '>') ++q;
      std::string_view attribute = s.substr(start, q - start);
      while (q < s.size() && space(s[q])) ++q;
      if (q >= s.size() || s[q] != '=') return {};
      ++q;
      while (q < s.size() && space(s[q])) ++q;
      if (q >= s.size() || (s[q] != '"' && s[q] != '\'')) return {};
      std::size_t close = s.find(s[q], q + 1);
      if (close == std::string_view::npos) return {};
      if (attribute == name) return s.substr(q + 1, close - q - 1);
      q = close + 1;
    }
  }
};

// A length in pixels at 96 per inch, as the SVG reader counts them; 0 for none, or for units relative
// to something the picture does not fix (%, em, ex).
double Length(std::string_view v) {
  std::size_t i = 0;
  while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i]))) ++i;
  std::size_t start = i;
  while (i < v.size() && (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == '.')) ++i;
  if (i == start || i - start > 12) return 0;
  auto read = Decimal(v.substr(start, i - start));
  if (!read) return 0;
  double number = *read;
  std::string_view unit = v.substr(i);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  if (unit.empty() || unit == "px") return number;
  if (unit == "pt") return number * 96 / 72;
  if (unit == "pc") return number * 96 / 6;
  if (unit == "mm") return number * 96 / 25.4;
  if (unit == "cm") return number * 96 / 2.54;
  if (unit == "in") return number * 96;
  return 0;
}

// The width and height of a viewBox "min-x min-y width height".
bool ViewBox(std::string_view v, double& w, double& h) {
  double n[4];
  std::size_t i = 0;
  for (double& x : n) {
    while (i < v.size() && (std::isspace(static_cast<unsigned char>(v[i])) || v[i] == ',')) ++i;
    std::size_t start = i;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    while (i < v.size() && (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == '.')) ++i;
    if (i == start || i - start > 12) return false;
    auto read = Decimal(v.substr(start, i - start));
    if (!read) return false;
    x = *read;
  }
  w = n[2];
  h = n[3];
  return w > 0 && h > 0;
}

DeclaredPicture Svg(SvgText& text) {
  DeclaredPicture d{Kind::Svg};
  double w = Length(text.Attribute("width")), h = Length(text.Attribute("height"));
  double vw = 0, vh = 0;
  if ((w <= 0 || h <= 0) && ViewBox(text.Attribute("viewBox"), vw, vh)) {
    // One side given and a viewBox: the other keeps the viewBox's proportions.
    if (w > 0) h = w * vh / vw;
    else if (h > 0) w = h * vw / vh;
    else w = vw, h = vh;
  }
  d.width = Side(w);
  d.height = Side(h);
  return d;
}

}  // namespace

DeclaredPicture Declared(const std::uint8_t* b, std::size_t n) {
  static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n >= 8 && std::memcmp(b, png, 8) == 0) return Png(b, n);
  if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Jpeg(b, n);
  // An SVG is text: a zero byte means it is not one (and would cut the reader's parse short).
  if (std::memchr(b, 0, n)) return {};
  // The root element of an SVG comes early; a document that hides it further down is not taken.
  SvgText text{std::string_view(reinterpret_cast<const char*>(b), std::min<std::size_t>(n, 64 * 1024))};
  if (text.ToRoot()) return Svg(text);
  return {};
}

bool SvgWithinCost(const std::uint8_t* bytes, std::size_t size) {
  if (size > kMostSvgBytes) return false;
  std::size_t elements = 0;
  // An element opens with "<" and a letter; closing tags, comments and declarations are not counted.
  for (std::size_t i = 0; i + 1 < size; ++i)
    if (bytes[i] == '<' && std::isalpha(bytes[i + 1]) && ++elements > kMostSvgElements) return false;
  return true;
}

}  // namespace engine
