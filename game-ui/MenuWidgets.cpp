/*
 * Builds the menu's captions, buttons and modal cards on the engine's widgets. Texts are given as
 * label keys and handed to Translate, which fills widgets made with an empty text. MakeModal sets
 * up the veil, the card and the two animation states, and callers then put an icon, a title, a
 * body and buttons on the returned card. A body also carries a behaviour that enlarges the
 * finished card when larger text is on.
 */
#include "game-ui/MenuWidgets.h"

#include <algorithm>

#include "game-ui/SoundClick.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/AmbientHold.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SharedTextSize.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Theme.h"
#include "game-ui/PlayOnShow.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"

using namespace engine;

Label& MakeCaption(Object& parent, std::string name, const RectLayout& layout, const std::string& key, float size,
                   Color color, bool bold, HAlign align) {
  Label& label = MakeLabel(parent, std::move(name), layout, "", size, color, bold, align);
  Translate(label, key);
  return label;
}

Button& MakeTextButton(Object& parent, std::string name, const RectLayout& layout, const std::string& key,
                       ButtonStyle style) {
  Button& button = MakeButton(parent, std::move(name), layout, "", style);
  if (Label* text = ButtonText(button.GetObject())) Translate(*text, key);
  return button;
}

void SetUsable(Button* button, bool usable) {
  if (button) button->interactable = usable;
}

void OnTap(Button& button, SoundClick* click, std::function<void()> action) {
  // The listener owns the action but only points to the click, which must live as long as the
  // button. A null click means no sound; the action is called unchecked, so it must not be empty.
  button.AddListener([click, action = std::move(action)] {
    if (click) click->Reproducir();
    action();
  });
}

std::shared_ptr<Sprite> LoadArt(Object& anywhere, const std::string& asset) {
  Images* images = anywhere.GetScene().GetEngine().GetPlatform().images;
  return images ? Sprite::Load(*images, Theme::Current().Asset(asset)) : nullptr;
}

std::shared_ptr<Picture> LoadArtPicture(Object& anywhere, const std::string& asset, int width, int height) {
  Images* images = anywhere.GetScene().GetEngine().GetPlatform().images;
  auto art = LoadArt(anywhere, asset);
  if (!images || !art) return nullptr;
  // Width and height matter only to vector art; a bitmap comes back at its own size.
  return art->IsVector() ? images->DecodeSvg(art->svg, width, height) : art->picture;
}

Modal MakeModal(Object& parent, std::string name, Vec2 cardSize, float cardY) {
  // The name is copied here, not moved, because the card's name is built from it on the card's
  // line.
  Object& root = parent.AddChild(name, RectLayout::Fill());
  MakeVeil(root, "Velo");
  Object& card = MakeCard(root, name + " Tarjeta", RectLayout::At({0.5f, cardY}, cardSize)).GetObject();

  auto& animator = root.Add<Animator>();
  AnimationClip open;
  // The fade names no target, while the scale is aimed at the card by its name, so the veil does
  // not grow with it. Renaming the card afterwards could leave the tween without its target.
  open.tweens = {Tween::Fade(0, 1, GameSeconds(0.18f)),
                 Tween::Scale(0.82f, 1, GameSeconds(0.32f), Ease::OutBack).On(card.name)};
  animator.AddState("Abrir", open);
  AnimationClip close;
  close.tweens = {Tween::Fade(1, 0, GameSeconds(0.2f), Ease::InQuad),
                  Tween::Scale(1, 0.9f, GameSeconds(0.2f), Ease::InQuad).On(card.name)};
  animator.AddState("Cerrar", close);
  // This must match the state added above, as nameAnimation below must match "Cerrar".
  root.Add<PlayOnShow>().state = "Abrir";
  // What the veil dims holds still while the modal is open.
  root.Add<AmbientHold>();

  auto& closer = root.Add<animatorPanel>();
  closer.nameAnimation = "Cerrar";
  closer.offObject = &root;
  // Slightly longer than the 0.2 s closing tweens, so the panel is not hidden before they have
  // ended.
  closer.offObjeTime = GameSeconds(0.22f);
  // The panel is returned hidden, for callers to fill. Modal holds plain references, valid only
  // while these objects exist.
  root.SetActive(false);
  return {root, card, closer};
}

Label& ModalTitle(Object& card, const std::string& key, float fromTop, float width) {
  const Theme& t = Theme::Current();
  Label& l = MakeCaption(card, "Titulo", RectLayout::At({0.5f, 1}, {width, 64}, {0, -fromTop}), key, t.textTitle * 0.9f,
                         t.text, true);
  l.style.wrap = false;
  l.style.shadowOffset = {0, -3};
  return l;
}

namespace {

// With larger text a card's body needs more room: the body grows downward by what its longest text (in
// any language) needs at the larger size, what lies under it from the top moves down as much, and the
// card grows to hold it. Done once the card is complete.
class RoomForLargerText : public Behaviour {
 public:
  void Start() override {
    // A body 170 high whose text needs 230 gives extra = 60. Needed() returns 0 when the text is
    // not enlarged, so extra is then not positive and nothing moves.
    float extra = Needed() - GetObject().Size().y;
    Object* card = GetObject().Parent();
    if (extra <= 0 || !card) return;
    RectLayout& body = GetObject().layout;
    for (auto& sibling : card->Children()) {
      RectLayout& l = sibling->layout;
      bool fromTop = l.anchorMin.y == 1 && l.anchorMax.y == 1;
      // Offsets from the top are negative: a body from 272 with height 170 has its lower edge at
      // -442, and siblings whose top lies at or below that move, with half a unit of tolerance.
      // Those anchored elsewhere, such as buttons on the bottom edge, are left to follow the card.
      if (sibling.get() == &GetObject() || !fromTop || l.offsetMax.y > body.offsetMin.y + 0.5f) continue;
      l.offsetMin.y -= extra;
      l.offsetMax.y -= extra;
    }
    // The body's lower edge changes only after the loop, which compares siblings with the old one.
    body.offsetMin.y -= extra;
    // Half the growth goes to each side to keep the card centred: with extra = 60 it gains 30
    // above and 30 below. Its bottom edge is then 60 further from its top, so the gap between the
    // body and the bottom buttons stays the same.
    card->layout.offsetMin.y -= extra / 2;
    card->layout.offsetMax.y += extra / 2;
  }

 private:
  float Needed() {
    auto* words = GetObject().Get<TraductorMult>();
    if (Theme::Current().textScale <= 1 || !words || !words->TextGeneral) return 0;
    const Label& label = *words->TextGeneral;
    TextStyle full = ShownStyle(label.style);
    // With the minimum equal to the full size, the text cannot shrink to fit, and the measured
    // height is what it really needs.
    full.minSize = full.size;
    // Padding is taken off both sides for wrapping and added back to the height below, to compare
    // with the body's whole size.
    int width = static_cast<int>(GetObject().Size().x - 2 * label.padding);
    float needed = 0;
    for (const std::string* text : words->Texts())
      needed = std::max(needed, static_cast<float>(LayoutText(MeasuringFonts(), *text, full, 1.0f, width, 100000).height));
    return needed + 2 * label.padding;
  }
};

}  // namespace

Label& ModalBody(Object& card, const std::string& key, float fromTop, float height, float width) {
  const Theme& t = Theme::Current();
  // The layout places a box by its centre, so half the height is added to put the body's top edge
  // at fromTop.
  Label& body = MakeCaption(card, "Texto", RectLayout::At({0.5f, 1}, {width, height}, {0, -fromTop - height / 2}), key,
                            t.textBody, t.textMuted);
  body.GetObject().Add<RoomForLargerText>();
  return body;
}

Image& ModalIcon(Object& card, const std::string& asset, float fromTop, float size) {
  return MakeImage(card, "Icono", RectLayout::At({0.5f, 1}, {size, size}, {0, -fromTop}), asset);
}
