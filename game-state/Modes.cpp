/*
 * Maps mode codes and mix slots to deck families. The two numberings differ: code 2 is family C,
 * slot 2 is Secreto.
 */
#include "game-state/Modes.h"

std::optional<Family> FamilyOfMode(int modeCode) {
  switch (modeCode) {
    case mode::Atrevido: return Family::Travieso;
    case mode::Divertido: return Family::Casual;
    case mode::Caliente: return Family::C;
    case mode::Sexuales: return Family::S;
    case mode::Suaves: return Family::Secreto;
    case mode::Picantes: return Family::Picaros;
    case mode::Locos: return Family::Borrachos;
    default: return std::nullopt;
  }
}

Family FamilyOfMixSlot(int slot) {
  static constexpr Family kSlots[kMixSlots] = {Family::Travieso, Family::Casual,    Family::Secreto, Family::Picaros,
                                               Family::Borrachos, Family::C, Family::S};
  // A slot out of range gives the first family, Travieso, rather than reading past the table.
  return kSlots[slot >= 0 && slot < kMixSlots ? slot : 0];
}
