/*
 * Builds the deck selection of the main menu, hidden at first, and wires it to the controllers
 * that run it later. A tap on a card passes through the question for adults to DeckSheet::Open
 * with the card's index. That index ties the parts together: cards, backdrops, particles, sheet
 * texts and art are all filled in the order of DeckCards(). The animation clips find their targets
 * by object name, so a renamed object has to be renamed in the clips too.
 */
#include "menu/ModeSelection.h"

#include "game-ui/SoundClick.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"
#include "game-state/Modes.h"
#include "game-ui/AdultsOnly.h"
#include "menu/DeckCards.h"
#include "menu/DeckSheet.h"
#include "menu/FuncioButt.h"
#include "game-ui/BackKey.h"
#include "menu/CarouselStart.h"
#include "menu/MenuTransition.h"
#include "game-ui/MenuWidgets.h"
#include "game-ui/PlayOnShow.h"
#include "menu/changeFon.h"

using namespace engine;

namespace {

// A card and its gap make a step of 430. With one card centred in the 720-wide view, 170 stay free
// on each side, so each neighbour shows 170 - 50 = 120 before scaling.
constexpr Vec2 kCardSize{380, 580};
constexpr float kCardGap = 50;
// Leaves room for the chosen card at MenuTransition's scale of 1.2: 580 * 1.2 = 696 of the 720. In
// width it grows by 38 on each side, within the gap of 50.
constexpr float kCarouselY = 590, kCarouselHeight = 720;
constexpr Vec2 kSheetSize{620, 860};
constexpr float kSheetY = 640;

const Color kParejas = Color::Hex(0xFF8FAB);

// Slow sparkles over the whole screen in a deck's colours; particles move on game time.
ParticleSettings AmbientSparkles(Color colour) {
  return {.shape = ParticleSettings::Shape::Sparkle,
          .colors = {colour, Color::Hex(0xFFFFFF), Color::Lerp(colour, Color::Hex(0xFFFFFF), 0.5f)},
          .burst = 12,
          .rate = 3,
          .lifetime = {GameSeconds(2.0f), GameSeconds(4.0f)},
          .speed = {6, 20},
          .angle = {60, 120},
          .size = {8, 20},
          .gravity = 0,
          .emitArea = {700, 1100},
          .playOnStart = true,
          .frameRate = 15};  // they drift a pixel or two a step
}

// Sparkles around the picture of the deck sheet.
ParticleSettings HeroSparkles(Color colour) {
  // Twice the top speed of AmbientSparkles at twice its frame rate, so the longest step stays the
  // same: 40 / 30 = 20 / 15 = 1.3.
  return {.shape = ParticleSettings::Shape::Sparkle,
          .colors = {colour, Color::Hex(0xFFFFFF), Color::Hex(0xFFC93C)},
          .burst = 14,
          .rate = 4,
          .lifetime = {GameSeconds(0.8f), GameSeconds(1.6f)},
          .speed = {10, 40},
          .angle = {0, 360},
          .size = {10, 22},
          .gravity = 0,
          .emitArea = {460, 240},
          .playOnStart = true,
          .frameRate = 30};
}

// Adds a picture and a sparkle emitter per deck, both inactive. The carousel holds one of each per
// card, matched by position, so this loop must follow the same order as the one in BuildCarousel.
void BuildBackdrops(Object& backdrops, Object& particles, MenuTransition& carousel) {
  for (const DeckCard& deck : DeckCards()) {
    Image& back = MakeImage(backdrops, "Fondo " + deck.id, RectLayout::Fill(), "backdrops/" + deck.id + ".svg");
    back.preserveAspect = false;
    back.color = Theme::Current().Backdrop();
    back.GetObject().SetActive(false);
    carousel.FondosBack.push_back(&back.GetObject());
    Object& fx = particles.AddChild("Particulas " + deck.id, RectLayout::At({0.5f, 0.5f}, {10, 10}));
    fx.Add<ParticleEffect>().Apply(AmbientSparkles(deck.colour));
    fx.SetActive(false);
    carousel.Particulas.push_back(&fx);
  }
}

// Scales the colour channels and leaves alpha alone: with k = 0.62, 0.5 becomes 0.31. Nothing is
// clamped here.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void BuildCard(Object& row, const DeckCard& deck, std::function<void()> open, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& card = row.AddChild(deck.ObjectName(), RectLayout::At({0, 0}, kCardSize));
  Panel& face = card.Add<Panel>();
  face.topColor = Color::Lerp(deck.colour, Color::Hex(0xFFFFFF), 0.12f);
  face.color = Darker(deck.colour, 0.62f);
  face.cornerRadius = t.radiusLarge;
  face.borderWidth = 4;
  face.borderColor = Color::Hex(0xFFFFFF, 0.35f);
  // Has to come before the ink is chosen, since the ink is picked against the face colours as they
  // stand then.
  if (t.highContrast) {
    // A black card outlined in the deck's colour.
    face.topColor = t.surfaceRaised;
    face.color = t.surface;
    face.borderWidth = 6;
    face.borderColor = deck.colour;
  }
  // The texts sit in the card's lower third: their ink is chosen against the face there.
  Color ink = t.InkOn(Color::Lerp(face.color, *face.topColor, 0.27f));
  // The 0.27 above is the middle between the name at 0.335 and the text at 0.205. This flag
  // decides whether both get a drop shadow.
  bool lightInk = ink == t.text;
  face.shadowSize = t.shadow * 1.5f;
  face.raycastTarget = true;
  OnTap(card.Add<Button>(), &click, std::move(open));
  card.Add<MainControl>();  // the centred card is where the keyboard lands in the carousel

  // A radius of half the size makes a disc. Its centre lies 0.66 * 580 = 383 above the card's
  // bottom, so it ends at 233, just over the name's box, which reaches 194 + 32 = 226.
  MakePanel(card, "Brillo", RectLayout::At({0.5f, 0.66f}, {300, 300}), Color::Hex(0xFFFFFF, 0.18f), 150);
  MakeImage(card, "Arte", RectLayout::At({0.5f, 0.66f}, {250, 250}), "decks/" + deck.id + ".svg");
  Label& name = MakeCaption(card, "Nombre", RectLayout::At({0.5f, 0.335f}, {340, 64}), deck.NameKey(), t.textTitle,
                            ink, true);
  name.style.wrap = false;
  if (lightInk) name.style.shadowOffset = {0, -3};
  Label& text = MakeCaption(card, "Texto", RectLayout::At({0.5f, 0.205f}, {330, 84}), deck.TextKey(), 26,
                            ink);
  if (lightInk) text.style.shadowOffset = {0, -2};
  Panel& pill = MakePanel(card, "Elegir", RectLayout::At({0.5f, 0.075f}, {200, 54}), t.surface, 27);
  pill.topColor = t.surfaceRaised;
  pill.shadowSize = 8;
  Label& pick = MakeCaption(pill.GetObject(), "Text", RectLayout::Fill(6), "menu.pick", 26, t.text, true);
  pick.style.wrap = false;
}

// The cards' handlers keep references to the sheet and the question, so both must live as long as
// the cards. The returned carousel still lacks its backdrops, which BuildBackdrops adds.
MenuTransition& BuildCarousel(Object& selection, DeckSheet& sheet, AdultsOnly& adults, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& view = selection.AddChild("Carrusel", RectLayout::At({0.5f, 0}, {720, kCarouselHeight}, {0, kCarouselY}));
  auto& scroll = view.Add<ScrollView>();
  scroll.horizontal = true;

  // Anchored at the view's left edge with the pivot there too, so that the row grows to the right
  // when fitContent widens it.
  RectLayout rowBox{{0, 0}, {0, 1}, {0, 0}, {720, 0}, {0, 0.5f}};
  Object& row = view.AddChild("Cartas", rowBox);
  auto& layout = row.Add<RowLayout>();
  layout.spacing = kCardGap;
  // Lets the first and last cards reach the centre: the padding is 170, and 170 + 380 / 2 = 360,
  // the middle of the view.
  layout.padding.left = layout.padding.right = (720 - kCardSize.x) / 2;
  layout.fitContent = true;
  layout.crossAlign = Align::Center;
  scroll.content = &row;

  const auto& cards = DeckCards();
  // The index is captured by value, since the loop variable is gone by the time of a tap. The
  // sheet opens when AdultsOnly runs the inner function.
  for (std::size_t i = 0; i < cards.size(); ++i)
    BuildCard(row, cards[i],
              [&sheet, &adults, i] { adults.Then(ForAdults(DeckCards()[i].id), [&sheet, i] { sheet.Open(static_cast<int>(i)); }); },
              click);

  Object& barObject = selection.AddChild("Barra Carrusel", RectLayout::At({0.5f, 0}, {280, 12}, {0, 212}));
  auto& bar = barObject.Add<ScrollBar>();
  bar.handleColor = t.gold;
  bar.trackColor = {1, 1, 1, 0.16f};
  scroll.bar = &bar;

  // A coach mark over the cards on the first start only.
  Panel& hintPill = MakePanel(view, "Pista Deslizar", RectLayout::At({0.5f, 0.56f}, {600, 72}), {0.05f, 0.02f, 0.12f, 0.82f}, 36);
  hintPill.borderWidth = 2;
  hintPill.borderColor = t.gold.WithAlpha(0.6f);
  Label& hint = MakeCaption(hintPill.GetObject(), "Text", RectLayout::Fill(10), "menu.swipe", 28, t.gold, true);
  hint.style.wrap = false;
  Object& hintObject = hintPill.GetObject();
  hintObject.Add<CanvasGroup>().alpha = 0;

  auto& intro = view.Add<Animation>();
  AnimationClip slide;
  // Moves are offsets from the laid-out place. The view starts 760 to the right, more than its own
  // width, and arrives at 0.9. The hint fades in until 1.2, swings from -30 to 30 and back to 0 by
  // 2.4, then fades out from 3.4 to 3.9.
  slide.tweens = {Tween::Move({760, 0}, {0, 0}, GameSeconds(0.9f), Ease::OutCubic),
                  Tween::Fade(0, 1, GameSeconds(0.3f), Ease::Linear, GameSeconds(0.9f)).On(hintObject.name),
                  Tween::Move({-30, 0}, {30, 0}, GameSeconds(0.6f), Ease::InOutSine, GameSeconds(1.2f)).On(hintObject.name),
                  Tween::Move({30, 0}, {0, 0}, GameSeconds(0.6f), Ease::InOutSine, GameSeconds(1.8f)).On(hintObject.name),
                  Tween::Fade(1, 0, GameSeconds(0.5f), Ease::Linear, GameSeconds(3.4f)).On(hintObject.name)};
  intro.AddClip(slide);

  // Sits on the row because it takes the children of its object as cards. The hint is therefore a
  // child of the view: in the row it would count as a card.
  auto& carousel = row.Add<MenuTransition>();
  carousel.scrollbar = &barObject;
  carousel.carrucel = &intro;
  return carousel;
}

// Adds the states that open and close the sheet for one deck. The carousel's fades mirror each
// other, 1 to 0.25 and back, so changing one end alone makes it jump. The header's tint is not
// undone on closing.
void AddSelectionStates(Animator& modes, const std::string& select, const std::string& cancel, Color colour) {
  AnimationClip in;
  in.tweens = {Tween::Fade(0, 1, GameSeconds(0.2f)).On("Hoja Mazo"),
               Tween::Scale(0.72f, 1, GameSeconds(0.36f), Ease::OutBack).On("Hoja Mazo Tarjeta"),
               Tween::Tint(Color::Hex(0xFFFFFF), colour, GameSeconds(0.45f), Ease::OutQuad).On("Cabecera"),
               Tween::Fade(1, 0.25f, GameSeconds(0.25f)).On("Carrusel")};
  modes.AddState(select, in);
  AnimationClip out;
  out.tweens = {Tween::Fade(1, 0, GameSeconds(0.2f), Ease::InQuad).On("Hoja Mazo"),
                Tween::Scale(1, 0.86f, GameSeconds(0.2f), Ease::InQuad).On("Hoja Mazo Tarjeta"),
                Tween::Fade(0.25f, 1, GameSeconds(0.25f)).On("Carrusel")};
  modes.AddState(cancel, out);
}

// Runs before the named objects exist, which works because the clips hold names and not pointers.
void AddStates(Animator& modes) {
  AnimationClip appear;
  appear.tweens = {Tween::Fade(0, 1, GameSeconds(0.35f)).On("Titulo Mazos"),
                   Tween::Move({0, 30}, {0, 0}, GameSeconds(0.35f), Ease::OutCubic).On("Titulo Mazos"),
                   Tween::Fade(0, 1, GameSeconds(0.3f)).On("Carrusel"),
                   Tween::Scale(0.88f, 1, GameSeconds(0.45f), Ease::OutBack).On("Carrusel")};
  modes.AddState("Aparecer", appear);
  for (const DeckCard& deck : DeckCards()) AddSelectionStates(modes, deck.selectState, deck.cancelState, deck.colour);
}

ParticleEffect& SheetParticles(Object& header, const std::string& name, Color colour) {
  Object& o = header.AddChild(name, RectLayout::At({0.5f, 0.5f}, {10, 10}));
  auto& fx = o.Add<ParticleEffect>();
  fx.Apply(HeroSparkles(colour));
  o.SetActive(false);
  return fx;
}

// Makes one hidden group per deck. The groups share one spot, so at most one should be active;
// their order is the deck index.
void BuildSheetTexts(Object& card, DeckSheet& sheet) {
  const Theme& t = Theme::Current();
  for (const DeckCard& deck : DeckCards()) {
    Object& texts = card.AddChild("Textos " + deck.id, RectLayout::Fill());
    Label& name = MakeCaption(texts, "Nombre", RectLayout::At({0.5f, 1}, {560, 70}, {0, -385}), deck.NameKey(),
                              t.textHero * 0.8f, t.text, true);
    name.style.wrap = false;
    name.style.shadowOffset = {0, -3};
    MakeCaption(texts, "Descripcion", RectLayout::At({0.5f, 1}, {540, 80}, {0, -455}), deck.TextKey(), t.textBody,
                t.textMuted);
    texts.SetActive(false);
    sheet.texts.push_back(&texts);
  }
}

// A play control with its hint line; both go into `into`, to be shown with the cards they serve.
void BuildPlayChoice(Object& card, const std::string& name, const std::string& key, const std::string& hintKey,
                     float fromTop, ButtonStyle style, std::function<void()> play, SoundClick& click,
                     std::vector<Object*>& into) {
  const Theme& t = Theme::Current();
  Button& b = MakeTextButton(card, name, RectLayout::At({0.5f, 1}, {540, 100}, {0, -fromTop}), key, style);
  OnTap(b, &click, std::move(play));
  // Must be tested before the push_back calls below. Each list gets its own main control this way,
  // on the first button built into it.
  if (into.empty()) b.GetObject().Add<MainControl>();  // the first way to play
  Label& hint = MakeCaption(card, name + " Pista", RectLayout::At({0.5f, 1}, {540, 34}, {0, -fromTop - 73}), hintKey, 23,
                            t.textMuted);
  into.push_back(&b.GetObject());
  into.push_back(&hint.GetObject());
}

// Sets `out` early and leaves the finished sheet inactive. The sheet keeps pointers to `menu` and
// `lanzamiento`, so both have to outlive it.
void BuildSheet(Object& selection, FuncioButt& menu, DeckSheet*& out, Lanzamiento& lanzamiento, SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& root = selection.AddChild("Hoja Mazo", RectLayout::Fill());
  auto& sheet = root.Add<DeckSheet>();
  out = &sheet;
  sheet.menu = &menu;
  sheet.lanzamiento = &lanzamiento;
  MakeVeil(root, "Velo Hoja", 0.6f);
  Object& card = MakeCard(root, "Hoja Mazo Tarjeta", RectLayout::At({0.5f, 0}, kSheetSize, {0, kSheetY})).GetObject();

  Panel& header = MakePanel(card, "Cabecera", RectLayout::At({0.5f, 1}, {580, 300}, {0, -170}), t.primary, t.radius);
  sheet.header = &header;
  Object& hero = MakeImage(header.GetObject(), "PanelesModo", RectLayout::At({0.5f, 0.5f}, {250, 250}), "").GetObject();
  auto& pop = hero.Add<Animation>();
  AnimationClip tap;
  tap.tweens = {Tween::Scale(0.6f, 1, GameSeconds(0.4f), Ease::OutBack), Tween::Rotate(-12, 0, GameSeconds(0.4f), Ease::OutBack)};
  pop.AddClip(tap);
  sheet.picture = hero.Get<Image>();

  auto& fondo = root.Add<changeFon>();
  sheet.fondo = &fondo;
  // changeFon has a fixed field for each of five modes, so these are filled one by one. A deck
  // added to DeckCards() gets its card, texts, art and backdrop from the loops, but no picture or
  // emitter here.
  fondo.divertidos = LoadArt(root, "decks/divertido.svg");
  fondo.atrevidos = LoadArt(root, "decks/atrevido.svg");
  fondo.calientes = LoadArt(root, "decks/caliente.svg");
  fondo.sexuales = LoadArt(root, "decks/sexuales.svg");
  fondo.parejas = LoadArt(root, "decks/parejas.svg");
  fondo.clicAniButtonModos = &pop;
  const auto& cards = DeckCards();
  auto colour = [&](const char* id) {
    for (const auto& c : cards)
      if (c.id == id) return c.colour;
    return t.primary;
  };
  fondo.ParDivertido = &SheetParticles(header.GetObject(), "ParDivertido", colour("divertido")).GetObject();
  fondo.ParAtrevido = &SheetParticles(header.GetObject(), "ParAtrevido", colour("atrevido")).GetObject();
  fondo.ParCaliente = &SheetParticles(header.GetObject(), "ParCaliente", colour("caliente")).GetObject();
  fondo.ParSexu = &SheetParticles(header.GetObject(), "ParSexu", colour("sexuales")).GetObject();
  fondo.ParPareja = &SheetParticles(header.GetObject(), "ParPareja", kParejas).GetObject();
  sheet.sparkles = &SheetParticles(header.GetObject(), "ParGeneral", t.gold);
  // The emitters were added after the picture and would cover it; this puts it back on top.
  hero.SetAsLastSibling();
  for (const auto& c : cards) {
    sheet.art.push_back(LoadArt(root, "decks/" + c.id + ".svg"));
    sheet.backdrops.push_back(LoadArt(root, "backdrops/" + c.id + ".svg"));
  }

  Button& close = MakeIconButton(card, "Cerrar Hoja", RectLayout::At({1, 1}, {76, 76}, {-20, -20}), "icons/close.svg",
                                 ButtonStyle::Secondary);
  OnTap(close, &click, [&sheet] { sheet.Close(); });
  CloseOnBack(root, [&sheet] { sheet.Close(); });

  BuildSheetTexts(card, sheet);
  // 560 is the distance from the card's top to the button's centre. The button spans 510 to 610
  // and its hint 616 to 650; the second pair, at 720, ends at 810 of the card's 860.
  BuildPlayChoice(card, "Jugar Con Nombres", "sheet.withNames", "sheet.withNamesHint", 560, ButtonStyle::Primary,
                  [&sheet] { sheet.Play(true); }, click, sheet.deckChoices);
  BuildPlayChoice(card, "Jugar Sin Nombres", "sheet.withoutNames", "sheet.withoutNamesHint", 720,
                  ButtonStyle::Secondary, [&sheet] { sheet.Play(false); }, click, sheet.deckChoices);
  BuildPlayChoice(card, "Parejas Normal", "couples.play.normal", "couples.sheet.normalHint", 560, ButtonStyle::Primary,
                  [&sheet] { sheet.PlayCouples(couples::Normal); }, click, sheet.coupleChoices);
  BuildPlayChoice(card, "Parejas Atrevido", "couples.play.daring", "couples.sheet.daringHint", 720,
                  ButtonStyle::Danger, [&sheet] { sheet.PlayCouples(couples::Daring); }, click, sheet.coupleChoices);
  // These take the same two places as the deck choices, 560 and 720, so the two lists must not be
  // active together.
  for (Object* o : sheet.coupleChoices) o->SetActive(false);
  // Over the lower edge of the header, where it reads as part of the own deck's picture.
  Button& own = MakeTextButton(card, "Escribir Propios", RectLayout::At({0.5f, 1}, {380, 62}, {0, -308}),
                               "sheet.writeOwn", ButtonStyle::Gold);
  OnTap(own, &click, [&sheet] { sheet.WriteOwn(); });
  own.GetObject().SetActive(false);
  sheet.ownButton = &own.GetObject();
  root.SetActive(false);
}

}  // namespace

// Later siblings lie on top of earlier ones, so the order of the calls is also the stacking order,
// apart from the two objects moved at the end.
void BuildModeSelection(Object& root, Object& backdrops, Object& particles, FuncioButt& menu, Lanzamiento& lanzamiento,
                        SoundClick& click) {
  const Theme& t = Theme::Current();
  Object& modes = root.AddChild("ModSelct", RectLayout::Fill());
  auto& animator = modes.Add<Animator>();
  AddStates(animator);
  modes.Add<PlayOnShow>().state = "Aparecer";
  menu.ModosAni = &animator;
  menu.ModSelct = &modes;

  // The title's buttons stay under the selection once they have left; nothing reaches them any more.
  MakePanel(modes, "Bloqueo Inicio", RectLayout::At({0.5f, 0}, {720, 800}, {0, 610}), {0, 0, 0, 0}, 0).raycastTarget = true;
  Object& selection = modes.AddChild("Seleccion", RectLayout::Fill());
  menu.DesacModSelection = &selection;
  // Shifted 30 to the right to clear the back control: on a 720-wide screen its box starts at 360
  // + 30 - 270 = 120, and the control ends at 58 + 38 = 96.
  Label& title = MakeCaption(selection, "Titulo Mazos", RectLayout::At({0.5f, 0}, {540, 64}, {30, 1000}),
                             "menu.chooseDeck", t.textTitle, t.gold, true);
  title.style.wrap = false;
  title.style.shadowOffset = {0, -3};
  // The way back to the title, where quick play is: a control beside the heading, and the back key.
  Button& back = MakeIconButton(selection, "Volver Inicio", RectLayout::At({0, 0}, {76, 76}, {58, 1000}),
                                "icons/chevron_left.svg", ButtonStyle::Secondary);
  OnTap(back, &click, [&menu] { menu.VolverInicio(); });
  CloseOnBack(selection, [&menu] { menu.VolverInicio(); });

  DeckSheet* sheet = nullptr;
  // The sheet is built first so that the cards can open it; it is moved on top of them afterwards.
  BuildSheet(selection, menu, sheet, lanzamiento, click);
  // The question for the decks for adults comes before their sheet, over everything of the selection.
  AdultsOnly& adults = BuildAdultsOnlyPanel(selection, &click);
  MenuTransition& carousel = BuildCarousel(selection, *sheet, adults, click);
  // Keep these two moves in this order: the last one ends on top, and the question has to cover
  // the sheet.
  sheet->GetObject().SetAsLastSibling();
  adults.GetObject().SetAsLastSibling();
  // These hang from the caller's objects, not from `modes`, so hiding `modes` does not hide them;
  // each starts inactive by itself.
  BuildBackdrops(backdrops, particles, carousel);
  modes.SetActive(false);
  // An object of its own beside `modes`, which is inactive by now, so it does not wait for the
  // selection to be shown.
  root.AddChild("Inicio Carrusel").Add<CarouselStart>().carousel = &carousel;
}
