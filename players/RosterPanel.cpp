/*
 * Builds the roster editor's widgets in code and wires them to the playersBottle component, which
 * does the work behind them. BuildRosterPanel makes the list first, because that creates the
 * playersBottle whose label, field, button and preview pointers the other builders fill in. Taps
 * go from the controls to that component, to a row's itenData or to RosterPanel, and the row
 * template set at the end lets the component make rows later. The panel starts hidden;
 * OpenRosterToPlay gives it a game to start, and Jugar closes it and runs that game.
 */
#include "players/RosterPanel.h"

#include "game-ui/BackKey.h"
#include "game-ui/SoundClick.h"
#include "audio/SoundObjects.h"
#include "audio/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"
#include "players/LimitToggles.h"
#include "players/itenData.h"
#include "players/playersBottle.h"
#include "players/NameLength.h"

using namespace engine;

namespace {

constexpr Vec2 kCardSize{660, 1180};
constexpr float kListTop = 222, kListBottom = 282;  // the grid's margins from the card's top and bottom
constexpr float kListWidth = 600;
constexpr int kColumns = 3;
// A cell is 600 / 3 = 200 wide and 240 high. RowGrid takes only the proportion from this and
// scales it to the container, so the fixed offsets in MakeRow fit as long as the list stays 600
// wide with 3 columns.
constexpr Vec2 kRowSize{kListWidth / kColumns, 240};
constexpr float kFrameSide = 400;

std::shared_ptr<Picture> Avatar(Object& anywhere) { return LoadArtPicture(anywhere, "seat/avatar.svg", 256, 256); }


// One player of the grid: the photo in a disc with its two controls as badges on it, the name below.
Object& MakeRow(Object& parent, std::string name, const std::shared_ptr<Picture>& avatar, bool canPick,
                SoundClick& click) {
  const Theme& t = Theme::Current();
  // This size and place are provisional: CrearFila replaces the whole layout with the slot's cell
  // once the row is built.
  Object& row = parent.AddChild(std::move(name), RectLayout::At({0.5f, 1}, kRowSize));
  auto& data = row.Add<itenData>();
  data.defoulImage = avatar;
  Panel& tile = MakePanel(row, "Fondo", RectLayout::Fill(7), {1, 1, 1, 0.07f}, t.radius);
  tile.borderWidth = 2;
  tile.borderColor = {1, 1, 1, 0.10f};

  // A radius of 64, half of 128, turns the square panel into a disc. It reaches from 18 to 146
  // below the row's top, and the two badges, 50 to the right of its centre, sit over its edge.
  Panel& disc = MakePanel(row, "Marco", RectLayout::At({0.5f, 1}, {128, 128}, {0, -82}), t.surfaceRaised, 64);
  disc.borderWidth = 3;
  disc.borderColor = t.gold.WithAlpha(0.7f);
  disc.shadowSize = 8;
  Object& photo = disc.GetObject().AddChild("Foto", RectLayout::Fill(6));
  data.userPhoto = &photo.Add<RawImage>();
  data.userPhoto->circle = true;
  data.userPhoto->picture = avatar;

  Label& label = MakeLabel(row, "Nombre", RectLayout::At({0.5f, 0}, {180, 70}, {0, 48}), "", 26, t.text, true);
  label.style.minSize = 16;
  label.style.shadowOffset = {0, -2};
  data.nameUI = &label;

  Button& remove = MakeIconButton(row, "Eliminar Jugador", RectLayout::At({0.5f, 1}, {50, 50}, {50, -34}),
                                  "icons/trash.svg", ButtonStyle::Danger);
  // The handler keeps a reference to the row's own itenData. The button is a child of that same
  // row, so the two go together.
  OnTap(remove, &click, [&data] { data.EliminarJugador(); });
  Button& pick = MakeIconButton(row, "Foto Jugador", RectLayout::At({0.5f, 1}, {54, 54}, {50, -128}),
                                "icons/camera.svg", ButtonStyle::Gold);
  OnTap(pick, &click, [&data] { data.ElegirImagenPlayer(); });
  // Where there is no gallery, there is nothing to pick from.
  pick.GetObject().SetActive(canPick);
  AddLimitToggles(row, data, click);
  auto& pop = row.Add<Animation>();
  AnimationClip appear;
  appear.tweens = {Tween::Scale(0.6f, 1, GameSeconds(0.3f), Ease::OutBack), Tween::Fade(0, 1, GameSeconds(0.15f))};
  pop.AddClip(appear);
  // Plays for each row that is made, so a rebuild by MostrarPlayersCreados pops the whole grid and
  // not just a new row.
  pop.playOnStart = true;
  return row;
}

void BuildHeader(Object& card, playersBottle& roster, SoundClick& click, animatorPanel& closer) {
  const Theme& t = Theme::Current();
  Panel& pill = MakePanel(card, "Contador", RectLayout::At({0, 1}, {124, 60}, {100, -66}), t.gold, 30);
  pill.topColor = Color::Hex(0xFFE08A);
  pill.shadowSize = 6;
  Label& counter = MakeLabel(pill.GetObject(), "totalPlayers", RectLayout::Fill(4), "0/15", 30, t.textDark, true);
  counter.style.wrap = false;
  roster.totalPlayers = &counter;
  auto& pop = pill.GetObject().Add<Animation>();
  AnimationClip bump;
  // Played through addTexAni when a name is accepted. It starts enlarged and ends at 1, so the
  // pill comes to rest at its normal size.
  bump.tweens = {Tween::Scale(1.35f, 1, GameSeconds(0.4f), Ease::OutBack)};
  pop.AddClip(bump);
  roster.addTexAni = &pop;

  Label& title = MakeCaption(card, "Titulo Jugadores", RectLayout::At({0.5f, 1}, {320, 64}, {6, -66}), "roster.title",
                             38, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  Button& close = MakeIconButton(card, "Cerrar Jugadores", RectLayout::At({1, 1}, {76, 76}, {-66, -66}),
                                 "icons/close.svg", ButtonStyle::Ghost);
  OnTap(close, &click, [&closer] { closer.BackAnimation(); });
}

void BuildNameField(Object& card, playersBottle& roster, RosterPanel& panel, SoundClick& click) {
  const Theme& t = Theme::Current();
  // The offset places the centre, so 30 + 237 is the left margin plus half of 474: the field runs
  // from 30 to 504. With the add control from 530 to 630, the pair lines up with the 600-wide
  // list, which also runs from 30 to 630 on the 660-wide card.
  InputField& field = MakeInput(card, "inputPlayers", RectLayout::At({0, 1}, {474, 92}, {30 + 237, -158}),
                                Translated(panel, "roster.placeholder"), stored::kNameLength);
  field.cornerRadius = 46;
  field.padding = 26;
  field.trailingSpace = 60;  // the length counter
  field.style.size = t.textBody;
  roster.inputPlayers = &field;
  auto& length = field.GetObject().Add<NameLength>();
  length.field = &field;
  length.count = &MakeLabel(field.GetObject(), "Largo Nombre", RectLayout{{1, 0}, {1, 1}, {-92, 0}, {-24, 0}, {0.5f, 0.5f}},
                            "", t.textSmall, t.textMuted, true, HAlign::Right);
  length.count->style.wrap = false;
  length.shake = &field.GetObject().Add<Animation>();
  AnimationClip shake;
  shake.name = "Shake";
  // The delays chain the three tweens: 0 to 0.05, 0.05 to 0.15 and 0.15 to 0.2 game seconds. Each
  // begins at the angle where the one before ended, and the last brings the field back to 0. If a
  // duration changes, the later delays must move with it.
  shake.tweens = {Tween::Rotate(0, 2.5f, GameSeconds(0.05f)),
                  Tween::Rotate(2.5f, -2.5f, GameSeconds(0.1f), Ease::InOutQuad, GameSeconds(0.05f)),
                  Tween::Rotate(-2.5f, 0, GameSeconds(0.05f), Ease::InOutQuad, GameSeconds(0.15f))};
  length.shake->AddClip(shake);
  Button& add = MakeIconButton(card, "Añadir Jugador", RectLayout::At({1, 1}, {100, 92}, {-30 - 50, -158}),
                               "icons/plus.svg", ButtonStyle::Primary);
  OnTap(add, &click, [&roster] { roster.AñadirPLayersBotella(); });
  // Enter adds the name as the add control does; both leave the typing in the field for the next name.
  field.onSubmit = [&roster, &add] {
    // Enter does not pass through the button, so the state that ShowCount gave the button has to
    // be asked for here.
    if (add.IsUsable()) roster.AñadirPLayersBotella();
  };
  add.keepsTyping = &field;
  roster.addButton = &add;
}

playersBottle& BuildList(Object& card) {
  const Theme& t = Theme::Current();
  float height = kCardSize.y - kListTop - kListBottom;
  // The list gets 1180 - 222 - 282 = 676 of height. Its centre is 222 + 338 = 560 below the card's
  // top, which leaves exactly the two margins; two rows of 240 fit whole and part of a third
  // shows.
  Panel& viewPanel =
      MakePanel(card, "Lista Jugadores", RectLayout::At({0.5f, 1}, {kListWidth, height}, {0, -kListTop - height / 2}),
                {0, 0, 0, 0.18f}, t.radius);
  Object& view = viewPanel.GetObject();
  view.Add<Mask>();
  auto& scroll = view.Add<ScrollView>();

  // Spans the view's width and hangs from its top edge with no height yet. SizeContainer later
  // moves only the bottom edge, and Grid() derives the cell size from this width.
  Object& content = view.AddChild("Content PlayersBotella", {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
  scroll.content = &content;
  auto& roster = content.Add<playersBottle>();
  roster.scroll = &scroll;
  roster.columnCount = kColumns;

  // A child of the card, not of the masked view: it lies 11 to 19 from the card's right edge,
  // beyond the list, which ends at 30, so the mask would cut it off.
  Object& barObject =
      card.AddChild("Barra Jugadores", RectLayout::At({1, 1}, {8, height - 40}, {-15, -kListTop - height / 2}));
  auto& bar = barObject.Add<ScrollBar>();
  bar.vertical = true;
  bar.handleColor = t.gold.WithAlpha(0.8f);
  bar.trackColor = {1, 1, 1, 0.08f};
  scroll.bar = &bar;

  // Placed beside the content and not inside it, because without players the content has no height
  // to centre on. ShowCount shows it at a count of 0.
  Object& empty = view.AddChild("txtNullname", RectLayout::Fill());
  Image& icon = MakeImage(empty, "Icono Vacio", RectLayout::At({0.5f, 0.5f}, {150, 150}, {0, 70}), "icons/players.svg");
  icon.color = t.textMuted.WithAlpha(0.45f);
  MakeCaption(empty, "Texto Vacio", RectLayout::At({0.5f, 0.5f}, {460, 110}, {0, -70}), "roster.empty", t.textBody,
              t.textMuted);
  roster.txtNullname = &empty;
  return roster;
}

void BuildPlayControls(Object& card, playersBottle& roster, RosterPanel& panel, SoundClick& click,
                       animatorPanel& closer) {
  const Theme& t = Theme::Current();
  Label& hint =
      MakeLabel(card, "Pista Jugadores", RectLayout::At({0.5f, 0}, {600, 44}, {0, 182}), "", t.textSmall, t.textMuted);
  hint.style.wrap = false;
  roster.playHint = &hint;
  // Play and done share this spot, and MostrarControles shows one of them at a time.
  RectLayout spot = RectLayout::At({0.5f, 0}, {460, 104}, {0, 94});
  Button& play = MakeTextButton(card, "Jugar Jugadores", spot, "roster.play", ButtonStyle::Primary);
  // The named or nameless choice is stored first, because Jugar() runs the game's callback before
  // it returns.
  OnTap(play, &click, [&roster, &panel] {
    roster.PlayGameNameCondition();
    panel.Jugar();
  });
  roster.playButton = &play;
  Button& done = MakeTextButton(card, "Listo Jugadores", spot, "roster.done", ButtonStyle::Secondary);
  OnTap(done, &click, [&closer] { closer.BackAnimation(); });
  panel.playControl = &play.GetObject();
  panel.doneControl = &done.GetObject();
}

// "Panel Prw image p": its first child is the preview, where the picked picture fills the photo frame that
// is captured as the player's photo.
void BuildPreview(Object& root, playersBottle& roster, SoundClick& click) {
  const Theme& t = Theme::Current();
  // PreviewPanel() finds this holder by its name and takes child 0, so the name must match the one
  // there and the modal must stay the first child.
  Object& holder = root.AddChild("Panel Prw image p", RectLayout::Fill());
  Modal preview = MakeModal(holder, "Vista Previa", {580, 840});
  Object& card = preview.card;
  // Back and the close control both hide the preview through the roster. TomarFoto takes a preview
  // hidden before the picker answers as a photo given up.
  CloseOnBack(preview.root, [&roster] { roster.OcultarVistaPrevia(); });

  Label& title =
      MakeLabel(card, "Titulo Vista Previa", RectLayout::At({0.5f, 1}, {500, 64}, {0, -66}), "", 40, t.text, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  roster.previewTitle = &title;

  Panel& border =
      MakePanel(card, "Borde Foto", RectLayout::At({0.5f, 1}, {kFrameSide + 24, kFrameSide + 24}, {0, -340}), t.gold,
                t.radiusSmall);
  border.topColor = Color::Hex(0xFFE08A);
  border.shadowSize = 10;
  // The area that GuardarFoto captures, through rectT. Its mask cuts off what MostrarEnVistaPrevia
  // lets overflow, and the gold border, 12 wider on each side, stays out of the shot.
  Object& frame = border.GetObject().AddChild("rectT", RectLayout::At({0.5f, 0.5f}, {kFrameSide, kFrameSide}));
  frame.Add<Mask>();
  MakePanel(frame, "Fondo Foto", RectLayout::Fill(), t.surface, 0);
  MakeImage(frame, "Icono Foto", RectLayout::At({0.5f, 0.5f}, {120, 120}), "icons/camera.svg").color =
      t.textMuted.WithAlpha(0.5f);
  Object& shown = frame.AddChild("privewPlayerImage", RectLayout::Fill());
  roster.privewPlayerImage = &shown.Add<RawImage>();
  roster.rectT = &frame;

  Label& status = MakeLabel(card, "Aviso Vista Previa", RectLayout::At({0.5f, 0}, {500, 90}, {0, 212}), "", t.textBody,
                            t.textMuted);
  roster.previewStatus = &status;
  Button& close = MakeTextButton(card, "Cerrar Foto", RectLayout::At({0.5f, 0}, {300, 96}, {0, 92}),
                                 "roster.photo.close", ButtonStyle::Secondary);
  OnTap(close, &click, [&roster] { roster.OcultarVistaPrevia(); });
}

}  // namespace

// Nothing watches onPlay, so code that sets it on a panel already enabled must call this
// afterwards.
void RosterPanel::MostrarControles() {
  if (playControl) playControl->SetActive(static_cast<bool>(onPlay));
  if (doneControl) doneControl->SetActive(!onPlay);
}

void RosterPanel::Jugar() {
  // Moved out before the panel closes: SetActive(false) leads to OnDisable, which clears onPlay,
  // and the callback would be lost. With no callback, the panel just closes.
  std::function<void()> play = std::move(onPlay);
  GetObject().SetActive(false);
  if (play) play();
}

Object& BuildRosterPanel(Object& parent) {
  Platform& platform = parent.GetScene().GetEngine().GetPlatform();
  SoundClick& click = AddSoundClick(parent, "Roster Click", sound::Click);
  Modal modal = MakeModal(parent, kRosterPanel, kCardSize);
  CloseOnBack(modal);
  Object& root = modal.root;
  Object& card = modal.card;
  auto& panel = root.Add<RosterPanel>();

  playersBottle& roster = BuildList(card);
  AddLimitsLegend(card, 254);
  BuildHeader(card, roster, click, modal.closer);
  BuildNameField(card, roster, panel, click);
  BuildPlayControls(card, roster, panel, click, modal.closer);
  BuildPreview(root, roster, click);

  std::shared_ptr<Picture> avatar = Avatar(root);
  roster.defoulImage = Avatar(root);  // its own copy: a photo that failed to decode is told from one never taken
  // Asked once, at build time, and captured by the template, so rows made later all get the same
  // answer.
  bool canPick = platform.gallery && platform.gallery->Available();
  // The template outlives this call. It shares ownership of the avatar, but holds the click sound
  // by reference, so that must live as long as the roster can make rows.
  roster.rowTemplate = {kRowSize, [avatar, canPick, &click](Object& list, std::string name) -> Object& {
                          return MakeRow(list, std::move(name), avatar, canPick, click);
                        }};
  // Until the first refresh, the counter and the controls show what the store holds.
  // The players as the store holds them, counted without writing anything.
  roster.ShowCount(NumberedList(parent.GetScene().GetEngine().Prefs(), keys::Roster).Filled());
  // Needs the two pointers set by BuildPlayControls. With onPlay still empty, it leaves the done
  // control showing.
  panel.MostrarControles();
  root.SetActive(false);
  return root;
}

bool OpenRosterToPlay(Scene& scene, std::function<void()> play) {
  Object* root = scene.Find(kRosterPanel);
  auto* panel = root ? root->Get<RosterPanel>() : nullptr;
  if (!panel) return false;
  // Set before the panel is switched on, because OnEnable chooses the controls from it. The second
  // call to MostrarControles covers a panel that was already open. When there is no panel, the
  // callback is dropped without being run.
  panel->onPlay = std::move(play);
  root->SetActive(true);
  panel->MostrarControles();
  return true;
}
