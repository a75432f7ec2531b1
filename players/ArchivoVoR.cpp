/*
 * Writes the players' two own lists to a chosen file and reads such a file back into them.
 * Exportar and Importar each mark the object busy and start a routine that waits for the chooser's
 * answer, frees the controls and reports the result in the notice label. An import passes from
 * Abrir to Tomar, which settles every check before it adds the first entry, and then to Mostrar,
 * which turns the outcome into a message key.
 */
#include "players/ArchivoVoR.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"
#include "players/AddVoR.h"
#include "players/OwnLists.h"

namespace {

const engine::FileFilter kFilter{"BRINDALIA", {"*.json"}};

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. `what` must not be empty, or the loop would not end.
void Replace(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// One set does both jobs: an insert fails for a stored entry and for a repeat within `entries`.
// With A stored, the entries A, B, B give just B. The result keeps the order and the original
// spelling, not the cleaned form.
std::vector<std::string> NotInDeck(const std::vector<std::string>& entries, const std::vector<std::string>& stored) {
  // Both sides as the lists take them: a stored "Truth  B" is the file's "Truth B".
  std::set<std::string> have;
  for (const auto& e : stored) have.insert(CleanOwnEntry(e));
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (have.insert(CleanOwnEntry(e)).second) out.push_back(e);
  return out;
}

const char* AvisoImport(ArchivoVoR::Result::Outcome outcome) {
  using O = ArchivoVoR::Result::Outcome;
  switch (outcome) {
    case O::Taken: return "own.import.done";
    case O::Unreadable: return "own.import.unreadable";
    case O::TooLarge: return "own.import.tooLarge";
    case O::NotText: return "own.import.notText";
    case O::NotDeck: return "own.import.notDeck";
    case O::NewerVersion: return "own.import.newer";
    case O::TooMany: return "own.import.tooMany";
    case O::Nothing: return "own.import.empty";
    case O::AllThere: return "own.import.allThere";
  }
  // Reached just for a value outside the enum, as each outcome has its case above.
  return "own.import.notDeck";
}

std::string ConNumeros(std::string text, GameLanguage language, int truths, int dares) {
  Replace(text, "{truths}", Counted(language, "own.count.truths", truths));
  Replace(text, "{dares}", Counted(language, "own.count.dares", dares));
  return text;
}

std::string ConNumeros(engine::Behaviour& asker, const std::string& key, int truths, int dares) {
  return ConNumeros(Translated(asker, key), CurrentLanguage(*asker.GetPlatform().device), truths, dares);
}

void ArchivoVoR::Start() {
  engine::FileChooser* chooser = GetPlatform().fileChooser;
  bool available = chooser && chooser->Available();
  // Where there is no chooser, there is nowhere to export to or import from.
  for (engine::Button* b : {exportButton, importButton})
    if (b) b->GetObject().SetActive(available);
}

void ArchivoVoR::Avisar(const std::string& key, int truths, int dares) {
  if (aviso) aviso->text = ConNumeros(*this, key, truths, dares);
}

// The flag backs up the disabled buttons: Exportar and Importar test it themselves, so a direct
// call cannot open a second chooser either.
void ArchivoVoR::Ocupado(bool busy) {
  busy_ = busy;
  SetUsable(exportButton, !busy);
  SetUsable(importButton, !busy);
}

void ArchivoVoR::Exportar() {
  engine::FileChooser* chooser = GetPlatform().fileChooser;
  if (!chooser || busy_) return;
  OwnDeck deck{StoredOwnEntries(Prefs(), VoR::Verdad), StoredOwnEntries(Prefs(), VoR::Reto)};
  if (deck.truths.empty() && deck.dares.empty()) return Avisar("own.export.nothing");
  // Set before the routine starts, because the routine clears it: set afterwards, it would stay on
  // if the routine finished at once.
  Ocupado(true);
  // Counted from the deck being written, so the message stays right even if the lists change while
  // the chooser is open.
  int truths = static_cast<int>(deck.truths.size()), dares = static_cast<int>(deck.dares.size());
  StartRoutine(Guardar(chooser->SaveFile(kOwnDeckFileName, kFilter, WriteOwnDeck(deck)), truths, dares));
}

engine::Routine ArchivoVoR::Guardar(engine::Answer<engine::SavedFile> answer, int truths, int dares) {
  engine::SavedFile saved = co_await answer;
  // Freed before the exits below, so that a cancelled or failed save leaves the controls usable
  // too.
  Ocupado(false);
  // A cancelled choice leaves the previous notice standing.
  if (!saved.chosen) co_return;
  if (!saved.written) {
    engine::Log::Error("The own deck could not be saved to " + saved.path);
    Avisar("own.export.failed");
    co_return;
  }
  engine::Log::Info("Own deck saved to " + saved.path);
  Avisar("own.export.done", truths, dares);
}

void ArchivoVoR::Importar() {
  engine::FileChooser* chooser = GetPlatform().fileChooser;
  if (!chooser || busy_) return;
  Ocupado(true);
  StartRoutine(Abrir(chooser->OpenFile(kFilter, kOwnDeckMaxBytes)));
}

engine::Routine ArchivoVoR::Abrir(engine::Answer<engine::OpenedFile> answer) {
  engine::OpenedFile file = co_await answer;
  Ocupado(false);
  if (!file.chosen) co_return;
  Mostrar(Tomar(file));
}

ArchivoVoR::Result ArchivoVoR::Tomar(const engine::OpenedFile& file) {
  using O = Result::Outcome;
  auto fail = [&file](O outcome, int truths = 0, int dares = 0) {
    engine::Log::Warn("The own deck " + file.path + " was not imported: " + AvisoImport(outcome));
    return Result{outcome, truths, dares};
  };
  // Tested before `read`, so a file flagged as too large is reported by its size even if it was
  // not read.
  if (file.tooLarge) return fail(O::TooLarge);
  if (!file.read) return fail(O::Unreadable);
  OwnDeckRead read = ReadOwnDeck(file.bytes);
  switch (read.problem) {
    case OwnDeckProblem::None: break;
    case OwnDeckProblem::TooLarge: return fail(O::TooLarge);
    case OwnDeckProblem::NotText: return fail(O::NotText);
    case OwnDeckProblem::NotDeck: return fail(O::NotDeck);
    case OwnDeckProblem::NewerVersion: return fail(O::NewerVersion);
  }
  if (read.deck.truths.empty() && read.deck.dares.empty()) return fail(O::Nothing);
  std::vector<std::string> storedTruths = StoredOwnEntries(Prefs(), VoR::Verdad);
  std::vector<std::string> storedDares = StoredOwnEntries(Prefs(), VoR::Reto);
  // Entries already held are dropped before the room is measured: a file of five truths, four of
  // them stored, needs room for one.
  std::vector<std::string> truths = NotInDeck(read.deck.truths, storedTruths);
  std::vector<std::string> dares = NotInDeck(read.deck.dares, storedDares);
  int roomTruths = kOwnListCapacity - static_cast<int>(storedTruths.size());
  int roomDares = kOwnListCapacity - static_cast<int>(storedDares.size());
  // One list without room refuses both, so a deck is never half imported. The numbers returned are
  // the room left, held at zero should a list already exceed the capacity.
  if (static_cast<int>(truths.size()) > roomTruths || static_cast<int>(dares.size()) > roomDares)
    return fail(O::TooMany, std::max(0, roomTruths), std::max(0, roomDares));
  if (truths.empty() && dares.empty()) return fail(O::AllThere);
  // Everything has been checked: from here on every entry goes in.
  for (const auto& t : truths) editor ? editor->Añadir(VoR::Verdad, t) : AñadirPropio(GetScene(), VoR::Verdad, t);
  // With an editor set, its rows follow each add. The returned slot can be ignored because the
  // room was checked above.
  for (const auto& d : dares) editor ? editor->Añadir(VoR::Reto, d) : AñadirPropio(GetScene(), VoR::Reto, d);
  engine::Log::Info("Own deck imported from " + file.path + ": " + std::to_string(truths.size()) + " truths, " +
                    std::to_string(dares.size()) + " dares");
  // Counts what was added, which can be less than the file holds.
  return {O::Taken, static_cast<int>(truths.size()), static_cast<int>(dares.size())};
}

void ArchivoVoR::Mostrar(const Result& result) { Avisar(AvisoImport(result.outcome), result.truths, result.dares); }
