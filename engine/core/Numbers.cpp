/*
 * Turns text into a number only when the whole text is one, and gives nullopt otherwise; neither
 * parser skips spaces.
 */
#include "engine/core/Numbers.h"

#include <charconv>

namespace engine {

std::optional<int> WholeNumber(std::string_view text) {
  int n = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but no plus, and reports a value too big for int as an error.
  auto [stop, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return n;
}

std::optional<double> Decimal(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  if (text.empty() || text.size() > kLongest) return std::nullopt;
  bool negative = text[0] == '-';
  if (negative || text[0] == '+') text.remove_prefix(1);
  double whole = 0, fraction = 0, scale = 1;
  bool point = false, digits = false;
  for (char c : text) {
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      // scale shrinks before use: in "2.75" the 7 adds 0.7, then the 5 adds 0.05.
      if (point) fraction += (c - '0') * (scale /= 10);
      else whole = whole * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double v = whole + fraction;
  return negative ? -v : v;
}

}  // namespace engine
