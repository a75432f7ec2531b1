#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Picture.h"

namespace engine {
class Label;
class RawImage;
}  // namespace engine

class playersBottle;

// One row of the roster: a player's name, the slot it is stored in, and the photo. Its controls delete
// the player or pick a photo from the gallery.
class itenData : public engine::Behaviour {
 public:
  static constexpr int kPickSize = 512;      // the longest side a picked picture is loaded at
  static constexpr double kPickerDelay = 2;  // game seconds from the photo control to the picker
  static constexpr double kReloadDelay = 1;  // game seconds from the picker to reloading the photo

  engine::Label* nameUI = nullptr;
  std::string nameStri;
  std::string slotKey;  // "j" + n
  engine::RawImage* userPhoto = nullptr;
  std::shared_ptr<engine::Picture> defoulImage;
  std::string path;

  void EliminarJugador();
  void ElegirImagenPlayer();
  void AplicarNombre();

  // Shows the photo file of this row's name; a file that cannot be decoded shows `onFailure`. Answers
  // whether the file exists.
  bool CargarFoto(const std::shared_ptr<engine::Picture>& onFailure);
  // The same once the current frame has been drawn, as the rows do when they are built.
  engine::Routine CargarAlDibujar(std::shared_ptr<engine::Picture> onFailure);

 private:
  playersBottle* Roster() const;
  void AbrirGaleria();
  engine::Routine Recargar();
};
