/*
 * Builds the spoken sentence of a truth or a dare from an entry and two names. An entry with
 * places for the names is filled in as it stands; any other is joined with the names in a fixed
 * order.
 */
#include "couples/CoupleSentences.h"

#include <string_view>

bool HasPlaces(const std::string& entry) {
  return entry.find(kFirstPlace) != std::string::npos || entry.find(kSecondPlace) != std::string::npos;
}

std::string PlaceNames(const std::string& entry, const std::string& a, const std::string& b) {
  std::string out;
  std::string_view rest = entry;
  constexpr std::size_t kPlace = 3;  // "{a}", "{b}"
  while (!rest.empty()) {
    std::size_t at = rest.find('{');
    // With fewer than three characters left from this brace no place can follow, so the rest is
    // copied as it is.
    if (at == std::string_view::npos || rest.size() - at < kPlace) break;
    std::string_view place = rest.substr(at, kPlace);
    bool first = place == kFirstPlace, second = place == kSecondPlace;
    out.append(rest.substr(0, at));
    if (first || second) out += first ? a : b;
    else out += '{';
    // A brace that opens no place moves on by one character only, so "{{a}" with Ana still gives
    // "{Ana". Names go straight to the output and are not searched, so a name holding "{b}" stays
    // as typed.
    rest.remove_prefix(at + (first || second ? kPlace : 1));
  }
  out.append(rest);
  return out;
}

std::string TruthSentence(const std::string& asked, const std::string& entry, const std::string& about,
                          GameLanguage language) {
  if (HasPlaces(entry)) return PlaceNames(entry, asked, about);
  // Only Spanish opens a question with "¿"; French sets a no-break space before "?", so that the mark
  // never starts a line of its own.
  const char* open = language == GameLanguage::Spanish ? ", ¿" : ", ";
  const char* close = language == GameLanguage::French ? "\u00A0?" : "?";
  return asked + open + entry + " " + about + close;
}

std::string DareSentence(const std::string& actor, const std::string& entry, const std::string& partner) {
  if (HasPlaces(entry)) return PlaceNames(entry, actor, partner);
  return actor + " " + entry + " " + partner;
}
