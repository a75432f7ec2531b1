/*
 * Runs one roster row: its name, its photo and its removal. Photo files are found by player name,
 * so a change to one reaches all rows of that name through Namesakes. Picking goes from
 * ElegirImagenPlayer, which opens the preview, to AbrirGaleria after a delay, and then to
 * Recargar, which waits for the pick and reloads the photo.
 */
#include "players/itenData.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game-state/Keys.h"
#include "game-state/PlayerPhoto.h"
#include "players/playersBottle.h"

namespace {

// Photos are saved at the size of their frame on the screen; anything far larger is refused.
constexpr int kMaxPhotoSide = 2048;

// The rows of the same name: they share one photo file.
std::vector<itenData*> Namesakes(engine::Object& container, const std::string& name) {
  std::vector<itenData*> out;
  for (auto& child : container.Children())
    if (auto* row = child->Get<itenData>(); row && !child->IsDestroyed() && row->nameStri == name) out.push_back(row);
  return out;
}

}  // namespace

playersBottle* itenData::Roster() const {
  engine::Object* list = Find("Content PlayersBotella");
  return list ? list->Get<playersBottle>() : nullptr;
}

void itenData::AplicarNombre() {
  if (nameUI) nameUI->text = nameStri;
}

void itenData::EliminarJugador() {
  engine::NumberedList(Prefs(), keys::Roster).Delete(slotKey);
  if (playersBottle* roster = Roster()) roster->SoloMostrar();
  if (engine::Files* files = GetPlatform().files) {
    path = PhotoPath(files->DataDir(), nameStri);
    if (files->Exists(path) && !files->Delete(path)) engine::Log::Error("The photo " + path + " could not be deleted");
  }
  // Marked as destroyed before the search, so Namesakes skips this row. The others have lost the
  // shared file and return to their default picture.
  GetObject().Destroy();
  if (engine::Object* container = GetObject().Parent())
    for (itenData* other : Namesakes(*container, nameStri))
      if (other->userPhoto) other->userPhoto->picture = other->defoulImage;
}

// The result says whether a photo file exists, not whether it was decoded: an unreadable one shows
// onFailure and still returns true. Without a file, the current picture stays as it is.
bool itenData::CargarFoto(const std::shared_ptr<engine::Picture>& onFailure) {
  engine::Platform& platform = GetPlatform();
  if (!platform.files) return false;
  path = PhotoPath(platform.files->DataDir(), nameStri);
  if (!platform.files->Exists(path)) {
    engine::Log::Info("No se encontro la imagen del player: " + nameStri);
    return false;
  }
  auto bytes = platform.files->ReadAll(path, kMaxPhotoFile);
  auto picture = bytes && platform.images ? platform.images->Decode(*bytes, kMaxPhotoSide) : nullptr;
  if (!picture) engine::Log::Warn("No se pudo cargar la imagen");
  if (userPhoto) userPhoto->picture = picture ? picture : onFailure;
  return true;
}

// The picture is taken by value because the routine is suspended before using it, and a reference
// could outlive its source.
engine::Routine itenData::CargarAlDibujar(std::shared_ptr<engine::Picture> onFailure) {
  co_await EndOfFrame();
  CargarFoto(onFailure);
}

void itenData::ElegirImagenPlayer() {
  playersBottle* roster = Roster();
  if (!roster) return;
  roster->MostrarVistaPrevia(nameUI ? nameUI->text : nameStri);
  Invoke(&itenData::AbrirGaleria, kPickerDelay);
}

void itenData::AbrirGaleria() {
  playersBottle* roster = Roster();
  engine::Object* preview = roster ? roster->PreviewPanel() : nullptr;
  if (!preview || !preview->ActiveInHierarchy()) return;  // closed before the gallery opened
  roster->tempplayername = nameUI ? nameUI->text : nameStri;
  roster->ElejirImagen(kPickSize);
  StartRoutine(Recargar());
}

engine::Routine itenData::Recargar() {
  co_await Wait(kReloadDelay);
  // The photo is saved only once the player has picked one, however long that takes.
  co_await Until([this] { return !Roster() || !Roster()->PickOpen(); });
  playersBottle* roster = Roster();
  engine::Object* container = GetObject().Parent();
  if (!roster || !container) co_return;
  bool exists = false;
  // CargarFoto stands left of the || so that it runs for every namesake; the other way round, the
  // first success would skip the rest.
  for (itenData* row : Namesakes(*container, nameStri)) exists = row->CargarFoto(row->defoulImage) || exists;
  // With no file or a failed pick, the preview stays open.
  if (exists && !roster->PickFailed()) roster->OcultarVistaPrevia();
}
