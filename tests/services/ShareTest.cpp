/*
 * Shares pictures and texts and checks what the platform recorded: one string per share, starting
 * with "file|" and the path for a picture or "text|" and the class for a text. A picture call is
 * followed by a frame before the test looks at the result. Pictures go to one file in the data
 * folder, so its bytes have to be read before another share replaces them. Small scenes try the
 * parts alone, the menu and a played game try them in place. The receipt a test presets decides
 * what the toast says.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/sdl/SdlImages.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widgets.h"
#include "game-state/Config.h"
#include "game-state/PlayerPhoto.h"
#include "services/ScreenCapture.h"
#include "services/Share.h"
#include "services/ShareScreen.h"
#include "services/ShareToast.h"
#include "services/SocialShared.h"
#include "services/txtShare.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/support/TestScene.h"

using engine::Log;
using engine::Object;
using engine::RectLayout;

namespace {

// A file that cannot be opened gives no bytes; HeaderOf then returns its defaults and the size
// checks fail. Stream buffer iterators are used because they do not skip blanks, and a picture may
// hold such bytes anywhere.
engine::Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PNG header's picture size and colour type (2: 24-bit colour, no alpha).
struct PngHeader {
  // -1 is no PNG colour type, whereas 0 would mean greyscale, so an unread header cannot pass for
  // a real one.
  int width = 0, height = 0, bitDepth = 0, colourType = -1;
};
// Uses the fixed start of a PNG: 8 signature bytes, 4 of length and 4 of chunk type put the width
// at 16, the height at 20, the bit depth at 24 and the colour type at 25. The last of these needs
// at least 26 bytes.
PngHeader HeaderOf(const engine::Bytes& png) {
  if (png.size() < 26) return {};
  // PNG numbers have their high byte first: 0, 0, 1, 34 reads as 256 + 34 = 290.
  auto be32 = [&](std::size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
  return {be32(16), be32(20), png[24], png[25]};
}

// A scene with a framed area to share and the confirmation toast, drawn on the offscreen screen.
struct ShareScene {
  // The pointers lead into the scene that was built and are of use only while it stays loaded.
  SocialShared* area = nullptr;
  ShareScreen* screen = nullptr;
  Object* frame = nullptr;
};

// Meant to run inside LoadOwnScene's callback. The result is handed out by value, so the test can
// call the two components after loading.
ShareScene BuildShareScene(engine::Scene& s, engine::Rect rect) {
  ShareScene out;
  Object& root = s.Root();
  engine::MakePanel(root, "Fondo", RectLayout::Fill(), {0.2f, 0.1f, 0.4f, 1}, 0);
  // Corners at the given unrounded screen coordinates (the test screen is the 720 x 1280 canvas).
  out.frame = &root.AddChild("Marco", {{0, 0}, {0, 0}, {rect.x, rect.y}, {rect.Right(), rect.Top()}, {0.5f, 0.5f}});
  // Opaque and unlike the background, so one pixel tells whether the capture hit the frame: 0.8 of
  // 255 is 204, which gives 255, 204, 0.
  engine::MakePanel(*out.frame, "Color", RectLayout::Fill(), {1, 0.8f, 0, 1}, 0);
  out.area = &root.AddChild("Compartir Area").Add<SocialShared>();
  // The component sits on a sibling of the frame, so the area to capture comes from this reference
  // and not from the component's own place.
  out.area->rectT = out.frame;
  out.area->storePage = "https://store.example/b";
  out.screen = &root.AddChild("Compartir Pantalla").Add<ShareScreen>();
  out.screen->storePage = "https://store.example/b";
  BuildShareToast(root);
  return out;
}

}  // namespace

TEST(SocialShared, SharesA24BitPictureOfTheFramedAreaWithTheChallenge) {
  Harness h({"en_US", 1, true});
  ShareScene scene;
  // The fractions matter: 290 x 200 is the size 289.5 x 199.6 brought to whole pixels. Rounding
  // the left and right edges one by one, 10.7 to 11 and 300.2 to 300, would give a width of 289.
  LoadOwnScene(h, [&](engine::Scene& s) { scene = BuildShareScene(s, {10.7f, 20.9f, 289.5f, 199.6f}); });
  h.Frame();
  scene.area->takeScreenShotAndShare();
  h.Frame();
  std::string path = h.DataDir() + "/" + kScreenshotFile;
  PngHeader png = HeaderOf(ReadFile(path));
  EXPECT_EQ(png.width, 290);
  EXPECT_EQ(png.height, 200);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colourType, 2) << "24-bit colour without alpha";
  auto picture = h.Platform().Get().images->Decode(ReadFile(path), 4096);
  ASSERT_TRUE(picture);
  // 145, 100 is the middle of the 290 x 200 picture, away from edges where rounding could mix in
  // the background.
  EXPECT_EQ(PixelAt(*picture, 145, 100), (Rgba{255, 204, 0, 255})) << "the frame's own pixels";
  EXPECT_EQ(h.Platform().shares,
            std::vector<std::string>{"file|" + path + "|A dare for you|I dare you on BRINDALIA! - https://store.example/b"});
  EXPECT_TRUE(Log::Contains(path));
}

// The challenge and its subject follow the game's language (before: Spanish in every language).
struct ShareTextCase {
  const char* locale;
  // Subject and text with a bar between them, as they follow the path in the recorded share.
  const char* shared;
};

class ShareText : public ::testing::TestWithParam<ShareTextCase> {};

TEST_P(ShareText, FollowsTheGameLanguage) {
  Harness h({GetParam().locale, 1, true});
  ShareScene scene;
  LoadOwnScene(h, [&](engine::Scene& s) { scene = BuildShareScene(s, {0, 0, 100, 50}); });
  h.Frame();
  scene.area->takeScreenShotAndShare();
  h.Frame();
  ASSERT_EQ(h.Platform().shares.size(), 1u);
  std::string share = h.Platform().shares[0];
  // Position 5 is just behind "file|", so the bar found is the one that ends the path; the rest is
  // the subject and the text.
  EXPECT_EQ(share.substr(share.find('|', 5) + 1), GetParam().shared);
}

// The French text has a no-break space before its exclamation mark, written as an escape because
// it looks like a plain space in the source.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShareText,
    ::testing::Values(ShareTextCase{"es_ES", "Un reto para ti|¡Te desafío en BRINDALIA! - https://store.example/b"},
                      ShareTextCase{"de_DE", "Eine Aufgabe für dich|Ich fordere dich bei BRINDALIA heraus! - https://store.example/b"},
                      ShareTextCase{"ru_RU", "Вызов для тебя|Бросаю тебе вызов в BRINDALIA! - https://store.example/b"},
                      ShareTextCase{"fr_FR", "Une action pour toi|Je te défie sur BRINDALIA\u00a0! - https://store.example/b"}));

// The card's picture is the card as it reads, without its pass, share and done controls.
TEST(GameSharing, TheCardsPictureLeavesOutItsControls) {
  BottleGame::Setup setup{{}, 1, 5, 1, 0, "en_US", false};
  // Pixels are compared below, so the game has to be drawn.
  setup.render = true;
  BottleGame g(setup);
  g.SpinToStop();
  g.Dare();
  g.h.AdvanceGame(2);
  ASSERT_TRUE(g.h.TapIn("Panel Reto", "Boton Compartir Carta"));
  g.h.Frame();
  std::string path = g.h.DataDir() + "/" + kScreenshotFile;
  engine::Bytes shared = ReadFile(path);
  {
    // This copy is for looking at; no check reads it. The block closes the stream, so the file is
    // complete before the checks go on.
    std::ofstream out(g.h.ArtifactPath("share-card-en_US.png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(shared.data()), static_cast<std::streamsize>(shared.size()));
  }
  auto picture = g.h.Platform().Get().images->Decode(shared, 4096);
  ASSERT_TRUE(picture);
  // The same card drawn by hand with its controls hidden.
  engine::Object* card = g.h.Find("Panel Reto Tarjeta");
  // The pointers are kept because the same controls are first hidden and then measured; hiding
  // leaves them in the scene with their corners.
  std::vector<engine::Object*> controls;
  for (const char* name : {"Button Cumplido", "Boton Compartir Carta"}) controls.push_back(card->Find(name));
  for (engine::Object* c : controls) c->SetActive(false);
  // ReadScreen takes what was last drawn, so without this frame the controls would still be in the
  // comparison picture.
  g.h.Frame();
  auto* images = g.h.Platform().Get().images;
  auto bare = images->ReadScreen(ScreenRectOf(*card, images->ScreenSize()));
  ASSERT_TRUE(bare);
  for (engine::Object* c : controls) {
    engine::Vec2 at[4];
    c->WorldCorners(at);
    engine::Vec2 ca[4];
    card->WorldCorners(ca);
    // The probe is the control's middle, half the sum of two opposite corners, taken relative to
    // the card. World y grows upwards and picture rows count downwards, so y is measured from the
    // card's top: with the top at 1020 and a control's middle at 300, the row is 720. No scaling
    // is needed, as one unit is one pixel on the test screen.
    int x = static_cast<int>((at[0].x + at[2].x) / 2 - ca[0].x), y = static_cast<int>(ca[2].y - (at[0].y + at[2].y) / 2);
    EXPECT_EQ(PixelAt(*picture, x, y), PixelAt(*bare, x, y)) << c->name << " is in the shared picture";
  }
}

TEST(ShareScreen, SharesTheWholeScreenAndTwoSharesLeaveOneFileWithTheLast) {
  Harness h({"en_US", 1, true});
  ShareScene scene;
  LoadOwnScene(h, [&](engine::Scene& s) { scene = BuildShareScene(s, {0, 0, 100, 50}); });
  h.Frame();
  // Both requests fall into one frame. Each is recorded as a share, but they write the same file;
  // had the area come last, the width would be 100 and not 720.
  scene.area->Capture();
  scene.screen->takeScreenShotAndShare();
  h.Frame();
  std::string path = h.DataDir() + "/" + kScreenshotFile;
  PngHeader png = HeaderOf(ReadFile(path));
  EXPECT_EQ(png.width, 720) << "the last capture of the frame wins";
  EXPECT_EQ(png.height, 1280);
  ASSERT_EQ(h.Platform().shares.size(), 2u);
  EXPECT_EQ(h.Platform().shares[1], "file|" + path + "|A dare for you|BRINDALIA! - https://store.example/b");
  // Counts the PNG files directly in the data folder, so a picture left under another name would
  // show up too.
  int files = 0;
  for (auto& f : std::filesystem::directory_iterator(h.DataDir()))
    if (f.path().extension() == ".png") ++files;
  EXPECT_EQ(files, 1);
}

// what the share sheet left to tell -> what the confirmation says
struct ToastCase {
  // The cases combine a saved path, a copied flag and a failure flag; with none of them there is
  // nothing to tell and no toast.
  engine::ShareReceipt receipt;
  bool shown;
  // Not looked at when no toast is expected.
  const char* line;  // the confirmation's visible line, by object name
};

class ShareConfirmation : public ::testing::TestWithParam<ToastCase> {};

TEST_P(ShareConfirmation, SaysWhereThePictureWentAndGoesByItself) {
  Harness h;
  h.Platform().shareReceipt = GetParam().receipt;
  ShareScene scene;
  LoadOwnScene(h, [&](engine::Scene& s) { scene = BuildShareScene(s, {0, 0, 100, 50}); });
  h.Frame();
  scene.screen->takeScreenShotAndShare();
  h.Frame();
  EXPECT_EQ(h.Visible(ShareToast::kObject), GetParam().shown);
  if (!GetParam().shown) return;
  EXPECT_TRUE(h.Visible(GetParam().line));
  // Only a receipt with a saved path has a destination to show; a copied or failed share has none.
  if (!GetParam().receipt.savedTo.empty()) {
    EXPECT_EQ(h.Text("Destino"), ShareToast::Shortened(GetParam().receipt.savedTo));
  }
  // The toast's time is given in real seconds, and the extra 0.1 takes the clock clearly past its
  // end.
  h.AdvanceReal(ShareToast::kRealSeconds + 0.1);
  EXPECT_FALSE(h.Visible(ShareToast::kObject));
}

INSTANTIATE_TEST_SUITE_P(Receipts, ShareConfirmation,
                         ::testing::Values(ToastCase{{}, false, ""},
                                           ToastCase{{"/pics/BRINDALIA/BRINDALIA-1.png", true}, true, "Tambien Copiado"},
                                           ToastCase{{"/pics/BRINDALIA/BRINDALIA-1.png", false}, true, "Guardada"},
                                           ToastCase{{"", true}, true, "Copiado"},
                                           ToastCase{{"", false, true}, true, "Fallo"}));

TEST(ShareConfirmation, WritesTheHomeFolderAsATilde) {
  // Read from the environment, so the test holds for whoever runs it. The second path stays as it
  // is because it lies outside the home folder; with HOME set to /tmp it would not.
  const char* home = std::getenv("HOME");
  ASSERT_TRUE(home);
  EXPECT_EQ(ShareToast::Shortened(std::string(home) + "/Pictures/BRINDALIA/a.png"), "~/Pictures/BRINDALIA/a.png");
  EXPECT_EQ(ShareToast::Shortened("/tmp/a.png"), "/tmp/a.png");
}

TEST(TextShares, TheMenuSharesItsMottoWithTheStoreLink) {
  Harness h;
  // Copied but with no saved path, so the toast's line is "Copiado" and not "Tambien Copiado".
  h.Platform().shareReceipt = {"", true};
  LoadMenu(h);
  EXPECT_TRUE(Log::Contains("sharePluginClass no es nula"));
  ASSERT_TRUE(h.Tap("Boton Compartir"));
  Config c;
  EXPECT_EQ(h.Platform().shares, std::vector<std::string>{"text|" + c.androidShareClass +
                                                          "|BRINDALIA||Truths, dares and lots of laughs " + c.storePage});
  auto lines = Log::Lines();
  auto start = std::find(lines.begin(), lines.end(), "iniciamos la llamada a compartir");
  ASSERT_NE(start, lines.end());
  // Searching on from the first line found shows the order: the closing line has to come after the
  // opening one, which Log::Contains could not tell.
  EXPECT_NE(std::find(start, lines.end(), "terminamos la llamada a compartir"), lines.end());
  EXPECT_TRUE(h.Visible("Copiado"));
}

TEST(TextShares, WithoutTheShareClassNothingIsShared) {
  Harness h;
  // Set before loading, because the menu reports on the class as it starts, before the first tap.
  h.Platform().shareClassPresent = false;
  LoadMenu(h);
  EXPECT_TRUE(Log::Contains("sharePluginClass es nula"));
  // The control still takes the tap; only the share is left out.
  ASSERT_TRUE(h.Tap("Boton Compartir"));
  EXPECT_TRUE(h.Platform().shares.empty());
}

TEST(TextShares, ALabelsTextAndALinkOrAFixedTextAreShared) {
  Harness h;
  txtShare* label = nullptr;
  Share* fixed = nullptr;
  LoadOwnScene(h, [&](engine::Scene& s) {
    auto& text = engine::MakeLabel(s.Root(), "Texto", RectLayout::Fill(), "T", 20, {1, 1, 1, 1});
    label = &s.Root().AddChild("Etiqueta").Add<txtShare>();
    label->title = "Chooser";
    // A label, not a string: the shared text is what that label shows. The link follows after a
    // space, so "T" and "L" become "T L".
    label->content = &text;
    label->linkGame = "L";
    label->className = "cls";
    fixed = &s.Root().AddChild("Fijo").Add<Share>();
    fixed->title = "Heading";
    // Here the text itself is set and goes out unchanged, with no link added.
    fixed->content = "Come and play";
    fixed->className = "cls";
  });
  h.Frame();
  // Called directly, as this scene has no control to tap.
  label->OnMouseDowd();
  fixed->OnMouseDowd();
  EXPECT_EQ(h.Platform().shares, (std::vector<std::string>{"text|cls|Chooser||T L", "text|cls|Heading||Come and play"}));
}

// The game's cards and end panels share what they show.
TEST(GameSharing, TheDareCardSharesAPictureOfItselfAndTheEndPanelTheWholeScreen) {
  BottleGame g({{}, 1, 5, 1, 0, "en_US", false});
  g.SpinToStop();
  g.Dare();
  g.h.AdvanceGame(2);
  ASSERT_TRUE(g.h.TapIn("Panel Reto", "Boton Compartir Carta"));
  g.h.Frame();
  std::string path = g.h.DataDir() + "/" + kScreenshotFile;
  PngHeader card = HeaderOf(ReadFile(path));
  // The card's own size, smaller than the 720 x 1280 screen, so only the card was captured.
  EXPECT_EQ(card.width, 650);
  EXPECT_EQ(card.height, 820);
  ASSERT_EQ(g.h.Platform().shares.size(), 1u);
  EXPECT_NE(g.h.Platform().shares[0].find("|I dare you on BRINDALIA! - " + Config{}.storePage), std::string::npos);
  EXPECT_TRUE(g.h.Find("Panel Reto Tarjeta")->Find("Button Cumplido")->ActiveSelf()) << "the controls are back";

  // The picture leaves this control out, so it has to be active again before the round can go on.
  g.TapIn("Panel Reto", "Button Cumplido");
  // Round 1 was played above; rounds 2 to 5 lead to the end panel.
  for (int round = 2; round <= 5; ++round) {
    g.SpinToStop();
    g.Dare();
    g.TapIn("Panel Reto", "Button Cumplido");
  }
  g.h.AdvanceGame(2);
  ASSERT_TRUE(g.h.TapIn("Panel Fin Sin Nombres", "Boton Compartir Final"));
  g.h.Frame();
  // The path is the same as for the card, so the new size also shows that the end panel's picture
  // replaced it.
  PngHeader screen = HeaderOf(ReadFile(path));
  EXPECT_EQ(screen.width, 720);
  EXPECT_EQ(screen.height, 1280);
  ASSERT_EQ(g.h.Platform().shares.size(), 2u);
  // The leading bar matters: the card's text also contains the game's name and the link, but with
  // the dare in front of them, so it would not match.
  EXPECT_NE(g.h.Platform().shares[1].find("|BRINDALIA! - " + Config{}.storePage), std::string::npos);
}
