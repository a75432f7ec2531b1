#include "couples/CoupleSentences.h"

std::string TruthSentence(const std::string& man, const std::string& entry, const std::string& woman,
                          GameLanguage language) {
  // Only Spanish opens a question with "¿"; French sets a no-break space before "?", so that the mark
  // never starts a line of its own.
  const char* open = language == GameLanguage::Spanish ? ", ¿" : ", ";
  const char* close = language == GameLanguage::French ? "\u00A0?" : "?";
  return man + open + entry + " " + woman + close;
}

std::string DareSentence(const std::string& woman, const std::string& entry, const std::string& man) {
  return woman + " " + entry + " " + man;
}
