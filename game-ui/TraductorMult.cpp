/*
 * Chooses a text in the device's language, either when a label's scene starts or on request for
 * text built at run time. Translate takes the eight texts of a key from the shipped label table
 * and hands them to a component on the label, whose Start then picks one. Counted adds a plural
 * form to the key before the same kind of lookup.
 */
#include "game-ui/TraductorMult.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "game-ui/LabelTable.h"
#include "game-state/ResourceDir.h"

void TraductorMult::Start() {
  if (!TextGeneral) TextGeneral = GetObject().Get<engine::Label>();
  if (!TextGeneral) return;
  switch (CurrentLanguage(*GetPlatform().device)) {
    case GameLanguage::Spanish: TextGeneral->text = Españols; break;
    case GameLanguage::Portuguese: TextGeneral->text = Portugues; break;
    case GameLanguage::French: TextGeneral->text = Frances; break;
    case GameLanguage::Italian: TextGeneral->text = Italiano; break;
    case GameLanguage::Indonesian: TextGeneral->text = Indonesio; break;
    case GameLanguage::Russian: TextGeneral->text = Ruso; break;
    case GameLanguage::German: TextGeneral->text = Aleman; break;
    case GameLanguage::English:
    case GameLanguage::None: TextGeneral->text = Ingless; break;
  }
}

// The indexes follow the table's order of languages; Translate also relies on index 1 being
// English.
void TraductorMult::SetTexts(const LabelTable::Texts& t) {
  Españols = t[0];
  Ingless = t[1];
  Portugues = t[2];
  Frances = t[3];
  Italiano = t[4];
  Indonesio = t[5];
  Ruso = t[6];
  Aleman = t[7];
}

TraductorMult& Translate(engine::Label& label, const std::string& key) {
  const auto& t = LabelTable::Shipped(ResourceDir() + "/content").Get(key);
  auto& tr = label.GetObject().Add<TraductorMult>();
  tr.SetTexts(t);
  tr.TextGeneral = &label;
  // English stands in the label until Start puts the device's language there.
  label.text = t[1];
  return tr;
}

std::string Translated(engine::Behaviour& asker, const std::string& key) {
  return LabelTable::Shipped(ResourceDir() + "/content").Text(key, CurrentLanguage(*asker.GetPlatform().device));
}

const char* PluralForm(GameLanguage language, int n) {
  // A negative count takes the form of zero.
  int abs = n < 0 ? 0 : n;
  switch (language) {
    case GameLanguage::Russian: {
      int tens = abs % 100, ones = abs % 10;
      if (ones == 1 && tens != 11) return "one";
      // By these tests 22 is "few" but 12 is "other", and 21 is "one" but 11 is "other"; 112 goes
      // by its last two digits, 12.
      if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return "few";
      return "other";
    }
    case GameLanguage::French:
    case GameLanguage::Portuguese: return abs <= 1 ? "one" : "other";
    case GameLanguage::Indonesian: return "other";
    default: return abs == 1 ? "one" : "other";
  }
}

std::string Counted(GameLanguage language, const std::string& key, int n) {
  std::string text = LabelTable::Shipped(ResourceDir() + "/content").Text(key + "." + PluralForm(language, n), language);
  std::string number = std::to_string(n);
  // The search resumes behind the digits just put in, so a text with several "{n}" gets the number
  // in each place.
  for (std::size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size()))
    text.replace(at, 3, number);
  return text;
}
