#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Picture.h"

namespace engine {
class Object;
class RawImage;
}  // namespace engine

class DataPlayer;

// Seats the roster round the bottle in named play: the layout for the number of players, the names in
// roster order, each player's photo, the points; hides the seats' labels while a player is on turn.
class GetbotteP : public engine::Behaviour {
 public:
  static constexpr int kMinPlayers = 2;
  static constexpr int kMaxPlayers = 15;
  static constexpr int kMaxPhotoSeats = 12;   // from 13 players on no photo is read
  static constexpr int kMaxPictureSeats = 8;  // layouts 9 to 15 have no seat pictures

  // One layout per player count N, indexed by N (2 to 15): its root and, per seat, the seat object (with
  // its record), the name label object, the points label object and, up to 8 players, the picture.
  struct Layout {
    engine::Object* uitext = nullptr;
    std::vector<engine::Object*> strinpla;
    std::vector<engine::Object*> nameUiP;
    std::vector<engine::Object*> uiPunto;
    std::vector<engine::RawImage*> playerimage;
  };
  std::array<Layout, kMaxPlayers + 1> layouts;

  engine::Object* girarButon = nullptr;
  int numplayer = 0;
  int playernumReal = 0;
  bool suichtplayers = false;
  std::shared_ptr<engine::Picture> tempImage;
  std::shared_ptr<engine::Picture> defoulUserImage;

  void Start() override;
  void DesactivarPlayersUi();
  void ActivarPlayersUi();
  void CargarImagen(const std::string& name);

  // The seat record i of the layout in use, or null.
  DataPlayer* Seat(int i) const;
  static bool IsLayoutCount(int n) { return n >= kMinPlayers && n <= kMaxPlayers; }

 private:
  void SetLabels(bool visible);
};
