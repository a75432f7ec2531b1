/*
 * Builds a turn's interface once under the given root and returns pointers for the game to drive;
 * nothing here reacts to a press or keeps score. Truth and dare come from one builder with a flag,
 * so their layouts stay alike apart from colours, texts and the dare's timer. The build order is
 * also the stacking order: task panels, choice, emoji, lose card, message, floating points.
 * Positions are worked out by hand against the card sizes in TurnText and ForfeitText, so resizing
 * a card means checking its neighbours again.
 */
#include "bottle/TurnPanels.h"

#include "bottle/GameWidgets.h"
#include "game-ui/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/MainControl.h"

using namespace engine;

namespace {

// The two top colours also serve as the accents of the task cards, outside high contrast.
constexpr Color kTruthTop = Color::Hex(0x5EE7F7), kTruthBottom = Color::Hex(0x0E9FB8);
constexpr Color kDareTop = Color::Hex(0xFF6FA3);
// The dare's choice is filled darker than its accent, so that its white text reads.
constexpr Color kDareFillTop = Color::Hex(0xD6246A), kDareFillBottom = Color::Hex(0xB0124F);

// The choice's own colours; in high contrast the fill stays black and the colour goes to the outline.
void Recolor(Button& b, Color top, Color bottom) {
  // Expects a button whose object carries a Panel; without one the button keeps its theme colours.
  const Theme& t = Theme::Current();
  auto* p = b.GetObject().Get<Panel>();
  if (!p) return;
  if (t.highContrast) {
    p->borderColor = top;
    return;
  }
  p->topColor = top;
  p->color = bottom;
  // The ink is chosen against the bottom colour alone, so the top colour must suit the same ink.
  // Dark ink also loses its shadow.
  if (Label* text = ButtonText(b.GetObject())) {
    text->style.color = t.InkOn(bottom);
    if (text->style.color == t.textDark) text->style.shadowOffset = {0, 0};
  }
}

// A small round badge on a judgement button: "+1", "-2"...
Object& Badge(Object& button, const char* text, Color color) {
  // Centred 11 units left of and 4 below the button's top right corner, so half of 66 by 52 leaves
  // the badge sticking out 22 units on both sides.
  Panel& p = MakePanel(button, "Badge", RectLayout::At({1, 1}, {66, 52}, {-11, -4}), color, 26);
  p.borderWidth = 3;
  p.borderColor = {1, 1, 1, 0.9f};
  const Theme& t = Theme::Current();
  Color ink = t.InkOn(color);
  Label& l = MakeLabel(p.GetObject(), "Text", RectLayout::Fill(2), text, 24, ink, true);
  l.style.wrap = false;
  return p.GetObject();
}

TurnPanels::Task BuildTask(Object& root, const char* name, bool truth) {
  const Theme& t = Theme::Current();
  TurnPanels::Task task;
  Panel* card = nullptr;
  task.panel = &ModalCard(root, name, TurnText::kCard, &card);
  Object& c = card->GetObject();
  // The accent colours the icon, the title and the frame's border. High contrast takes it from the
  // theme and leaves the card untinted; otherwise the card's top is blended a quarter of the way
  // towards it.
  Color accent = truth ? kTruthTop : kDareTop;
  if (t.highContrast) accent = truth ? t.accent : t.primary;
  else card->topColor = Color::Lerp(t.surfaceRaised, accent, 0.25f);

  MakeImage(c, "Icon", RectLayout::At({0.5f, 1}, {112, 112}, {0, -76}), truth ? "icons/truth.svg" : "icons/dare.svg")
      .color = accent;
  MakeCaption(c, "Title", RectLayout::TopBand(30, 134, 200), truth ? "game.truth" : "game.dare",
            t.textTitle, accent, true);
  task.name = &MakeLabel(c, truth ? "playerNameVerda" : "playerNameReto", RectLayout::TopBand(30, 204, 252),
                         "", t.textLarge, t.textMuted, true);
  task.name->style.wrap = false;
  // Measured from the card's middle: on a card 820 high the frame runs from 244 to 550 above the
  // bottom edge, 306 in all. That leaves 18 units under the name and 8 over the judge hint.
  Panel& box = MakePanel(c, "Text Box",
                         {{0, 0.5f}, {1, 0.5f}, {TurnText::kFrameSide, TurnText::kFrameBottom},
                          {-TurnText::kFrameSide, TurnText::kFrameTop}, {0.5f, 0.5f}},
                         {0, 0, 0, 0.25f}, t.radius);
  box.borderWidth = 2;
  box.borderColor = accent.WithAlpha(0.5f);
  task.text = &MakeLabel(box.GetObject(), truth ? "Verdad" : "Reto", RectLayout::Fill(TurnText::kInset), "", TurnText::kSize,
                         t.text, TurnText::kBold);
  // Replaces the whole style given by MakeLabel, so the colour, which Style() doesn't set, must be
  // assigned afterwards.
  task.text->style = TurnText::Style();
  task.text->style.color = t.text;

  Button& repeat = MakeIconButton(c, truth ? "repeVozV" : "repeVozR", RectLayout::At({1, 1}, {80, 80}, {-70, -70}),
                                  "icons/replay_voice.svg", ButtonStyle::Ghost);
  task.repeat = &repeat.GetObject();
  task.repeat->SetActive(false);

  Button& pass = MakeTextButton(c, "Button Pasar", RectLayout::At({0, 1}, {160, 64}, {110, -70}), "game.pass", ButtonStyle::Ghost);
  task.pass = &pass;
  // Larger text takes the gap over the buttons too.
  task.judgeHint = &MakeCaption(c, "Judge Hint", RectLayout::BottomBand(30, t.textScale > 1 ? 180 : 196, 236), "game.judge_hint", t.textBody,
                                t.textMuted, false).GetObject();
  if (!truth) {
    // Covers 183 to 241 above the card's bottom, the same strip as the judge hint, so only one of
    // the two can be shown at a time. For a truth the three timer pointers stay null.
    Panel& timer = MakePanel(c, "Temporizador", RectLayout::At({0.5f, 0}, {400, 58}, {0, 212}), {0, 0, 0, 0.3f}, 29);
    timer.borderWidth = 2;
    timer.borderColor = t.gold.WithAlpha(0.7f);
    Object& o = timer.GetObject();
    MakeImage(o, "Icono", RectLayout::At({0, 0.5f}, {36, 36}, {30, 0}), "icons/clock.svg").color = t.gold;
    // The right inset of 168 keeps the clock 8 units clear of the start button, whose left edge is
    // at 160.
    task.timerClock = &MakeLabel(o, "Tiempo", {{0, 0}, {1, 1}, {56, 2}, {-168, -2}, {0.5f, 0.5f}}, "0:00", t.textBody, t.gold, true);
    task.timerClock->style.wrap = false;
    Button& start = MakeTextButton(o, "Button Empezar", {{1, 0}, {1, 1}, {-160, 4}, {-6, -4}, {0.5f, 0.5f}}, "game.timer_start",
                                   ButtonStyle::Gold);
    task.timerStart = &start.GetObject();
    task.timer = &o;
    o.SetActive(false);
  }
  // Each button fills half the card less its margins: on a width of 650 they run from 36 to 311
  // and from 339 to 614, both 275 wide.
  task.done = &MakeTextButton(c, "Button Cumplido", {{0, 0}, {0.5f, 0}, {36, 60}, {-14, 170}, {0.5f, 0.5f}}, "game.done", ButtonStyle::Success);
  task.notDone = &MakeTextButton(c, "Button No Cumplido", {{0.5f, 0}, {1, 0}, {14, 60}, {-36, 170}, {0.5f, 0.5f}}, "game.not_done",
                             ButtonStyle::Danger);
  // These are fixed texts, so a change to the points for a truth or a dare has to be repeated
  // here.
  task.plusBadge = &Badge(task.done->GetObject(), truth ? "+1" : "+2", t.gold);
  task.minusBadge = &Badge(task.notDone->GetObject(), truth ? "-1" : "-2", t.surfaceRaised);
  return task;
}

Label& FloatingPoints(Object& root, const char* name, Color color, Animation*& anim) {
  Label& l = MakeLabel(root, name, RectLayout::At({0.5f, 0.5f}, {680, 120}, {0, 60}), "", 64, color, true);
  l.style.outline = 3;
  l.style.wrap = false;
  auto& group = l.GetObject().Add<CanvasGroup>();
  // Invisible until the clip raises the alpha, and it never takes a press meant for the controls
  // beneath it.
  group.alpha = 0;
  group.blocksRaycasts = false;
  anim = &l.GetObject().Add<Animation>();
  AnimationClip clip;
  // The first fade holds the alpha at 1 up to 3, then the second brings it to 0 at 6, just as the
  // 220-unit rise ends. The label therefore finishes invisible without being deactivated.
  clip.tweens = {Tween::Scale(0.4f, 1.15f, 1.6f, Ease::OutBack), Tween::Move({0, 0}, {0, 220}, 6.0f, Ease::OutCubic),
                 Tween::Fade(1, 1, 3.0f), Tween::Fade(1, 0, 3.0f, Ease::Linear, 3.0f)};
  anim->AddClip(clip);
  return l;
}

void BuildEmoji(Object& root, TurnPanels& out) {
  Images* images = root.GetScene().GetEngine().GetPlatform().images;
  // The order of the names fixes each burst's index in the emoji list.
  for (const char* name : {"laugh", "wink", "shock", "fire", "devil", "hearteyes", "party", "cool"}) {
    // They burst above the card, where they hide no text.
    Object& o = root.AddChild(std::string("Emoji ") + name, RectLayout::At({0.5f, 1}, {10, 10}, {0, -150}));
    auto& fx = o.Add<ParticleEffect>();
    fx.shape = ParticleEffect::Shape::Sprite;
    // Without an image service the effect is still created, but has no sprites.
    if (images) fx.sprites = {Sprite::Load(*images, Theme::Current().Asset(std::string("emoji/") + name + ".svg"))};
    fx.colors = {{1, 1, 1, 1}};
    fx.burst = 14;
    fx.size = {56, 96};
    fx.speed = {120, 420};
    fx.angle = {0, 180};
    fx.gravity = -260;
    fx.spin = {-90, 90};
    fx.lifetime = {3.0f, 5.0f};
    fx.emitArea = {560, 60};
    // Activating the object is what fires the burst, so it must be switched off before it can fire
    // again.
    fx.playOnEnable = true;
    o.SetActive(false);
    out.emoji.push_back(&o);
  }
}

}  // namespace

TextStyle TurnText::Style() {
  TextStyle s;
  s.size = kSize;
  s.minSize = kMinSize;
  s.bold = kBold;
  s.lineSpacing = kLineSpacing;
  return s;
}

TextStyle ForfeitText::Style() {
  TextStyle s;
  s.size = kSize;
  s.minSize = kMinSize;
  s.bold = true;
  s.lineSpacing = kLineSpacing;
  return s;
}

TurnPanels BuildTurnPanels(Object& root) {
  const Theme& t = Theme::Current();
  TurnPanels out;
  out.truth = BuildTask(root, "Panel Verdad", true);
  out.dare = BuildTask(root, "Panel Reto", false);

  Panel* card = nullptr;
  out.choice = &ModalCard(root, "Panel Eleccion", {620, 660}, &card);
  // Saved now because the same local pointer is reused for the lose card further down.
  out.choiceCard = card;
  Object& c = card->GetObject();
  out.choiceName = &MakeLabel(c, "Nombre", RectLayout::TopBand(30, 186, 240), "", t.textLarge,
                              t.textMuted, true);
  out.choiceName->style.wrap = false;
  MakeCaption(c, "Title", RectLayout::TopBand(30, 240, 320), "game.choose_title", t.textTitle, t.text, true);
  MakeCaption(c, "Hint", RectLayout::TopBand(30, 320, 366), "game.choose_hint", t.textBody, t.textMuted, false);
  Button& truth = MakeTextButton(c, "Button Verdad", {{0, 0}, {0.5f, 0}, {36, 60}, {-14, 200}, {0.5f, 0.5f}}, "game.truth",
                             ButtonStyle::Primary);
  Recolor(truth, t.highContrast ? t.accent : kTruthTop, kTruthBottom);
  Button& dare = MakeTextButton(c, "Button Reto", {{0.5f, 0}, {1, 0}, {14, 60}, {-36, 200}, {0.5f, 0.5f}}, "game.dare",
                            ButtonStyle::Primary);
  Recolor(dare, kDareFillTop, kDareFillBottom);
  out.truthButton = &truth.GetObject();
  out.dareButton = &dare.GetObject();

  // A radius of half the size makes it round. It spans 20 to 180 units below the card's top, just
  // clear of the name at 186.
  Panel& circle = MakePanel(c, "Cuenta Regresiva", RectLayout::At({0.5f, 1}, {160, 160}, {0, -100}), t.gold, 80);
  circle.topColor = Color::Hex(0xFFE08A);
  circle.shadowSize = 16;
  circle.borderWidth = 6;
  circle.borderColor = {1, 1, 1, 0.8f};
  out.countdown = &circle.GetObject();
  out.countdownNumber = &MakeLabel(circle.GetObject(), "Numero", RectLayout::Fill(10), "10", 76, {0, 1, 0, 1}, true);
  out.countdownNumber->style.outline = 3;
  out.countdownNumber->style.outlineColor = {0.1f, 0.05f, 0.2f, 0.9f};
  out.countdownWarning = &circle.GetObject().Add<Animation>();
  AnimationClip warn;
  warn.wrap = AnimationClip::Wrap::PingPong;
  // The tint starts from the gold the circle is built with, so the warning begins without a jump
  // in colour.
  warn.tweens = {Tween::Scale(1.0f, 1.18f, 1.0f, Ease::InOutSine), Tween::Tint(t.gold, t.danger, 1.0f)};
  out.countdownWarning->AddClip(warn);

  // The emoji bursts play over the task panels, never over the lose card and its control.
  BuildEmoji(root, out);
  out.losePanel = &ModalCard(root, "Panel Perdiste", ForfeitText::kCard, &card);
  Object& lc = card->GetObject();
  MakeImage(lc, "Icon", RectLayout::At({0.5f, 1}, {140, 140}, {0, -100}), "icons/lose.svg").color = t.danger;
  MakeCaption(lc, "Title", RectLayout::TopBand(30, 176, 250), "game.lose_title", t.textTitle, t.text, true);
  // Shares its area with the heading and the forfeit: it starts 260 below the card's top, they at
  // 262 and 322. Show either this text or those two; it begins as the visible one.
  out.loseText = &MakeCaption(lc, "Text", RectLayout::Inset(40, 170, 40, 260), "game.lose_text", t.textLarge, t.textMuted, false);
  out.loseHeading = &MakeCaption(lc, "Heading", RectLayout::TopBand(40, 262, 316), "game.lose_forfeit", t.textBody, t.textMuted, false);
  // On this card the box is 540 by 208 and ends 20 units above the button.
  out.loseForfeit = &MakeLabel(lc, "Forfeit", RectLayout::Inset(ForfeitText::kSide, ForfeitText::kBottom, ForfeitText::kSide, ForfeitText::kTop),
                               "", ForfeitText::kSize, t.text, true);
  out.loseForfeit->style = ForfeitText::Style();
  out.loseForfeit->style.color = t.text;
  out.loseHeading->GetObject().SetActive(false);
  out.loseForfeit->GetObject().SetActive(false);
  out.loseOk = &MakeTextButton(lc, "Button Ok", RectLayout::At({0.5f, 0}, {300, 100}, {0, 100}), "game.ok",
                           ButtonStyle::Gold);
  out.loseOk->GetObject().Add<MainControl>();

  Panel& toast = MakePanel(root, "Panel Mensaje", RectLayout::At({0.5f, 1}, {660, 108}, {0, -74}),
                           t.primaryDeep, 52);
  toast.topColor = t.primary;
  toast.shadowSize = 18;
  MakeCaption(toast.GetObject(), "Text", RectLayout::Fill(16), "game.time_up", t.textBody, t.text, true);
  out.messageAnimator = &toast.GetObject().Add<Animator>();
  AnimationClip show;
  show.tweens = {Tween::Move({0, 120}, {0, 0}, 1.0f, Ease::OutBack), Tween::Fade(0, 1, 0.6f)};
  out.messageAnimator->AddState("Show", show);
  // Ties the flag to the state added just above, so the name "Show" must match in both calls.
  out.messageAnimator->AddBool("PanelMess", "Show");
  out.message = &toast.GetObject();
  out.message->SetActive(false);

  // Built last so that the points float over every panel; the call also fills in the animation
  // pointer.
  out.plus = &FloatingPoints(root, "uiMas", t.gold, out.plusAnim);
  out.minus = &FloatingPoints(root, "uiMenos", t.danger, out.minusAnim);
  return out;
}
