#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Images.h"
#include "engine/platform/Picture.h"
#include "players/ScrollableList.h"

namespace engine {
class Animation;
class Button;
class InputField;
class Label;
class Object;
class RawImage;
class ScrollView;
}  // namespace engine

class itenData;

// The roster editor, on the list container "Content PlayersBotella": adds the typed names to the
// numbered list "j", shows one row per player in a grid, keeps the counter and the controls in step with
// the number of players, and saves the photo picked for a player as a capture of the photo frame.
class playersBottle : public engine::Behaviour {
 public:
  static constexpr double kFirstRefresh = 6;  // game seconds from building the rows to the first refresh

  engine::InputField* inputPlayers = nullptr;
  RowTemplate rowTemplate;
  int columnCount = 1;
  int itemCount = 1;  // ScrollableList's; the roster shows as many rows as it holds
  engine::Label* totalPlayers = nullptr;
  engine::Button* addButton = nullptr;
  engine::Button* playButton = nullptr;
  engine::Animation* addTexAni = nullptr;
  engine::Object* txtNullname = nullptr;
  engine::RawImage* privewPlayerImage = nullptr;
  std::shared_ptr<engine::Picture> defoulImage;
  engine::Object* rectT = nullptr;
  int playerLimite = 15;
  std::string tempplayername;
  std::string path;

  // Beyond the editor's own parts: the list's scroll view (a new row is scrolled into sight), a line that
  // says what the play control will do, and the preview's title and message.
  engine::ScrollView* scroll = nullptr;
  engine::Label* playHint = nullptr;
  engine::Label* previewTitle = nullptr;
  engine::Label* previewStatus = nullptr;

  void Start() override;
  void LateUpdate() override;

  void AñadirPLayersBotella();
  void SoloMostrar();
  void MostrarPlayersCreados();
  void PlayGameNameCondition();
  void ElejirImagen(int maxSize);

  // The screen pixels under a canvas object, for a screen of the given size: its corners mapped the way
  // the canvas is fitted to the screen (scaled to fit, centred), cut to whole pixels before the sides are
  // taken. Origin at the bottom left, y up.
  static engine::PixelRect ScreenArea(const engine::Object& frame, const engine::PixelRect& screen);
  // The counter, the controls and the hint for c players.
  void ShowCount(int c);
  // The preview panel: the first child of "Panel Prw image p".
  engine::Object* PreviewPanel() const;
  // Opens the preview for a player's photo, before the gallery opens.
  void MostrarVistaPrevia(const std::string& playerName);
  void OcultarVistaPrevia();
  // From the picker's opening until its photo is saved or given up.
  bool PickOpen() const { return pick_ == Pick::Open; }
  bool PickFailed() const { return pick_ == Pick::Failed; }

 private:
  enum class Pick { None, Open, Saved, Cancelled, Failed };
  void SizeContainer(int topSlot);
  itenData* CrearFila(int slot, const std::string& name);
  engine::Routine TomarFoto(engine::Answer<engine::GalleryPick> answer);
  void MostrarEnVistaPrevia(const std::shared_ptr<engine::Picture>& picture);
  bool GuardarFoto();
  void Aviso(const std::string& key);
  RowGrid Grid() const;

  Pick pick_ = Pick::None;
};
