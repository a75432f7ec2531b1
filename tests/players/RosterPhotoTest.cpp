/*
 * Takes player photos through their whole path: the row's photo control opens a preview, the
 * gallery opens after a delay, the picked picture is drawn in the preview's frame, and a capture
 * of that frame is saved as a JPEG and loaded into the row. The fixture therefore renders, and
 * time passes in drawn frames. Gallery answers are scripted on the test platform, either queued
 * before the tap or held back and given later. The last suite checks the arithmetic that turns the
 * frame's canvas rectangle into screen pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game-state/PlayerPhoto.h"
#include "tests/players/RosterFixture.h"

namespace fs = std::filesystem;
using engine::Bytes;
using engine::GalleryPick;
using engine::Picture;

namespace {

// The three colours lie far apart in at least one channel, so Near cannot take one for another.
const Rgba kRed{230, 40, 40}, kBlue{40, 60, 230}, kGreen{40, 200, 80};

// Four bytes a pixel with full alpha, w * h pixels in all, so the buffer matches the stated size.
std::shared_ptr<Picture> Solid(int w, int h, Rgba c) {
  auto p = std::make_shared<Picture>();
  p->width = w;
  p->height = h;
  for (int i = 0; i < w * h; ++i) p->pixels.insert(p->pixels.end(), {c.r, c.g, c.b, 255});
  return p;
}

// The default is twice as wide as it is high, so a saved photo of 400 x 400 cannot be the picked
// picture copied as it is.
GalleryPick Picked(Rgba c, int w = 600, int h = 300) { return {true, Solid(w, h, c), "/home/ana/Pictures/ana.jpg"}; }

// JPEG coding and scaling shift colours slightly, so each channel may be off by up to 15: 230
// matches 215 but not 214.
bool Near(Rgba a, Rgba b) { return std::abs(a.r - b.r) < 16 && std::abs(a.g - b.g) < 16 && std::abs(a.b - b.b) < 16; }

class RosterPhotos : public ::testing::Test {
 protected:
  RosterPhotos() : r(Rendered()) {}
  static RosterFixture::Setup Rendered() {
    RosterFixture::Setup s;
    s.render = true;
    return s;
  }

  engine::Platform& P() { return r.h.Platform().Get(); }
  void Pass(double seconds) { r.Pass(seconds); }
  // Call it before Open, so that the rows are built from these names.
  void Store(const std::vector<std::string>& names) {
    for (const std::string& name : names) engine::NumberedList(r.h.Prefs(), keys::Roster).Add(name);
  }
  std::string PathOf(const std::string& name) { return PhotoPath(r.h.DataDir(), name); }
  std::optional<Bytes> FileOf(const std::string& name) { return P().files->ReadAll(PathOf(name)); }
  // Puts a photo in place without going through the editor, for tests that need one to exist
  // beforehand.
  void WritePhoto(const std::string& name, Rgba c) {
    auto jpeg = P().images->EncodeJpeg(*Solid(32, 32, c), 75);
    ASSERT_TRUE(jpeg && P().files->WriteAll(PathOf(name), *jpeg));
  }
  // The colour in the middle of a photo file, which must hold JPEG data whatever its name says.
  Rgba MiddleOf(const std::string& name, int side = 400) {
    // JPEG data starts with the bytes FF D8. The size is tested first, so a short file fails the
    // test instead of being read past its end.
    auto bytes = FileOf(name);
    if (!bytes || bytes->size() < 3 || (*bytes)[0] != 0xFF || (*bytes)[1] != 0xD8) {
      ADD_FAILURE() << name << " holds no JPEG data";
      return {};
    }
    auto pic = P().images->Decode(*bytes, 2048);
    if (!pic) return {};
    // At the test screen's size the frame covers 400 x 400 pixels, and a capture has the size of
    // the area it is taken from.
    EXPECT_EQ(pic->width, side) << "the photo has the frame's size on the screen";
    EXPECT_EQ(pic->height, side);
    return PixelAt(*pic, pic->width / 2, pic->height / 2);
  }
  // The photo control of a row, then the picker 2 game seconds later and the reload 1 second after.
  void PickFor(int column, int row) {
    ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(column, row), "Foto Jugador"));
    EXPECT_TRUE(r.h.Visible("Vista Previa"));
    // The wait is split so that the gallery has answered before the time for the reload starts to
    // run.
    Pass(itenData::kPickerDelay + 0.05);
    Pass(itenData::kReloadDelay + 0.1);
  }
  // The pointer is borrowed from the row's image, so use it before a reload replaces the picture.
  Picture* Shown(int column, int row) { return r.Row(column, row)->userPhoto->picture.get(); }
  Rgba ShownMiddle(int column, int row) {
    Picture* p = Shown(column, row);
    return p ? PixelAt(*p, p->width / 2, p->height / 2) : Rgba{};
  }

  RosterFixture r;
};

}  // namespace

TEST_F(RosterPhotos, APickedPhotoIsSavedAsJpegUnderThePlayersNameAndShownInTheRow) {
  Store({"Ana"});
  r.Open();
  r.h.Platform().galleryPicks.push_back(Picked(kRed));
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(0, 0), "Foto Jugador"));
  // Stops 0.1 seconds short of the delay; the 0.15 that follow end 0.05 past it, which brackets
  // the moment the gallery opens.
  Pass(itenData::kPickerDelay - 0.1);
  EXPECT_TRUE(r.h.Platform().calls.empty() || r.h.Platform().calls.back().service != "gallery")
      << "the gallery opens 2 game seconds after the tap";
  Pass(0.15);
  ASSERT_FALSE(r.h.Platform().calls.empty());
  EXPECT_EQ(r.h.Platform().calls.back().detail, "image/* 512");
  EXPECT_TRUE(engine::Log::Contains("Permission result: Granted"));
  // The file is already written here, while the row still waits for its reload.
  EXPECT_TRUE(Near(MiddleOf("Ana"), kRed)) << MiddleOf("Ana");
  EXPECT_TRUE(r.h.Visible("Vista Previa")) << "until the row has its photo";
  Pass(itenData::kReloadDelay + 0.1);
  EXPECT_FALSE(r.h.Visible("Vista Previa"));
  EXPECT_TRUE(Near(ShownMiddle(0, 0), kRed)) << ShownMiddle(0, 0);
  EXPECT_EQ(Shown(0, 0)->width, 400);

  // Now a tall picture, so the frame must take both shapes and still give a square photo with the
  // picture in its middle.
  r.h.Platform().galleryPicks.push_back(Picked(kBlue, 200, 500));
  PickFor(0, 0);
  EXPECT_TRUE(Near(MiddleOf("Ana"), kBlue)) << "a second pick overwrites the first";
  EXPECT_TRUE(Near(ShownMiddle(0, 0), kBlue));

  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(0, 0), "Eliminar Jugador"));
  EXPECT_FALSE(fs::exists(PathOf("Ana"))) << "deleting the row deletes the photo";
}

// The photo's path is made from the name and not from the slot, so both rows use one file: a pick
// in either changes both, and deleting either removes it for both.
TEST_F(RosterPhotos, TwoPlayersOfOneNameShareOnePhoto) {
  Store({"Ana", "Ana"});
  r.Open();
  r.h.Platform().galleryPicks.push_back(Picked(kGreen));
  PickFor(0, 0);
  EXPECT_TRUE(Near(ShownMiddle(1, 0), kGreen)) << "the other Ana shows the new photo too";
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(1, 0), "Eliminar Jugador"));
  EXPECT_FALSE(fs::exists(PathOf("Ana")));
  EXPECT_EQ(r.Row(0, 0)->userPhoto->picture, r.Row(0, 0)->defoulImage) << "the photo is gone for both";
}

TEST_F(RosterPhotos, CancellingThePickerHidesThePreviewAndKeepsThePhoto) {
  WritePhoto("Ana", kRed);
  Bytes before = *FileOf("Ana");
  Store({"Ana"});
  r.Open();
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(0, 0), "Foto Jugador"));
  Pass(itenData::kPickerDelay + 0.05);  // nothing scripted: the player cancels
  EXPECT_FALSE(r.h.Visible("Vista Previa"));
  Pass(2);
  // Comparing the whole file also shows that the photo was not encoded and saved again.
  EXPECT_EQ(*FileOf("Ana"), before);
  EXPECT_TRUE(Near(ShownMiddle(0, 0), kRed));
}

TEST_F(RosterPhotos, AnUnreadablePictureIsLoggedAndSaysSoUntilThePreviewIsClosed) {
  Store({"Ana"});
  r.Open();
  // A pick that succeeded but carries no picture, unlike a cancelled one: the preview has to stay
  // open to show its message.
  r.h.Platform().galleryPicks.push_back({true, nullptr, "/home/ana/Pictures/broken.jpg"});
  PickFor(0, 0);
  // Well past the reload's delay, so the message is shown to outlast the moment at which a normal
  // pick closes the preview.
  Pass(5);
  EXPECT_TRUE(engine::Log::Contains("Couldn't load texture from /home/ana/Pictures/broken.jpg"));
  EXPECT_FALSE(fs::exists(PathOf("Ana")));
  EXPECT_TRUE(r.h.Visible("Vista Previa"));
  EXPECT_EQ(r.h.Text("Aviso Vista Previa"), "That picture could not be opened. Try another one.");
  ASSERT_TRUE(r.h.Tap("Cerrar Foto"));
  EXPECT_FALSE(r.h.Visible("Vista Previa"));
}

TEST_F(RosterPhotos, APlayerWhoTakesTheirTimeGetsTheNewPhotoNotTheOldOne) {
  WritePhoto("Ana", kRed);
  Store({"Ana"});
  r.Open();
  // The gallery now stays open until galleryAnswer is set, which lets the test choose when the
  // player picks.
  r.h.Platform().answerGalleryAtOnce = false;
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(0, 0), "Foto Jugador"));
  // Runs past both delays with Ana's red file on disk. A reload that went by time alone would find
  // that file and take it for the new photo.
  Pass(itenData::kPickerDelay + itenData::kReloadDelay + 5);
  EXPECT_TRUE(r.h.Visible("Vista Previa")) << "the old photo must not close the preview while the picker is open";
  r.h.Platform().galleryAnswer.Set(Picked(kBlue));
  Pass(0.5);
  EXPECT_TRUE(Near(MiddleOf("Ana"), kBlue)) << "the capture shows the picked picture in its frame";
  EXPECT_TRUE(Near(ShownMiddle(0, 0), kBlue));
  EXPECT_FALSE(r.h.Visible("Vista Previa"));
}

TEST_F(RosterPhotos, ClosingThePreviewWhileThePickerIsOpenGivesUpThePhoto) {
  Store({"Ana"});
  r.Open();
  r.h.Platform().answerGalleryAtOnce = false;
  ASSERT_TRUE(r.h.TapIn(RosterFixture::Cell(0, 0), "Foto Jugador"));
  Pass(itenData::kPickerDelay + 0.05);
  ASSERT_TRUE(r.h.Tap("Cerrar Foto"));
  // The answer arrives after the preview has closed, so there is no visible frame left to capture.
  r.h.Platform().galleryAnswer.Set(Picked(kBlue));
  Pass(2);
  EXPECT_FALSE(fs::exists(PathOf("Ana"))) << "a hidden frame is not captured";
  EXPECT_FALSE(r.h.Visible("Vista Previa"));
}

TEST_F(RosterPhotos, NamesStayInsideTheDataFolderAndApartFromTheScreenshot) {
  const std::string screenshot = r.h.DataDir() + "/" + kScreenshotFile;
  std::ofstream(screenshot) << "the last screenshot";
  // Two names that would climb out of the folder, one with a separator inside, and one close to
  // the screenshot's own name.
  const std::vector<std::string> names{"../x", "ScreenShoop", "..", "a/b"};
  Store(names);
  r.Open();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    r.h.Platform().galleryPicks.push_back(Picked(kGreen));
    // Three cells a row: the fourth name, i = 3, is in column 0 of row 1.
    PickFor(i % 3, i / 3);
  }
  for (const std::string& name : names) {
    EXPECT_EQ(fs::path(PathOf(name)).parent_path(), fs::path(r.h.DataDir())) << name;
    EXPECT_TRUE(Near(MiddleOf(name), kGreen)) << name;
  }
  std::ifstream in(screenshot);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "the last screenshot");
  // Five entries also prove that the four names gave four different files; two sharing a path
  // would leave fewer.
  EXPECT_EQ(std::distance(fs::directory_iterator(r.h.DataDir()), fs::directory_iterator{}), 5)
      << "four photos and the screenshot";
}

TEST_F(RosterPhotos, StoredPhotosAreShownWhenTheRowsAreBuilt) {
  Store({"Ana", "Luis", "Eva"});
  WritePhoto("Ana", kRed);
  // Three bytes of plain text: the file exists and can be read, but it doesn't decode.
  ASSERT_TRUE(P().files->WriteAll(PathOf("Luis"), Bytes{'n', 'o', 't'}));
  r.Open();
  r.h.Frame();
  EXPECT_TRUE(Near(ShownMiddle(0, 0), kRed));
  // The two fallbacks differ: an undecodable file gives the editor's default picture, a missing
  // one the row's own.
  EXPECT_EQ(r.Row(1, 0)->userPhoto->picture, r.Editor().defoulImage) << "a file that cannot be decoded";
  EXPECT_TRUE(engine::Log::Contains("No se pudo cargar la imagen"));
  EXPECT_EQ(r.Row(2, 0)->userPhoto->picture, r.Row(2, 0)->defoulImage) << "no file: the template's picture";
  EXPECT_TRUE(engine::Log::Contains("No se encontro la imagen del player: Eva"));
}

TEST(RosterGallery, WithoutAGalleryTheRowsOfferNoPhotoControl) {
  RosterFixture r;
  // Set before the panel is built, so the rows find no gallery when they are made.
  r.h.Platform().galleryAvailable = false;
  r.Open();
  r.Add("Ana");
  EXPECT_TRUE(r.h.Visible(RosterFixture::Cell(0, 0)));
  EXPECT_FALSE(r.h.Visible("Foto Jugador"));
  EXPECT_TRUE(r.h.Visible("Eliminar Jugador"));
}

// screen size, the frame's canvas rectangle, the screen pixels it covers (origin bottom left, y up)
struct AreaCase {
  int screenW, screenH;
  engine::Rect frame;
  engine::PixelRect pixels;
};

class PhotoArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PhotoArea, IsTheFramesPlaceOnTheScreenCutToWholePixels) {
  const AreaCase& c = GetParam();
  Harness h;
  engine::Object* frame = nullptr;
  LoadTestScene(h, [&](engine::Scene& s) {
    // Both anchors are at the lower left corner, so the offsets are plain canvas coordinates.
    frame = &s.Root().AddChild("rectT", {{0, 0}, {0, 0}, {c.frame.x, c.frame.y}, {c.frame.Right(), c.frame.Top()}});
  });
  engine::PixelRect got = playersBottle::ScreenArea(*frame, {0, 0, c.screenW, c.screenH});
  EXPECT_EQ(std::make_tuple(got.x, got.y, got.w, got.h),
            std::make_tuple(c.pixels.x, c.pixels.y, c.pixels.w, c.pixels.h));
}

// The canvas is 720 x 1280 and is scaled evenly to fit. On the 1080 x 2400 screen it becomes 1080
// x 1920, which leaves 240 pixels below it: the frame's left side is at 160 * 1.5 = 240 and its
// bottom at 240 + 480 * 1.5 = 960.
INSTANTIATE_TEST_SUITE_P(Screens, PhotoArea,
                         ::testing::Values(
                             // the canvas's own size
                             AreaCase{720, 1280, {160, 480, 400, 400}, {160, 480, 400, 400}},
                             // a tall phone: 1.5 pixels a unit, bars of 240 pixels above and below
                             AreaCase{1080, 2400, {160, 480, 400, 400}, {240, 960, 600, 600}},
                             // a wide window: 0.75 pixels a unit, bars of 330 pixels left and right
                             AreaCase{1200, 960, {160, 480, 400, 400}, {450, 360, 300, 300}},
                             // half a pixel a unit: the sides come from corners cut to whole pixels, so
                             // 240.5 to 440 is 200 pixels high, not 199
                             AreaCase{360, 640, {160.5f, 481, 400, 399}, {80, 240, 200, 200}}));
