/*
 * Looks up the spoken tags of a language in static tables, so the returned pointer stays valid and
 * the caller must not free it.
 */
#include "bottle/SpokenTags.h"

const SpokenTags* SpokenTagsFor(GameLanguage language) {
  static const SpokenTags es{"...  Reto.", "...  Verdad."}, en{"...  Challenge.", "...  True."},
      pt{"...  Desafio.", "...  Verdade."}, fr{"...  Défi.", "...  Vérité."}, it{"...  Sfida.", "...  verità."},
      id{"...  Tantangan.", "...  BENAR."}, ru{"...  Испытание.", "...  истинный."},
      de{"...  Herausforderung.", "...  WAHR."};
  switch (language) {
    case GameLanguage::Spanish: return &es;
    case GameLanguage::English: return &en;
    case GameLanguage::Portuguese: return &pt;
    case GameLanguage::French: return &fr;
    case GameLanguage::Italian: return &it;
    case GameLanguage::Indonesian: return &id;
    case GameLanguage::Russian: return &ru;
    case GameLanguage::German: return &de;
    case GameLanguage::None: return nullptr;
  }
  // Reached only by a value outside the cases above; leaving out a default lets compilers warn
  // about an unhandled language.
  return nullptr;
}
