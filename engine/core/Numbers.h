#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Numbers read from text that may hold anything (a stored value, a file, the command line): the whole
// text is the number or there is none, and nothing throws.

// An optional '-' and decimal digits, within int: nothing for "", " 1", "+1", "1x", "2147483648".
std::optional<int> WholeNumber(std::string_view text);

// Decimal digits with at most one point (".5" and "5." too), optionally signed, of at most 24 characters:
// nothing for ".", "1e3", "1.2.3" or anything longer. Read by hand: the web build's C++ library has no
// from_chars for floats.
std::optional<double> Decimal(std::string_view text);

}  // namespace engine
