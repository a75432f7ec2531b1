#pragma once

#include <optional>
#include <string_view>

// The small integers that scenes pass to each other through the preference store.

// The mode code under "Modo": which deck the bottle game draws from.
namespace mode {
inline constexpr int Atrevido = 0;
inline constexpr int Divertido = 1;
inline constexpr int Caliente = 2;
inline constexpr int Sexuales = 3;
inline constexpr int Anadir = 4;  // the players' own truths and dares
inline constexpr int Suaves = 5;
inline constexpr int Picantes = 6;
inline constexpr int Locos = 7;
inline constexpr int Mix = 8;

// The menu words that remember a chosen deck before its code is stored ("sexuale" has no final s).
inline constexpr std::string_view kWords[] = {"atrevido", "divertido", "caliente", "sexuale", "añadir",
                                              "suave",    "picante",   "loco",     "mix"};
}  // namespace mode

// The seven fixed deck families.
enum class Family { Travieso, Casual, C, S, Secreto, Picaros, Borrachos };
inline constexpr int kFamilyCount = 7;

// The family of a fixed mode code (0–3, 5–7); none for 4, 8 and codes outside the table.
std::optional<Family> FamilyOfMode(int modeCode);
// Mix slots number the families Atrevido, Divertido, Suaves, Picantes, Locos, Caliente, Sexuales.
Family FamilyOfMixSlot(int slot);
inline constexpr int kMixSlots = 7;

// The couples level under "ModParejas".
namespace couples {
inline constexpr int Normal = 0;
inline constexpr int Daring = 1;
}  // namespace couples

// Play-style flags.
namespace style {
inline constexpr int NamedPlay = 1;     // "conName" = 1
inline constexpr int NamelessPlay = 0;  // "conName" = 0
inline constexpr int On = 1;
inline constexpr int Off = 0;
}  // namespace style

// Bottle skins under "bottle".
namespace skin {
inline constexpr int Classic = 0;
inline constexpr int Wine = 1;
inline constexpr int Cola = 2;
}  // namespace skin
