#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/FileChooser.h"
#include "game-state/GameLanguage.h"
#include "players/OwnDeckFile.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class AddVoR;

// Own decks that travel: the export writes both lists to a file the players choose, the import reads
// one back. The import checks the whole file first and takes nothing from a bad one; what it takes goes
// through the list editor's add, and it says how much that was.
class ArchivoVoR : public engine::Behaviour {
 public:
  // What an import did, for its message: the problem of the file, or how many entries it took.
  struct Result {
    enum class Outcome { Taken, Unreadable, TooLarge, NotText, NotDeck, NewerVersion, TooMany, Nothing, AllThere };
    Outcome outcome = Outcome::Nothing;
    int truths = 0, dares = 0;  // taken; for TooMany, the room left in each list
  };

  AddVoR* editor = nullptr;
  engine::Label* aviso = nullptr;  // shows what the last export or import did
  engine::Button* exportButton = nullptr;
  engine::Button* importButton = nullptr;

  void Start() override;
  void Exportar();
  void Importar();
  // Takes a read file into the lists, or nothing when anything in it is wrong.
  Result Tomar(const engine::OpenedFile& file);
  bool Busy() const { return busy_; }

 private:
  engine::Routine Guardar(engine::Answer<engine::SavedFile> answer, int truths, int dares);
  engine::Routine Abrir(engine::Answer<engine::OpenedFile> answer);
  void Avisar(const std::string& key, int truths = 0, int dares = 0);
  void Mostrar(const Result& result);
  void Ocupado(bool busy);

  bool busy_ = false;
};

// The message key of each import outcome, and the text with its numbers filled in ("{truths}", "{dares}").
const char* AvisoImport(ArchivoVoR::Result::Outcome outcome);
// A message with its counts: {truths} and {dares} become "1 truth", "3 dares"… in the game's language.
std::string ConNumeros(engine::Behaviour& asker, const std::string& key, int truths, int dares);
std::string ConNumeros(std::string text, GameLanguage language, int truths, int dares);
// The entries not in the deck yet, each once, both sides compared as the lists take them (CleanOwnEntry).
std::vector<std::string> NotInDeck(const std::vector<std::string>& entries, const std::vector<std::string>& stored);
