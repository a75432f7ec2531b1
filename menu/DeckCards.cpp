/*
 * Holds the one table that ties each carousel card to its colour, animator states and controller
 * operations. DeckSheet looks a row up by card position and calls its member pointers, playing the
 * named state itself where select or cancel is null. The sheet's texts, art and backdrops are
 * indexed by that same position, so moving a row here means moving the matching entries there.
 */
#include "menu/DeckCards.h"

#include "menu/FuncioButt.h"
#include "menu/changeFon.h"

using engine::Color;

// The table is built on the first call and lasts until the program ends, so references to its rows
// stay valid.
const std::vector<DeckCard>& DeckCards() {
  // JugarLocos records the Divertido deck and JugarDivertido the Locos deck: each card plays the deck it
  // shows.
  static const std::vector<DeckCard> cards = {
      {"divertido", Color::Hex(0xFFC93C), &FuncioButt::JugarLocos, "selec_Divertido", "selec_Divertido_Cancel",
       &FuncioButt::ModSelectionDivertidoButton, &FuncioButt::CancelDivertido, &changeFon::ClickDivertido},
      {"atrevido", Color::Hex(0xFF6B2C), &FuncioButt::JugarAtrevido, "Selec_Atrevido", "Selec_Atrevido_Cancel",
       &FuncioButt::ModSelectionAtrevidoButton, &FuncioButt::CancelAtrevido, &changeFon::ClickAtrevido},
      {"suaves", Color::Hex(0x7ED957), &FuncioButt::JugarSuaves, "Selec_Suaves", "Selec_Suaves_Cancel"},
      {"picantes", Color::Hex(0xFF2E93), &FuncioButt::JugarPicantes, "Selec_Picantes", "Selec_Picantes_Cancel"},
      {"locos", Color::Hex(0x9B5DE5), &FuncioButt::JugarDivertido, "Selec_Locos", "Selec_Locos_Cancel"},
      {"caliente", Color::Hex(0xFF3D5A), &FuncioButt::JugarCaliente, "Selec_Caliente", "Selec_Caliente_Cancel",
       nullptr, &FuncioButt::CancelCaliente, &changeFon::ClickCaliente},
      {"sexuales", Color::Hex(0xC2185B), &FuncioButt::PlaySexu, "Slec_Sexuales", "Slec_Sexuales_Cancel", nullptr,
       &FuncioButt::CancelSexu, &changeFon::ClickSexuales},
      {"mix", Color::Hex(0x00BFA6), &FuncioButt::JugarMix, "Selec_Mix", "Selec_Mix_Cancel"},
      {"anadir", Color::Hex(0x22D3EE), &FuncioButt::AñadirJugar, "Selec_Anadir", "Selec_Anadir_Cancel"},
      {"parejas", Color::Hex(0xFF8FAB), nullptr, "Slec_Parejas", "Slec_Parejas_Cancel",
       &FuncioButt::ModSelectionParejasdoButton, &FuncioButt::CancelPareja, &changeFon::ClickParejas},
  };
  return cards;
}
