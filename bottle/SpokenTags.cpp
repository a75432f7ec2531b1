#include "bottle/SpokenTags.h"

#include "engine/platform/Platform.h"
#include "game-state/GameLanguage.h"

namespace {

struct Tags {
  const char* dare;
  const char* truth;
};

// Every tag has three dots and two spaces before the word.
const Tags* TagsFor(GameLanguage language) {
  static const Tags es{"...  Reto.", "...  Verdad."}, en{"...  Challenge.", "...  True."},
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
  return nullptr;
}

}  // namespace

void retotext::Start() {
  if (const Tags* t = TagsFor(CurrentLanguage(*GetPlatform().device))) text = t->dare;
}

void verdadtext::Start() {
  if (const Tags* t = TagsFor(CurrentLanguage(*GetPlatform().device))) text = t->truth;
}
