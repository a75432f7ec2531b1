/*
 * Sorts preference keys by name alone, without touching the store. Integer keys are listed one by
 * one; string keys are two fixed names, the bag prefix and numbered families given as a prefix
 * with a range. KindOf and IsKnown share the same string tests, but KindOf answers Int for a key
 * it has never heard of, so ask IsKnown where that matters.
 */
#include "game-state/Keys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Numbers.h"

namespace keys {

namespace {

// An integer key left out of this table is unknown to IsKnown and absent from IntKeys, though
// KindOf still calls it Int.
constexpr std::array kIntKeys{
    Modo,       ModParejas, conName,  habla,     bottle,     Rondasf,    vivrate,  SoundStado, playerb,
    playercount, countVreal, countRreal, verdacount, retocount, xprefV,   xprefR,   countHreal, countMreal,
    hcount,     mcount,     xprefH,   xprefM,    Nhombres,   Nmujeres,   Playcount, Nretos,    Nverdades,
    iniCount,   Inicio,     IdiomaIni, idioma,   ReglaSin,   ReglaCon,   IniCounter, califi,   CalifiApp,
    Rounds,     Descarga,   card,     botella,   beber,      countRound, TutoCompartir, repite,   lengua,     mayores,
    letraGrande, pocoMovimiento, altoContraste, tipoPareja, alternarPareja, sinAvisos, turnosAzar};

struct Numbered {
  std::string_view prefix;
  int first, last;  // 0: unbounded
};
// Prefixes may overlap, since the rest of the key must be all digits: "RetoP3" fails for "Reto",
// which leaves "P3", and matches "RetoP". "Reto11" is past its family's 10 and matches none.
constexpr std::array kStringFamilies{
    Numbered{jPrefix, 1, 0},      Numbered{VPrefix, 1, 0},       Numbered{RPrefix, 1, 0},
    Numbered{HPrefix, 1, 0},      Numbered{MPrefix, 1, 0},       Numbered{RetoPrefix, 1, 10},
    Numbered{VetoPrefix, 1, 10},  Numbered{RetoPPrefix, 1, 15},  Numbered{VerdadPPrefix, 1, 15},
    Numbered{RetoPAPrefix, 1, 15}, Numbered{VerdadPAPrefix, 1, 15}};

// "j12" -> 12 for prefix "j"; 0 when the key is not that prefix followed by a number without zeros.
int SlotOf(std::string_view key, std::string_view prefix) {
  // A bare prefix is refused here, so there is a first digit to look at below.
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return 0;
  auto digits = key.substr(prefix.size());
  // Refusing a leading zero gives each slot one spelling, and six digits keep the number at 999999
  // or less.
  if (digits[0] == '0' || digits.size() > 6) return 0;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return engine::WholeNumber(digits).value_or(0);
}

bool IsNumberedString(std::string_view key) {
  return std::any_of(kStringFamilies.begin(), kStringFamilies.end(), [key](const Numbered& f) {
    int n = SlotOf(key, f.prefix);
    return n >= f.first && n > 0 && (f.last == 0 || n <= f.last);
  });
}

}  // namespace

namespace {
// "bolsa" followed by a deck's name.
bool IsBag(std::string_view key) { return key.size() > bolsaPrefix.size() && key.substr(0, bolsaPrefix.size()) == bolsaPrefix; }
}  // namespace

Kind KindOf(std::string_view key) {
  if (key == OldTime || key == limites || IsBag(key) || IsNumberedString(key)) return Kind::String;
  return Kind::Int;
}

bool IsKnown(std::string_view key) {
  return key == OldTime || key == limites || IsBag(key) || IsNumberedString(key) ||
         std::find(kIntKeys.begin(), kIntKeys.end(), key) != kIntKeys.end();
}

std::vector<std::string> IntKeys() { return {kIntKeys.begin(), kIntKeys.end()}; }

std::vector<std::string> StringKeySamples() {
  std::vector<std::string> out{std::string(OldTime), std::string(limites), std::string(bolsaPrefix) + "retosCasualIngle"};
  // Slots 1 and 2 lie within the range of each family; one with a single slot would yield a key
  // that IsKnown refuses.
  for (const Numbered& f : kStringFamilies)
    for (int n : {f.first, f.first + 1}) out.push_back(std::string(f.prefix) + std::to_string(n));
  return out;
}

}  // namespace keys
