// Every component of the UI toolkit in each of its states, drawn headless to
// <build>/screenshots/gallery-*.png for a person to look over.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-state/ResourceDir.h"
#include "tests/support/TestScene.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::Object;
using engine::RectLayout;
using engine::Vec2;

namespace {

// Asks for the current theme at each use instead of holding on to one.
const engine::Theme& T() { return engine::Theme::Current(); }

// A box placed from the canvas's top left corner (x right, y down), as a page of the gallery is read.
RectLayout Box(float x, float y, float w, float h) {
  // Both anchors sit on the top left corner and the canvas's y runs up, so distances down become
  // negative. Box(24, 20, 216, 36) gives offsets from (24, -56) to (240, -20).
  return {{0, 1}, {0, 1}, {x, -y - h}, {x + w, -y}, {0.5f, 0.5f}};
}

void Heading(Object& root, float y, const std::string& text) {
  auto& l = engine::MakeLabel(root, "Heading", Box(24, y, 672, 40), text, T().textSmall, T().gold, true,
                              engine::HAlign::Left);
  // Without wrapping a heading stays on one line and cannot run down into the samples below it.
  l.style.wrap = false;
}

void Background(engine::Scene& s) { s.Root().Add<engine::Camera>().backgroundColor = T().background; }

// Rendering is chosen when the harness is constructed, so the options have to be ready before it.
Harness::Options Drawing() {
  Harness::Options o;
  o.render = true;
  return o;
}

void Save(Harness& h, const std::string& name) {
  // A failed assertion leaves only this function, not the test that called it; it also keeps
  // file_size, which throws for a file that is not there, from being reached.
  ASSERT_TRUE(h.SaveScreenshot("gallery-" + name + ".png")) << name;
  // A picture of one flat colour compresses to very little as a PNG, so a small file hints that
  // nothing was drawn.
  EXPECT_TRUE(fs::file_size(h.ArtifactPath("gallery-" + name + ".png")) > 10000) << name << " looks empty";
}

std::vector<std::string> DeckLines(const std::string& lang, const std::string& prefix) {
  std::vector<std::string> lines;
  // The order in which a directory lists its files is not fixed, so if several match the prefix,
  // the order of their lines may differ between machines. A missing language directory throws and
  // fails the test.
  for (const auto& entry : fs::directory_iterator(fs::path(ResourceDir()) / "content" / "decks" / lang)) {
    // Searching backwards from position 0 can only match at the start of the name, which makes
    // this a test for the prefix.
    if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

// Counts code points rather than bytes, since a Cyrillic letter takes two bytes in UTF-8 and would
// make Russian lines seem twice as long. The first of equally long lines wins, and an empty list
// gives an empty string.
std::string Longest(const std::vector<std::string>& lines) {
  std::string best;
  for (const auto& l : lines)
    if (engine::CodePointCount(l) > engine::CodePointCount(best)) best = l;
  return best;
}

// A made-up photo: a warm gradient with a pale disc, so that its shape shows when it is cut to a circle.
std::shared_ptr<engine::Picture> Photo(int w, int h) {
  auto p = std::make_shared<engine::Picture>();
  p->width = w;
  p->height = h;
  p->format = engine::Picture::Format::RGBA32;
  // Widened before multiplying, so the byte count is not worked out in int.
  p->pixels.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = p->pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      float dx = x - w * 0.5f, dy = y - h * 0.4f;
      // Squares are compared, which saves the root. For a photo of 160 by 200 the disc is centred
      // on (80, 80) with a radius of 35.2.
      bool face = dx * dx + dy * dy < (w * 0.22f) * (w * 0.22f);
      // x stays below w, so the sum stays below 250 and fits in a byte: at x 159 of 160 it is 120
      // + 129 = 249.
      px[0] = face ? 250 : static_cast<std::uint8_t>(120 + 130 * x / w);
      px[1] = face ? 220 : static_cast<std::uint8_t>(40 + 80 * y / h);
      px[2] = face ? 190 : 160;
      px[3] = 255;
    }
  return p;
}

}  // namespace

TEST(Gallery, ButtonsOfEveryStyleNormalPressedAndUnusable) {
  Harness h(Drawing());
  // Filled while the scene is built and used once it is loaded; the buttons themselves belong to
  // the scene.
  std::vector<engine::Button*> pressed;
  LoadTestScene(h, [&pressed](engine::Scene& s) {
    Background(s);
    Object& root = s.Root();
    const char* states[] = {"normal", "pressed", "unusable"};
    // Three columns 228 apart and 216 wide start at 24, 252 and 480. The last ends at 696, which
    // leaves the same margin of 24 on the right.
    for (int c = 0; c < 3; ++c)
      engine::MakeLabel(root, "State", Box(24 + c * 228, 20, 216, 36), states[c], T().textSmall, T().textMuted);
    const std::pair<engine::ButtonStyle, const char*> styles[] = {
        {engine::ButtonStyle::Primary, "Jugar"},   {engine::ButtonStyle::Secondary, "Reglas"},
        {engine::ButtonStyle::Success, "Cumplido"}, {engine::ButtonStyle::Danger, "No cumplido"},
        {engine::ButtonStyle::Gold, "Premio"},     {engine::ButtonStyle::Ghost, "Volver"}};
    float y = 70;
    for (auto [style, text] : styles) {
      for (int c = 0; c < 3; ++c) {
        // The state is part of the name, so the three buttons with the same text can be told
        // apart.
        auto& b = engine::MakeButton(root, std::string(text) + states[c], Box(24 + c * 228, y, 216, 88), text, style);
        if (c == 1) pressed.push_back(&b);
        if (c == 2) b.interactable = false;
      }
      // A button's 88 and a gap of 24. Six rows take y from 70 to 742.
      y += 112;
    }
    const char* icons[] = {"icons/spin.svg", "icons/settings.svg", "icons/share.svg"};
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 3; ++i) {
        // Three icons of 64, set 72 apart, take 208 units and so stay within their state's column
        // of 216.
        auto& b = engine::MakeIconButton(root, "Icon", Box(24 + c * 228 + i * 72, y + 10, 64, 64), icons[i]);
        if (c == 1) pressed.push_back(&b);
        if (c == 2) b.interactable = false;
      }
    y += 110;
    Heading(root, y, "A long label in a small button shrinks to fit");
    engine::MakeButton(root, "Long", Box(24, y + 50, 300, 80), "Añadir jugadores nuevos");
    engine::MakeButton(root, "LongRu", Box(348, y + 50, 300, 80), "Добавить новых игроков",
                       engine::ButtonStyle::Secondary);
  });
  // The unusable look was set as a property during building; the pressed one goes through
  // SetPressed, before the frame that draws it.
  for (auto* b : pressed) b->SetPressed(true);
  h.Frame();
  Save(h, "buttons");
}

TEST(Gallery, PanelsImagesRawImagesScrollBarsAndParticles) {
  Harness h(Drawing());
  std::vector<engine::ParticleEffect*> effects;
  LoadTestScene(h, [&effects](engine::Scene& s) {
    Background(s);
    Object& root = s.Root();
    Heading(root, 16, "Panels: plain, rounded, gradient, border, shadow, card, veil");
    engine::MakePanel(root, "Plain", Box(24, 60, 96, 96), T().primary, 0);
    engine::MakePanel(root, "Rounded", Box(136, 60, 96, 96), T().accent, T().radius);
    auto& grad = engine::MakePanel(root, "Gradient", Box(248, 60, 96, 96), T().primaryDeep, T().radiusSmall);
    grad.topColor = T().gold;
    auto& border = engine::MakePanel(root, "Border", Box(360, 60, 96, 96), T().surface, T().radiusSmall);
    border.borderWidth = 4;
    border.borderColor = T().gold;
    auto& shadow = engine::MakePanel(root, "Shadow", Box(472, 60, 96, 96), T().success, T().radius);
    shadow.shadowSize = 18;
    engine::MakeCard(root, "Card", Box(584, 60, 112, 96));
    Object& veiled = root.AddChild("Veiled", Box(24, 172, 672, 60));
    engine::MakeLabel(veiled, "Under", RectLayout::Fill(), "under a veil", T().textBody, T().text, true);
    // Anchored from the middle to the right edge, so the veil covers half of the label and the
    // other half stays clear for comparison.
    Object& veilBox = veiled.AddChild("VeilBox", RectLayout{{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}});
    engine::MakeVeil(veilBox, "Veil");

    Heading(root, 250, "Images: vector art kept in shape, stretched, tinted");
    const char* art[] = {"bottles/classic.svg", "decks/divertido.svg", "emoji/party.svg", "seat/avatar.svg"};
    for (int i = 0; i < 4; ++i) engine::MakeImage(root, "Art", Box(24 + i * 120, 294, 108, 150), art[i]);
    // The box is much taller than it is wide, so giving up the aspect ratio shows plainly.
    engine::MakeImage(root, "Stretched", Box(504, 294, 80, 150), "emoji/fire.svg").preserveAspect = false;
    engine::MakeImage(root, "Tinted", Box(600, 294, 96, 150), "icons/heart.svg").color = T().primary;

    Heading(root, 460, "Raw images: a photo square, in a circle, in a circle kept in shape");
    // One picture serves the four raw images below. It is not square while their boxes are, so
    // stretching and keeping the shape give different results.
    auto photo = Photo(160, 200);
    float x = 24;
    for (int kind = 0; kind < 3; ++kind) {
      Object& o = root.AddChild("Photo", Box(x, 504, 150, 150));
      auto& raw = o.Add<engine::RawImage>();
      raw.picture = photo;
      // Kind 0 is the plain photo, 1 adds the circle, and 2 adds the circle and the kept shape.
      raw.circle = kind > 0;
      raw.preserveAspect = kind == 2;
      x += 170;
    }
    Object& seat = root.AddChild("Seat", Box(540, 504, 150, 150));
    // A radius of 75 is half the box's side, which rounds the panel into a full disc. The photo,
    // inset by 8, covers all but a gold ring of that width.
    auto& ring = engine::MakePanel(seat, "Ring", RectLayout::Fill(), T().gold, 75);
    ring.shadowSize = 10;
    auto& inSeat = seat.AddChild("Photo", RectLayout::Fill(8)).Add<engine::RawImage>();
    inSeat.picture = photo;
    inSeat.circle = true;

    Heading(root, 670, "Scroll bars at 0, 0.5 and 1, across and upright");
    for (int i = 0; i < 3; ++i) {
      auto& bar = root.AddChild("Bar", Box(24, 716 + i * 40, 420, 20)).Add<engine::ScrollBar>();
      // The three steps give the two ends and the middle: 0, 0.5 and 1.
      bar.value = i * 0.5f;
      bar.size = 0.3f;
      auto& up = root.AddChild("UpBar", Box(500 + i * 60, 716, 20, 120)).Add<engine::ScrollBar>();
      up.vertical = true;
      up.value = i * 0.5f;
      up.size = 0.3f;
    }

    Heading(root, 860, "Particles mid-burst: confetti, sparkles, dots, tinted hearts, emoji");
    using Shape = engine::ParticleEffect::Shape;
    // Sprite stands twice: index 3 gets a heart that takes the effect's colours, index 4 the
    // emoji. The checks on i below rely on this order.
    const Shape shapes[] = {Shape::Confetti, Shape::Sparkle, Shape::Dot, Shape::Sprite, Shape::Sprite};
    engine::Images& images = *s.GetEngine().GetPlatform().images;
    for (int i = 0; i < 5; ++i) {
      Object& o = root.AddChild("Burst", Box(24 + i * 136, 1100, 128, 40));
      auto& fx = o.Add<engine::ParticleEffect>();
      fx.shape = shapes[i];
      fx.burst = 36;
      fx.speed = {120, 340};
      // Negative pulls down, as y runs up.
      fx.gravity = -300;
      fx.size = i >= 3 ? Vec2{24, 36} : Vec2{10, 18};
      if (i == 3) fx.sprites.push_back(engine::Sprite::Load(images, T().Asset("particles/heart.svg")));
      if (i == 4) {
        // Emoji keep their own colours: the palette is white.
        fx.colors = {{1, 1, 1, 1}};
        for (const char* e : {"emoji/party.svg", "emoji/fire.svg", "emoji/kiss.svg"})
          fx.sprites.push_back(engine::Sprite::Load(images, T().Asset(e)));
      }
      effects.push_back(&fx);
    }
  });
  for (auto* fx : effects) fx->Play();
  // Long enough for the particles to spread and short enough for them to be alive, which the next
  // line checks before the picture is saved.
  h.AdvanceGame(0.35);
  for (auto* fx : effects) EXPECT_TRUE(fx->IsPlaying());
  Save(h, "panels");
}

class GalleryLabels : public ::testing::TestWithParam<const char*> {};

TEST_P(GalleryLabels, WrapFitOutlineAndShadowInEachLanguage) {
  const std::string lang = GetParam();
  auto dares = DeckLines(lang, "retos"), truths = DeckLines(lang, "verdades");
  ASSERT_GT(dares.size(), 2u);
  ASSERT_GT(truths.size(), 2u);
  Harness h(Drawing());
  LoadTestScene(h, [&](engine::Scene& s) {
    Background(s);
    Object& root = s.Root();
    auto& title = engine::MakeLabel(root, "Title", Box(24, 20, 672, 80), dares[0], T().textTitle, T().text, true);
    title.style.outline = 3;
    title.style.outlineColor = T().primaryDeep;

    Heading(root, 110, "wrapped, left / centred / right");
    const engine::HAlign aligns[] = {engine::HAlign::Left, engine::HAlign::Center, engine::HAlign::Right};
    for (int i = 0; i < 3; ++i) {
      auto& l = engine::MakeLabel(root, "Wrapped", Box(24 + i * 228, 150, 216, 180), truths[1 + i], T().textSmall,
                                  T().text, false, aligns[i]);
      // The text may shrink down to this size before it is allowed to outgrow its box.
      l.style.minSize = 16;
      // A faint panel over the same box shows how far the text may reach, so a spill is easy to
      // see.
      engine::MakePanel(root, "Frame", Box(24 + i * 228, 150, 216, 180), {1, 1, 1, 0.06f}, 8);
    }

    Heading(root, 345, "the longest dare, fitted to a dare panel");
    engine::MakeCard(root, "DarePanel", Box(60, 385, 600, 340));
    // The longest line is the hardest to fit. The label sits inside the card with 37 units free on
    // each side and 31 above and below.
    auto& dare = engine::MakeLabel(root, "Reto", Box(97, 416, 526, 278), Longest(dares), 40, T().text, true);
    dare.style.minSize = 24;
    dare.style.lineSpacing = 1.2f;

    Heading(root, 740, "outline and shadow over a picture");
    engine::MakeImage(root, "Backdrop", Box(24, 780, 672, 200), "backdrops/menu.svg").preserveAspect = false;
    auto& outlined = engine::MakeLabel(root, "Outlined", Box(24, 790, 672, 90), truths[2], T().textBody, T().text, true);
    outlined.style.outline = 2.5f;
    auto& shadowed = engine::MakeLabel(root, "Shadowed", Box(24, 880, 672, 90), dares[2], T().textBody, T().gold, true);
    // Right and down, as y runs up.
    shadowed.style.shadowOffset = {3, -4};
    shadowed.style.shadowColor = {0, 0, 0, 0.8f};

    Heading(root, 995, "one line that shrinks, then stops shrinking at its smallest size");
    auto& shrunk = engine::MakeLabel(root, "Shrunk", Box(24, 1035, 672, 60), truths[3], T().textLarge, T().accent);
    // With wrapping off, shrinking is the only way left to fit the width.
    shrunk.style.wrap = false;
    auto& floor = engine::MakeLabel(root, "Floor", Box(24, 1110, 300, 150), Longest(truths) + " " + Longest(dares) + " " + truths[4],
                                    T().textBody, T().textMuted);
    // Several texts joined are far too much for 300 by 150, which drives the size down to this
    // limit.
    floor.style.minSize = 18;
    // Marks the label's box in red, so text that goes on past it can be seen.
    engine::MakePanel(root, "FloorFrame", Box(24, 1110, 300, 150), {1, 0.3f, 0.3f, 0.15f}, 0);
  });
  h.Frame();
  // The language is part of the file name, so the runs do not overwrite each other's picture.
  Save(h, "labels-" + lang);
}

// Each code is also the name of a directory under content/decks, where DeckLines looks for its
// texts.
INSTANTIATE_TEST_SUITE_P(EightLanguages, GalleryLabels, ::testing::Values("es", "en", "pt", "fr", "it", "id", "ru", "de"));

TEST(Gallery, InputFieldsEmptyPlaceholderFocusedTypedAndComposing) {
  Harness h(Drawing());
  engine::InputField* focused = nullptr;
  LoadTestScene(h, [&focused](engine::Scene& s) {
    Background(s);
    Object& root = s.Root();
    float y = 20;
    // Each call moves y on by reference, so fields stack in the order of the calls: 44 for the
    // heading, the field's height and a gap of 24, or 152 for a field of 84. The heading is also
    // the object's name, by which the composing field is found later.
    auto field = [&](const std::string& heading, const std::string& placeholder, float height) -> engine::InputField& {
      Heading(root, y, heading);
      auto& f = engine::MakeInput(root, heading, Box(24, y + 44, 672, height), placeholder, 40);
      y += 44 + height + 24;
      return f;
    };
    field("empty, no placeholder", "", 84);
    field("placeholder", "Nombre del jugador", 84);
    focused = &field("focused, empty: the caret shows", "Escribe aquí", 84);
    field("typed", "Nombre", 84).SetText("María José Ñúñez");
    field("typed past its width", "Nombre", 84).SetText("Александра Константиновна Вишневецкая-Огинская");
    auto& multi = field("multi-line, typed", "Tu reto", 200);
    // The text below holds a line break, so the field is made multi-line first. Its 72 characters
    // stay well under the limit of 140.
    multi.multiLine = true;
    multi.maxLength = 140;
    multi.SetText("Baila con la persona de tu derecha\ndurante treinta segundos, sin música.");
    auto& composing = field("an input method composing", "", 84);
    composing.SetText("Ni");
  });
  // Focus is won by a tap at the field's place, the way a player would get it, not by setting it
  // directly.
  h.TapAt(focused->GetObject().WorldPosition());
  // The rest of the test draws and types into this field, so it stops here without focus.
  ASSERT_TRUE(focused->Focused());
  focused->TakeInput("", {}, "");
  // The caret blinks on real time; draw in the half second it shows.
  while (std::fmod(h.Clock().RealTime(), 1.0) > 0.4) h.Frame();
  // Handed straight to the field, since the focus is on another one. The last argument is the text
  // still being composed, shown along with the "Ni" already set.
  h.Find("an input method composing")->Get<engine::InputField>()->TakeInput("", {}, "ño");
  Save(h, "inputs");

  // Typing on past the width of the focused field keeps its end, and the caret, in view.
  focused->maxLength = 0;
  // Goes through the harness to the focused field. Accented and Cyrillic letters take more than
  // one byte, so the caret's place cannot be reckoned by counting bytes.
  h.Type("Ñandú y Жёлтый, amigos de la infancia, juegan otra vez");
  while (std::fmod(h.Clock().RealTime(), 1.0) > 0.4) h.Frame();
  // Saved under a second name, which leaves the earlier picture in place.
  Save(h, "inputs-typing");
}
