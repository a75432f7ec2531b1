#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/NumberedList.h"
#include "game-state/StoredLimits.h"

// Every key of the preference store, the game's whole persisted state, in one place.
namespace keys {

enum class Kind { Int, String };

// Game state and play style
inline constexpr std::string_view Modo = "Modo";
inline constexpr std::string_view ModParejas = "ModParejas";
inline constexpr std::string_view conName = "conName";
inline constexpr std::string_view habla = "habla";
inline constexpr std::string_view bottle = "bottle";
// Settings
inline constexpr std::string_view Rondasf = "Rondasf";
inline constexpr std::string_view vivrate = "vivrate";
inline constexpr std::string_view SoundStado = "SoundStado";
// Roster
inline constexpr std::string_view playerb = "playerb";
inline constexpr std::string_view playercount = "playercount";
// Players' own truths and dares
inline constexpr std::string_view countVreal = "countVreal";
inline constexpr std::string_view countRreal = "countRreal";
inline constexpr std::string_view verdacount = "verdacount";
inline constexpr std::string_view retocount = "retocount";
inline constexpr std::string_view xprefV = "xprefV";
inline constexpr std::string_view xprefR = "xprefR";
// Couples game
inline constexpr std::string_view countHreal = "countHreal";
inline constexpr std::string_view countMreal = "countMreal";
inline constexpr std::string_view hcount = "hcount";
inline constexpr std::string_view mcount = "mcount";
inline constexpr std::string_view xprefH = "xprefH";
inline constexpr std::string_view xprefM = "xprefM";
inline constexpr std::string_view Nhombres = "Nhombres";
inline constexpr std::string_view Nmujeres = "Nmujeres";
// Custom prompt form
inline constexpr std::string_view Playcount = "Playcount";
inline constexpr std::string_view Nretos = "Nretos";
inline constexpr std::string_view Nverdades = "Nverdades";
// Menus, first-start markers and counters
inline constexpr std::string_view iniCount = "iniCount";
inline constexpr std::string_view Inicio = "Inicio";
inline constexpr std::string_view IdiomaIni = "IdiomaIni";
inline constexpr std::string_view idioma = "idioma";
inline constexpr std::string_view ReglaSin = "ReglaSin";
inline constexpr std::string_view ReglaCon = "ReglaCon";
inline constexpr std::string_view IniCounter = "IniCounter";
// The sharing hint's own marker: on the day counter above it would keep the rating prompt from ever opening.
inline constexpr std::string_view TutoCompartir = "TutoCompartir";
inline constexpr std::string_view OldTime = "OldTime";
inline constexpr std::string_view califi = "califi";
inline constexpr std::string_view CalifiApp = "CalifiApp";
inline constexpr std::string_view Rounds = "Rounds";
inline constexpr std::string_view Descarga = "Descarga";
// Read by the game, written by nothing in it
inline constexpr std::string_view card = "card";
inline constexpr std::string_view botella = "botella";
inline constexpr std::string_view beber = "beber";
inline constexpr std::string_view countRound = "countRound";
// Fresh prompts, the language choice, players' limits and the looks. Every one reads 0 or "" on a fresh
// store, and that is its default.
inline constexpr std::string_view repite = "repite";            // 1: draws may repeat (fresh prompts off)
inline constexpr std::string_view turnosAzar = "turnosAzar";    // 1: the bottle stops on anyone (fair turns off)
inline constexpr std::string_view bolsaPrefix = "bolsa";        // + deck name: which entries were drawn
inline constexpr std::string_view lengua = "lengua";            // 0 the device's language, 1-8 es en pt fr it id ru de
inline constexpr std::string_view limites = "limites";          // the roster's players who sit out touching or drinks
inline constexpr std::string_view mayores = "mayores";          // 1: the group said it is 18 or older
inline constexpr std::string_view letraGrande = "letraGrande";  // 1: larger text
inline constexpr std::string_view pocoMovimiento = "pocoMovimiento";  // 1: reduce motion
inline constexpr std::string_view altoContraste = "altoContraste";    // 1: high contrast
inline constexpr std::string_view sinAvisos = "sinAvisos";            // 1: no reminders
// The couples game: who plays and who acts. Both read 0 on a fresh store: women and men, fixed roles.
inline constexpr std::string_view tipoPareja = "tipoPareja";          // 1: any couple (two teams), roles alternate
inline constexpr std::string_view alternarPareja = "alternarPareja";  // 1: women and men take turns at acting

// Numbered slot prefixes and the string keys numbered by field.
inline constexpr std::string_view jPrefix = "j";
inline constexpr std::string_view VPrefix = "V";
inline constexpr std::string_view RPrefix = "R";
inline constexpr std::string_view HPrefix = "H";
inline constexpr std::string_view MPrefix = "M";
inline constexpr std::string_view RetoPrefix = "Reto";        // Reto1 .. Reto10
inline constexpr std::string_view VetoPrefix = "Veto";        // Veto1 .. Veto10
inline constexpr std::string_view RetoPPrefix = "RetoP";      // RetoP1 .. RetoP15
inline constexpr std::string_view VerdadPPrefix = "VerdadP";  // VerdadP1 .. VerdadP15
inline constexpr std::string_view RetoPAPrefix = "RetoPA";    // the couples set-up form's dares
inline constexpr std::string_view VerdadPAPrefix = "VerdadPA";

// The five numbered lists, with the bounds of what is read back from them (game-state/StoredLimits.h).
using stored::kListSlots, stored::kNameLength, stored::kPlayers, stored::kPromptLength;
inline constexpr engine::ListKeys Roster{jPrefix, playerb, playercount, {}, kListSlots, kPlayers, kNameLength};
inline constexpr engine::ListKeys OwnTruths{VPrefix, countVreal, verdacount, xprefV, kListSlots, 0, kPromptLength};
inline constexpr engine::ListKeys OwnDares{RPrefix, countRreal, retocount, xprefR, kListSlots, 0, kPromptLength};
inline constexpr engine::ListKeys Men{HPrefix, countHreal, hcount, xprefH, kListSlots, 0, kNameLength};
inline constexpr engine::ListKeys Women{MPrefix, countMreal, mcount, xprefM, kListSlots, 0, kNameLength};

// The kind of a key, so that a value given as text (the command line) is written as the right kind.
// Numbered and prefixed keys are strings; everything else listed above is an integer.
Kind KindOf(std::string_view key);
bool IsKnown(std::string_view key);

// Every integer key, and a key of each kind of string (the first two slots of each numbered family, a
// fresh-prompts bag, the other strings): what the hostile-value table plants, so that a key added here
// is covered without anyone writing a case for it.
std::vector<std::string> IntKeys();
std::vector<std::string> StringKeySamples();

}  // namespace keys
