/*
 * IdiomaIni limits the panel to one showing, idioma and lengua hold separate choices, and Jugar
 * saves lengua before loading the menu so that the new scene can read it.
 */
#include "menu/Idimascrit.h"

#include "engine/core/Object.h"
#include "engine/core/PreferenceStore.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"

void Idimascrit::Start() {
  IdimaStado = Prefs().GetInt(keys::IdiomaIni);
  if (IdimaStado != 0) return;
  if (PanelIdioma) PanelIdioma->SetActive(true);
  Prefs().SetInt(keys::IdiomaIni, 1);
}

void Idimascrit::Español() { Prefs().SetInt(keys::idioma, 0); }

void Idimascrit::Ingles() { Prefs().SetInt(keys::idioma, 1); }

void Idimascrit::Jugar(GameLanguage language) {
  Prefs().SetInt(keys::lengua, ChoiceOfLanguage(language));
  LoadScene(scene::Menu);
}
