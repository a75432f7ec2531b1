/*
 * Fills the seats of the bottle table from the stored roster when named play is on. Start picks
 * the layout for the stored player count and gives each seat its name and its picture, which
 * CargarImagen hands over through tempImage. Afterwards numplayer tells Seat and the label
 * switches which layout to work on; while it is 0, Seat answers null and no label changes.
 */
#include "bottle/GetbotteP.h"

#include "bottle/DataPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "game-state/PlayerPhoto.h"

namespace {
// Photos are small (the roster saves them at the size of their frame); anything far larger is refused.
constexpr int kMaxPhotoSide = 2048;
}  // namespace

void GetbotteP::Start() {
  suichtplayers = Prefs().GetInt(keys::conName) == 1;
  if (!suichtplayers) return;
  int n = stored::Players(Prefs());
  playernumReal = engine::NumberedList(Prefs(), keys::Roster).TopSlot();
  // Leaving here keeps numplayer at 0, which stops Seat and SetLabels from using an unfit index.
  if (!IsLayoutCount(n)) return;
  numplayer = n;
  Layout& layout = layouts[n];
  if (layout.uitext) layout.uitext->SetActive(true);
  // Names in roster order, deleted slots skipped; never more than the layout's players.
  std::vector<std::string> names = engine::NumberedList(Prefs(), keys::Roster).ReadArray();
  // Pads a short roster with empty names and cuts a long one, so names[i] exists for every seat:
  // with 4 players and 3 stored names, the fourth seat gets an empty one.
  names.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n && i < static_cast<int>(layout.strinpla.size()); ++i) {
    engine::Object* seat = layout.strinpla[i];
    seat->SetActive(true);
    DataPlayer* record = seat->Get<DataPlayer>();
    if (!record) continue;
    record->playerName = names[i];
    record->AplicarValores();
    if (n <= kMaxPhotoSeats) CargarImagen(names[i]);
    // With three players the seat itself shows the default picture, while its record still
    // receives the loaded photo.
    if (n <= kMaxPictureSeats && i < static_cast<int>(layout.playerimage.size()) && layout.playerimage[i])
      layout.playerimage[i]->picture = n == 3 ? defoulUserImage : tempImage;
    record->imagePlayer = tempImage;
  }
}

// Leaves its result in tempImage: the decoded photo, or the default picture when the file is
// absent, unreadable or not decodable. Setting it on every path keeps one player's photo from
// passing to the next seat.
void GetbotteP::CargarImagen(const std::string& name) {
  engine::Files& files = *GetPlatform().files;
  std::string path = PhotoPath(files.DataDir(), name);
  if (!files.Exists(path)) {
    engine::Log::Info("No se encontro la imagen del player: " + name + " " + path);
    tempImage = defoulUserImage;
    return;
  }
  auto bytes = files.ReadAll(path, kMaxPhotoFile);
  auto picture = bytes && GetPlatform().images ? GetPlatform().images->Decode(*bytes, kMaxPhotoSide) : nullptr;
  if (!picture) {
    engine::Log::Warn("No se pudo cargar la imagen" + path);
    tempImage = defoulUserImage;
    return;
  }
  engine::Log::Info(path);
  tempImage = picture;
}

DataPlayer* GetbotteP::Seat(int i) const {
  if (!IsLayoutCount(numplayer) || i < 0 || i >= static_cast<int>(layouts[numplayer].strinpla.size())) return nullptr;
  return layouts[numplayer].strinpla[i]->Get<DataPlayer>();
}

void GetbotteP::SetLabels(bool visible) {
  if (!IsLayoutCount(numplayer)) return;
  const Layout& layout = layouts[numplayer];
  // The label lists may be shorter than the player count or hold nulls, hence the checks seat by
  // seat.
  for (int i = 0; i < numplayer; ++i) {
    if (i < static_cast<int>(layout.nameUiP.size()) && layout.nameUiP[i]) layout.nameUiP[i]->SetActive(visible);
    if (i < static_cast<int>(layout.uiPunto.size()) && layout.uiPunto[i]) layout.uiPunto[i]->SetActive(visible);
  }
}

void GetbotteP::DesactivarPlayersUi() { SetLabels(false); }

// Brings back the spin button too, even with no layout in use; DesactivarPlayersUi does not touch
// it.
void GetbotteP::ActivarPlayersUi() {
  if (girarButon) girarButon->SetActive(true);
  SetLabels(true);
}
