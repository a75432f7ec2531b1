/*
 * Turns an own deck into JSON bytes and reads such bytes back, refusing a file at the first check
 * it fails. Reading goes from cheap to costly: size, encoding, nesting depth, the parse, the
 * header fields, then the two lists. List entries pass through CleanOwnEntry, which decodes them
 * to code points, filters those and encodes them again, so that lengths count characters and not
 * bytes. Next does no bounds checks of its own and depends on IsUtf8 having passed first.
 */
#include "players/OwnDeckFile.h"

#include <nlohmann/json.hpp>

#include <set>

#include "players/OwnLists.h"

namespace {

// Decodes the code point at text[i] of text already known to be well-formed; moves i past it.
char32_t Next(std::string_view text, std::size_t& i) {
  auto c = static_cast<unsigned char>(text[i]);
  // The lead byte alone gives the length. For E2 82 AC it is 3: the lead leaves 0x2, the second
  // byte makes 0x82 and the third 0x20AC, the euro sign.
  int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  i += len;
  return cp;
}

std::string Encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

bool IsBlank(char32_t cp) {
  return cp == ' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

// The format nests two levels deep; anything much deeper is not an own deck, and is refused before a
// parser spends its stack on it.
bool ShallowEnough(std::string_view text, int limit) {
  // Brackets inside strings do not count, and a backslash keeps the next character from ending the
  // string. Stray closers may take the depth below zero; refusing those is left to the parser.
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The cleaned, distinct, non-empty entries of one list; false when the list is not a list of texts.
bool TakeList(const nlohmann::json& doc, const char* name, std::vector<std::string>& out) {
  auto it = doc.find(name);
  if (it == doc.end() || !it->is_array()) return false;
  std::set<std::string> seen;
  for (const auto& item : *it) {
    if (!item.is_string()) return false;
    std::string entry = CleanOwnEntry(item.get_ref<const std::string&>());
    // Repeats are found after cleaning, so "a  b" and "a b" are one entry. The set only answers
    // whether a text was seen; `out` keeps the file's order.
    if (!entry.empty() && seen.insert(entry).second) out.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Zero marks a byte that cannot start a character, such as a stray 0x80. The length is held
    // against the end of the text before any following byte is read.
    int len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > text.size()) return false;
    char32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by length: the least code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string CleanOwnEntry(std::string_view text) {
  // Text that is not UTF-8 has no characters to keep.
  if (!IsUtf8(text)) return {};
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = Next(text, i);
    if (IsControl(cp) || IsBlank(cp)) cp = ' ';
    // Drops a space at the start or after another one, so " a \n b" becomes "a b" with no second
    // pass.
    if (cp == ' ' && (cps.empty() || cps.back() == ' ')) continue;
    cps.push_back(cp);
  }
  // The cut comes before the trim of the end, because cutting can itself leave a space last.
  if (cps.size() > static_cast<std::size_t>(kOwnEntryLength)) cps.resize(kOwnEntryLength);
  while (!cps.empty() && cps.back() == ' ') cps.pop_back();
  std::string out;
  for (char32_t cp : cps) out += Encode(cp);
  return out;
}

engine::Bytes WriteOwnDeck(const OwnDeck& deck) {
  // The ordered variant writes keys as inserted, so format and version come first in the file.
  nlohmann::ordered_json doc;
  doc["format"] = kOwnDeckFormat;
  doc["version"] = kOwnDeckVersion;
  doc["truths"] = deck.truths;
  doc["dares"] = deck.dares;
  // A stored text that is not UTF-8 (a store edited by hand) is written with its bad bytes replaced.
  std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  return engine::Bytes(text.begin(), text.end());
}

OwnDeckRead ReadOwnDeck(const engine::Bytes& bytes) {
  OwnDeckRead read;
  // Empties the deck too, since TakeList may have filled part of it before it met a wrong entry.
  auto fail = [&read](OwnDeckProblem p) {
    read.problem = p;
    read.deck = {};
    return read;
  };
  if (bytes.size() > kOwnDeckMaxBytes) return fail(OwnDeckProblem::TooLarge);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark some editors write
  // A zero byte is valid UTF-8, so it needs its own test.
  if (!IsUtf8(text) || text.find('\0') != std::string_view::npos) return fail(OwnDeckProblem::NotText);
  if (!ShallowEnough(text, 4)) return fail(OwnDeckProblem::NotDeck);
  // With exceptions off, a syntax error gives a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail(OwnDeckProblem::NotDeck);
  auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kOwnDeckFormat)
    return fail(OwnDeckProblem::NotDeck);
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return fail(OwnDeckProblem::NotDeck);
  // Tested before the lists, so that a newer file is reported as newer even when its lists would
  // not pass here.
  if (version->get<long long>() > kOwnDeckVersion) return fail(OwnDeckProblem::NewerVersion);
  if (version->get<long long>() < 1) return fail(OwnDeckProblem::NotDeck);
  if (!TakeList(doc, "truths", read.deck.truths) || !TakeList(doc, "dares", read.deck.dares))
    return fail(OwnDeckProblem::NotDeck);
  return read;
}
