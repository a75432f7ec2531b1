/*
 * After a delay, input t becomes the deck named by row t of LoaderTable, so the order of inputs
 * matters.
 */
#include "bottle/orderReto.h"

#include "bottle/DeckLibrary.h"
#include "bottle/GetData.h"
#include "engine/core/Object.h"

void orderReto::Start() { Invoke(&orderReto::SetParametros, 3.0); }

void orderReto::SetParametros() {
  engine::Object* input = Find("InputData");
  GetData* bank = input ? input->Get<GetData>() : nullptr;
  const auto& table = LoaderTable();
  for (std::size_t t = 0; t < inputs.size(); ++t) {
    SeparateSentences(inputs[t]);
    // Extra inputs are split but not installed; sentencesArray ends up holding the last block.
    if (t < table.size() && bank) bank->InstallDeck(DeckName(table[t].family, table[t].kind, table[t].language), sentencesArray);
  }
}

void orderReto::SeparateSentences(const std::string& text) { sentencesArray = SplitSentences(text); }
