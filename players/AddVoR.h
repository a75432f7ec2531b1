#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "players/OwnLists.h"
#include "players/ScrollableList.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
class Scene;
class ScrollView;
}  // namespace engine

// The list editor of the players' own truths and dares, on "Content Ui Retos": a field and an add control
// per list, a row per stored entry with its delete control, the counts, and the play control, usable with
// two truths and two dares at least. The lists are the numbered lists "V" and "R"; only this editor's
// counters reach the game.
class AddVoR : public engine::Behaviour {
 public:
  engine::InputField* inputVerdad = nullptr;
  engine::InputField* inputReto = nullptr;
  RowTemplate verdadTemplate;  // AddVdata rows; its aspect gives the cells of both lists
  RowTemplate retoTemplate;    // AddRdata rows
  int itemCount = 1;           // rows made per added entry
  int columnCount = 1;
  engine::Label* totalVerdades = nullptr;
  engine::Label* totalRetos = nullptr;
  engine::Button* playButton = nullptr;
  int incremtVerdad = 0, incremtReto = 0;
  std::string verdakey, retoKey;

  // Beyond the editor's own parts: the two list containers and their scroll views, the add controls
  // (unusable while a list is full), the empty-list notes and a line that says what play needs.
  engine::Object* contentVerdades = nullptr;
  engine::Object* contentRetos = nullptr;
  engine::ScrollView* scrollVerdades = nullptr;
  engine::ScrollView* scrollRetos = nullptr;
  engine::Button* addVerdadButton = nullptr;
  engine::Button* addRetoButton = nullptr;
  engine::Object* emptyVerdades = nullptr;
  engine::Object* emptyRetos = nullptr;
  engine::Label* playHint = nullptr;

  // Every time the editor is shown it builds its rows and recounts, so that what other editors wrote
  // in the meantime shows and the counts are true.
  void OnEnable() override { MostrarPlayersCreados(); }

  void AñadirVerdad();
  void AñadirRetos();
  void SoloMostrarVerdades();
  void SoloMostrarRetos();
  void MostrarPlayersCreados();

  // The add of a text that does not come from a field (an imported file, the prompt form): the slot, the
  // rows and the recount, as the add controls do. Returns the new slot; 0 when the list is full.
  int Añadir(VoR kind, const std::string& text);
  // The rows of one list, built again from the store.
  void MostrarLista(VoR kind);
  int RowsShown(VoR kind) const { return kind == VoR::Verdad ? rowsVerdad_ : rowsReto_; }

 private:
  engine::Object* Container(VoR kind) const { return kind == VoR::Verdad ? contentVerdades : contentRetos; }
  RowGrid Grid(VoR kind) const;
  void SizeContainer(VoR kind, int rows);
  void AñadirDe(VoR kind, engine::InputField* field);
  void CrearFila(VoR kind, int slot, int column, int row, const std::string& text);
  void Recontar(VoR kind);
  void MostrarControles();

  int rowsVerdad_ = 0, rowsReto_ = 0;  // grid rows in use
};

// The list editor's add for a scene: through the editor on "Content Ui Retos" when the scene has one, so
// that its rows follow, otherwise on the store alone. Returns the new slot; 0 when the list is full.
int AñadirPropio(engine::Scene& scene, VoR kind, const std::string& text);
