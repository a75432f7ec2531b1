/*
 * Builds the like panel and the rating panel and wires their buttons to the behaviours that do the
 * work. In both, a holder fills the parent and carries the controlling behaviour with its
 * CalmMoment, while the modal under it is what gets shown and hidden. Tap handlers keep references
 * to these objects, so the objects must live as long as the buttons.
 */
#include "services/RatingPanels.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-ui/BackKey.h"
#include "game-ui/CalmMoment.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/SoundClick.h"
#include "game-ui/TapGuard.h"
#include "game-ui/TraductorMult.h"
#include "game-ui/animatorPanel.h"
#include "services/DinamiRate.h"
#include "services/Inicount.h"
#include "services/Share.h"
#include "services/TouchRate.h"
#include "services/appRewie.h"

using namespace engine;

namespace {

// Ordered by number of stars: index 0 is one star, index 4 is five.
constexpr const char* kStarPictures[] = {"rating/stars1.svg", "rating/stars2.svg", "rating/stars3.svg",
                                         "rating/stars4.svg", "rating/stars5.svg"};

// The day is counted when the menu starts: every start counts, once a day.
class CountOnStart : public Behaviour {
 public:
  Inicount* counter = nullptr;
  void Start() override {
    if (counter) counter->ComproCali();
  }
};

// `fromTop` is the distance from the card's top to the heading's upper edge. The layout wants the
// centre, so half the height is added: 196 with a height of 100 gives y = -246.
Label& Heading(Object& card, const std::string& key, float fromTop, float height) {
  const Theme& t = Theme::Current();
  Label& l = MakeCaption(card, "Titulo", RectLayout::At({0.5f, 1}, {540, height}, {0, -fromTop - height / 2}), key,
                         t.textTitle * 0.85f, t.text, true);
  l.style.shadowOffset = {0, -3};
  l.style.lineSpacing = 1.05f;
  return l;
}

}  // namespace

appRewie& BuildLikePanel(Object& parent, SoundClick& click, const std::string& storePage,
                         const std::string& shareClass, std::function<void()> onLike) {
  Object& holder = parent.AddChild("Me Gusta", RectLayout::Fill());
  auto& like = holder.Add<appRewie>();
  // The behaviour and its calm moment sit on the holder, not on the modal's root, so hiding the
  // panel does not deactivate them.
  like.calm = &holder.Add<CalmMoment>();
  Modal modal = MakeModal(holder, "panelLike", {600, 820});
  modal.root.Add<TapGuard>();
  CloseOnBack(modal);
  like.panelLike = &modal.root;
  Object& card = modal.card;

  ModalIcon(card, "emoji/hearteyes.svg", 110, 140);
  Heading(card, "like.title", 196, 100);
  ModalBody(card, "like.text", 300, 96, 500);

  animatorPanel& closer = modal.closer;
  Button& yes = MakeTextButton(card, "Calificar App", RectLayout::At({0.5f, 0}, {440, 100}, {0, 330}), "like.yes",
                               ButtonStyle::Gold);
  // `onLike` is copied into the handler because the parameter is gone by the time of the tap; it
  // may be empty. The panel closes last, after the review has been asked for.
  OnTap(yes, &click, [&like, &closer, onLike] {
    like.ShowTheReview();
    if (onLike) onLike();
    closer.BackAnimation();
  });
  // The leading :: names the game's own Share, whatever the engine namespace opened above
  // declares.
  auto& invite = card.AddChild("Invitar").Add<::Share>();
  invite.title = "BRINDALIA";
  invite.className = shareClass;
  Button& tell = MakeTextButton(card, "Invitar Amigo", RectLayout::At({0.5f, 0}, {440, 92}, {0, 212}), "like.share",
                                ButtonStyle::Secondary);
  // The invitation is put together at the tap, so it uses the translation in force then and not
  // the one at building time.
  OnTap(tell, &click, [&invite, storePage] {
    invite.content = Translated(invite, "like.invitation") + " " + storePage;
    invite.OnMouseDowd();
  });
  Button& later = MakeTextButton(card, "Ahora No Like", RectLayout::At({0.5f, 0}, {300, 76}, {0, 96}), "like.later",
                                 ButtonStyle::Ghost);
  OnTap(later, &click, [&closer] { closer.BackAnimation(); });
  return like;
}

Inicount& BuildRatingPanel(Object& parent, SoundClick& click, const std::string& storePage) {
  const Theme& t = Theme::Current();
  Object& holder = parent.AddChild("Calificacion", RectLayout::Fill());
  auto& counter = holder.Add<Inicount>();
  counter.calm = &holder.Add<CalmMoment>();
  counter.storePage = storePage;
  // A child of the holder, not of the modal, so the day is counted although the panel itself
  // starts hidden.
  holder.AddChild("Contar Dia").Add<CountOnStart>().counter = &counter;
  Modal modal = MakeModal(holder, "PanelCalifi", {620, 900});
  modal.root.Add<TapGuard>();
  CloseOnBack(modal);
  counter.PanelCalifi = &modal.root;
  Object& card = modal.card;

  Heading(card, "rate.title", 56, 120);
  // The face starts on the five-star picture, before any star has been tapped.
  Image& face = MakeImage(card, "Cara", RectLayout::At({0.5f, 1}, {210, 210}, {0, -310}), kStarPictures[4]);
  auto& picture = face.GetObject().Add<DinamiRate>();
  // The order matters: the picture is chosen by the number of stars.
  for (const char* p : kStarPictures) picture.changeImages.push_back(LoadArt(card, p));

  Object& row = card.AddChild("Estrellas", RectLayout::At({0.5f, 1}, {560, 100}, {0, -486}));
  auto& stars = row.Add<TouchRate>();
  auto& layout = row.Add<RowLayout>();
  layout.spacing = 8;
  layout.mainAlign = Align::Center;
  // Pointers to the five separate fields of TouchRate, so that the loop can fill them by number:
  // star 1 goes through covers[0] into Star1.
  Object** covers[] = {&stars.Star1, &stars.Star2, &stars.Star3, &stars.Star4, &stars.Star5};
  for (int k = 1; k <= 5; ++k) {
    Object& star = row.AddChild("Estrella " + std::to_string(k), RectLayout::At({0, 0}, {100, 100}));
    // Inset by 6 where the cover is inset by 4: in a star of 100 units the cover is 92 wide over
    // 88, so no gold edge shows around an unlit star.
    Image& lit = MakeImage(star, "Llena", RectLayout::Fill(6), "icons/star.svg");
    lit.color = t.gold;
    // The star object has no picture of its own, so the lit star has to catch the tap for the
    // button.
    lit.raycastTarget = true;
    // The cover hides the lit star under it completely: an unlit star.
    Image& cover = MakeImage(star, "Cubierta", RectLayout::Fill(4), "icons/star.svg");
    cover.color = t.outline;
    *covers[k - 1] = &cover.GetObject();
    auto& button = star.Add<Button>();
    // `k` is captured by value, since each button must keep its own number after the loop has
    // moved on. One tap updates both the row and the face.
    OnTap(button, &click, [&stars, &picture, k] {
      stars.Elegir(k);
      picture.Mostrar(k);
    });
  }
  MakeCaption(card, "Pista", RectLayout::At({0.5f, 1}, {520, 44}, {0, -566}), "rate.hint", t.textSmall, t.textMuted);

  animatorPanel& closer = modal.closer;
  Button& store = MakeTextButton(card, "Calificar Tienda", RectLayout::At({0.5f, 0}, {500, 100}, {0, 196}),
                                 "rate.store", ButtonStyle::Gold);
  // The stars chosen play no part here: with one star or five, this button opens the same store
  // page, and Calificar records the rating only if the page opened.
  OnTap(store, &click, [&counter, &closer] {
    counter.Calificar();
    closer.BackAnimation();
  });
  Button& notNow = MakeTextButton(card, "AhoraNo", RectLayout::At({0.5f, 0}, {300, 80}, {0, 80}), "rate.notNow",
                                  ButtonStyle::Ghost);
  // The counter is put back to 0, so the days are counted anew before the panel is due again.
  OnTap(notNow, &click, [&counter, &closer] {
    counter.AhoraNo();
    closer.BackAnimation();
  });
  return counter;
}
