/*
 * Keeps the roster on screen in step with the numbered list in the preferences, and takes the
 * players' photos. A new name goes to the store first; then CrearFila adds its row, or
 * MostrarPlayersCreados rebuilds them all, and SoloMostrar refreshes the counter and controls. A
 * row's cell follows from its slot number, so an empty slot leaves a gap. For a photo, the preview
 * must be open before the picker answers; TomarFoto then shows the picture, waits for it to be
 * drawn and saves what the screen shows inside the frame.
 */
#include "players/playersBottle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"
#include "game-state/PlayerPhoto.h"
#include "players/itenData.h"

namespace {

constexpr int kJpegQuality = 75;

// An empty string counts as blank too, since all_of over nothing is true.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

engine::PixelRect playersBottle::ScreenArea(const engine::Object& frame, const engine::PixelRect& screen) {
  // The canvas is scaled evenly until it fits and is then centred: a screen 100 pixels wider than
  // the scaled canvas puts the canvas's left edge at x = 50.
  float s = std::min(screen.w / engine::Scene::kCanvasWidth, screen.h / engine::Scene::kCanvasHeight);
  engine::Vec2 offset{(screen.w - engine::Scene::kCanvasWidth * s) / 2,
                      (screen.h - engine::Scene::kCanvasHeight * s) / 2};
  engine::Vec2 corners[4];  // bottom left, top left, top right, bottom right
  frame.WorldCorners(corners);
  auto pixel = [&](engine::Vec2 p) { return offset + p * s; };
  engine::Vec2 bottomLeft = pixel(corners[0]), topLeft = pixel(corners[1]), bottomRight = pixel(corners[3]);
  int left = static_cast<int>(bottomLeft.x), bottom = static_cast<int>(bottomLeft.y);
  // The size is the difference of truncated edges, not a truncated size, so the far edge stays on
  // its own pixel: edges at 10.4 and 411.2 give left 10 and width 401.
  return {left, bottom, static_cast<int>(bottomRight.x) - left, static_cast<int>(topLeft.y) - bottom};
}

void playersBottle::Start() {
  if (engine::NumberedList(Prefs(), keys::Roster).TopSlot() != 0)
    MostrarPlayersCreados();
  else
    SoloMostrar();
}

void playersBottle::LateUpdate() {
  // A scroll bar only where there is something to scroll.
  if (scroll && scroll->bar) scroll->bar->GetObject().SetActive(scroll->Range() > 0);
}

RowGrid playersBottle::Grid() const { return {GetObject().Size().x, columnCount, rowTemplate.size}; }

// Takes the highest slot, not the number of players, because empty slots below it keep their
// cells.
void playersBottle::SizeContainer(int topSlot) {
  engine::Object& container = GetObject();
  RowGrid grid = Grid();
  float height = static_cast<float>(grid.Rows(topSlot)) * grid.CellHeight();
  // Stretched from its top edge down: the top stays where it is, whatever its anchors.
  engine::RectLayout& l = container.layout;
  float parentHeight = container.Parent() ? container.Parent()->Size().y : engine::Scene::kCanvasHeight;
  // Solved from height = top edge - bottom edge. With both anchors on the parent's top and
  // offsetMax.y at 0, 7 slots in 3 columns make 3 rows, 720 at 240 each, and offsetMin.y becomes
  // -720.
  l.offsetMin.y = l.offsetMax.y + (l.anchorMax.y - l.anchorMin.y) * parentHeight - height;
}

itenData* playersBottle::CrearFila(int slot, const std::string& name) {
  if (!rowTemplate.make) return nullptr;
  RowGrid grid = Grid();
  // Slots count from 1 and cells from 0: slot 5 in 3 columns is i = 4, so column 1 of row 1, the
  // middle of the second row.
  int i = slot - 1, column = i % grid.Columns(), row = i / grid.Columns();
  std::string rowName = GetObject().name + " item at (" + std::to_string(column) + "," + std::to_string(row) + ")";
  engine::Object& item = rowTemplate.make(GetObject(), rowName);
  // Placed from the container's top, so that the rows keep their cells when the container grows.
  item.layout = engine::RectLayout::At({0.5f, 1}, {grid.CellWidth(), grid.CellHeight()}, grid.FromTop(i));
  item.transform.scale = {1, 1};
  auto* data = item.Get<itenData>();
  if (!data) return nullptr;
  data->nameStri = name;
  data->slotKey = engine::NumberedList(Prefs(), keys::Roster).SlotKey(slot);
  data->AplicarNombre();
  data->StartRoutine(data->CargarAlDibujar(defoulImage));
  return data;
}

void playersBottle::MostrarPlayersCreados() {
  for (auto& child : GetObject().Children())
    if (child->Get<itenData>()) child->Destroy();
  engine::NumberedList roster(Prefs(), keys::Roster);
  int top = roster.TopSlot();
  SizeContainer(top);
  for (int n = 1; n <= top; ++n)
    if (std::string name = roster.Slot(n); !name.empty()) CrearFila(n, name);
  Invoke(&playersBottle::SoloMostrar, kFirstRefresh);
}

void playersBottle::SoloMostrar() { ShowCount(engine::NumberedList(Prefs(), keys::Roster).Recount()); }

void playersBottle::ShowCount(int c) {
  if (totalPlayers) totalPlayers->text = std::to_string(c) + "/" + std::to_string(playerLimite);
  if (c != 1) SetUsable(addButton, c < playerLimite);
  // No players means a nameless game and two or more a named one, so only a count of 1 blocks the
  // play control.
  SetUsable(playButton, c != 1);
  if (txtNullname) txtNullname->SetActive(c == 0);
  if (playHint) {
    const char* key = c == 0              ? "roster.hint.nameless"
                      : c == 1            ? "roster.hint.oneMore"
                      : c >= playerLimite ? "roster.hint.full"
                                          : "roster.hint.ready";
    playHint->text = Translated(*this, key);
  }
}

void playersBottle::AñadirPLayersBotella() {
  // A name of blanks would seat an invisible player: it counts as empty.
  if (!inputPlayers || Blank(inputPlayers->text)) return;
  engine::NumberedList roster(Prefs(), keys::Roster);
  // Never past the limit, whatever state the add control is in.
  if (roster.Recount() >= playerLimite) return SoloMostrar();
  if (addTexAni) addTexAni->Play();
  std::string name = inputPlayers->text;
  // Read before Add() to tell an append from a packing. With a top of 3, slot 4 is a new last row
  // and only that row is made; 3 or less means stored names have moved, and the slotKey of the old
  // rows can no longer be relied on.
  int top = roster.TopSlot();
  int slot = roster.Add(name);
  if (slot <= top) {
    // The list was packed to make room: every row has a new slot.
    MostrarPlayersCreados();
  } else {
    SizeContainer(slot);
    CrearFila(slot, name);
  }
  SoloMostrar();
  inputPlayers->SetText("");
  if (scroll) scroll->SetValue(1);  // the new row is the last one
}

void playersBottle::PlayGameNameCondition() {
  Prefs().SetInt(keys::conName, stored::Players(Prefs()) > 0 ? 1 : 0);
}

engine::Object* playersBottle::PreviewPanel() const {
  engine::Object* holder = Find("Panel Prw image p");
  return holder ? holder->Child(0) : nullptr;
}

// Has to run before the picker can answer, since TomarFoto treats a hidden preview as a cancelled
// photo. The former picture is cleared so that it does not appear under another player's name.
void playersBottle::MostrarVistaPrevia(const std::string& playerName) {
  if (privewPlayerImage) privewPlayerImage->picture = nullptr;
  if (previewTitle) previewTitle->text = playerName;
  Aviso("roster.photo.opening");
  if (engine::Object* preview = PreviewPanel()) preview->SetActive(true);
}

void playersBottle::OcultarVistaPrevia() {
  if (engine::Object* preview = PreviewPanel()) preview->SetActive(false);
}

void playersBottle::Aviso(const std::string& key) {
  if (previewStatus) previewStatus->text = key.empty() ? "" : Translated(*this, key);
}

void playersBottle::ElejirImagen(int maxSize) {
  engine::Gallery* gallery = GetPlatform().gallery;
  if (!gallery) {
    pick_ = Pick::Failed;
    return Aviso("roster.photo.unreadable");
  }
  pick_ = Pick::Open;
  engine::Answer<engine::GalleryPick> answer = gallery->PickImage("image/*", maxSize);
  engine::Log::Info("Permission result: " + gallery->Permission());
  StartRoutine(TomarFoto(answer));
}

// The answer is taken by value because the routine goes on after ElejirImagen has returned and its
// local is gone.
engine::Routine playersBottle::TomarFoto(engine::Answer<engine::GalleryPick> answer) {
  engine::GalleryPick pick = co_await answer;
  engine::Object* preview = PreviewPanel();
  // Closed while the picker was open: the player gave up on this photo.
  bool abandoned = !preview || !preview->ActiveInHierarchy();
  if (!pick.picked || abandoned) {
    pick_ = Pick::Cancelled;
    OcultarVistaPrevia();
    co_return;
  }
  // Something was picked but no picture came with it. The preview stays open to show the notice,
  // while a cancelled pick hides it.
  if (!pick.picture) {
    engine::Log::Warn("Couldn't load texture from " + pick.path);
    pick_ = Pick::Failed;
    Aviso("roster.photo.unreadable");
    co_return;
  }
  MostrarEnVistaPrevia(pick.picture);
  Aviso("");
  // The capture reads the screen, so the new picture must have been drawn first; without this wait
  // the shot would hold the frame as it was before.
  co_await EndOfFrame();
  pick_ = GuardarFoto() ? Pick::Saved : Pick::Failed;
}

// The picture covers the whole frame, cut at the sides that overflow, so that the capture is all photo.
void playersBottle::MostrarEnVistaPrevia(const std::shared_ptr<engine::Picture>& picture) {
  if (!privewPlayerImage) return;
  privewPlayerImage->picture = picture;
  privewPlayerImage->preserveAspect = false;
  engine::Object& shown = privewPlayerImage->GetObject();
  // Measured on the parent, because this method replaces the image's own layout: a second photo
  // would otherwise be fitted to the size of the first.
  engine::Vec2 frame = shown.Parent() ? shown.Parent()->Size() : shown.Size();
  if (picture->width <= 0 || picture->height <= 0) return;
  // The larger ratio makes the picture cover both sides. For 512 x 384 in a 400 x 400 frame the
  // ratios are 0.78 and 1.04, so it is shown at about 533 x 400 and loses some 67 at the left and
  // at the right.
  float k = std::max(frame.x / static_cast<float>(picture->width), frame.y / static_cast<float>(picture->height));
  shown.layout = engine::RectLayout::At({0.5f, 0.5f}, {picture->width * k, picture->height * k});
}

bool playersBottle::GuardarFoto() {
  engine::Platform& platform = GetPlatform();
  if (!platform.images || !platform.files || !rectT) return false;
  // The pixels come from the screen, so the photo's size follows the canvas scale: a 400-unit
  // frame at a scale of 1.5 gives about 600 pixels a side. A failed capture skips the encoding
  // and, through the empty jpeg, the writing.
  auto shot = platform.images->ReadScreen(ScreenArea(*rectT, platform.images->ScreenSize()));
  auto jpeg = shot ? platform.images->EncodeJpeg(*shot, kJpegQuality) : std::nullopt;
  path = PhotoPath(platform.files->DataDir(), tempplayername);
  if (!jpeg || !platform.files->WriteAll(path, *jpeg)) {
    engine::Log::Error("The photo of " + tempplayername + " could not be saved to " + path);
    Aviso("roster.photo.notSaved");
    return false;
  }
  engine::Log::Info("Photo saved to " + path);
  return true;
}
