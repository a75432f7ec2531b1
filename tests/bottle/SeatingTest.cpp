/*
 * Runs the Game scene in a test harness and checks how a stored roster becomes seats: order,
 * pictures, labels and label size. Preferences and photo files have to be in place before the
 * scene loads, because the seats are filled from them then; a test that adds a photo later loads
 * the scene a second time. The PhotoFileName tests need no scene and check only how a player name
 * maps to a file name. The emoji test goes furthest and reads pixels back from the rendered frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "bottle/DataPlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game-state/PlayerPhoto.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/support/FittedSize.h"
#include "engine/window/OffscreenCanvas.h"
#include <SDL.h>

namespace {

// Writes a small JPEG photo for a player, as the roster saves it (under a name ending in .png).
void SavePhoto(Harness& h, const std::string& name, std::uint8_t red) {
  engine::Picture pic;
  pic.width = pic.height = 32;
  pic.format = engine::Picture::Format::RGB24;
  pic.pixels.assign(32 * 32 * 3, 0);
  // Each pixel takes three bytes, so stepping by 3 sets only the first channel: 3072 bytes give
  // 1024 pixels of plain red.
  for (std::size_t i = 0; i < pic.pixels.size(); i += 3) pic.pixels[i] = red;
  auto jpeg = h.Platform().Get().images->EncodeJpeg(pic, 75);
  // An ASSERT returns from this helper only. The failure is recorded, but the calling test carries
  // on without the photo.
  ASSERT_TRUE(jpeg);
  ASSERT_TRUE(h.Platform().Get().files->WriteAll(PhotoPath(h.DataDir(), name), *jpeg));
}

// Names count from 1 while seats count from 0, so "P1" sits on seat 0 and Roster(3) gives P1, P2,
// P3.
std::vector<std::string> Roster(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back("P" + std::to_string(i));
  return names;
}

}  // namespace

TEST(Seating, DeletedSlotsAreSkippedInRosterOrder) {
  Harness h;
  auto& p = h.Prefs();
  p.SetInt(keys::conName, 1);
  p.SetString("j1", "Ana");
  p.SetString("j3", "Luis");
  p.SetString("j4", "Eva");
  // The highest slot and the number of players are stored apart. Slot 2 is never set, so four
  // slots hold three players and seat 1 must go to "Luis" from slot 3.
  p.SetInt(keys::playerb, 4);
  p.SetInt(keys::playercount, 3);
  h.Load(scene::Game);
  h.Frame();
  auto& seating = *h.Get<GetbotteP>("Obj sprite contenedor");
  EXPECT_EQ(seating.numplayer, 3);
  EXPECT_TRUE(h.Visible("uitext3"));
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) names.push_back(seating.Seat(i)->playerName);
  EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Luis", "Eva"}));
  EXPECT_EQ(seating.Seat(1)->uitext->text, "Luis");
  EXPECT_EQ(seating.Seat(1)->uiPuntos->text, "0");
}

TEST(Seating, PhotosByLayoutSize) {
  // One table size with what seat 0 should show. photoRead is true when the seat ends up with a
  // picture that is neither null nor the default one.
  struct Case {
    int players;
    bool seatPictureIsPhoto;  // seat 0's picture shows the photo
    bool seatHasPicture;
    bool photoRead;
  };
  // The sizes sit on both sides of each change: 2 and 8 show the photo, 3 has a picture that is
  // not the photo, 9 and 12 read the photo without a picture to put it in, and 13 does not read
  // it.
  for (Case c : {Case{2, true, true, true}, Case{3, false, true, true}, Case{8, true, true, true},
                 Case{9, false, false, true}, Case{12, false, false, true}, Case{13, false, false, false}}) {
    BottleGame::Setup s{Roster(c.players)};
    BottleGame g(s);
    // The data folder belongs to the harness inside g, so the photo can be written only once g
    // exists. Loading the scene again then makes the seats pick it up.
    SavePhoto(g.h, "P1", 200);
    g.h.Load(scene::Game);
    g.h.Frame();
    auto& seating = g.Seating();
    DataPlayer* seat = seating.Seat(0);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->imagePlayer != nullptr && seat->imagePlayer != seating.defoulUserImage, c.photoRead) << c.players;
    auto& layout = seating.layouts[c.players];
    // Layouts are indexed by player count. A layout without pictures has an empty list, so null
    // stands for "no picture" and element 0 is not touched.
    engine::RawImage* picture = layout.playerimage.empty() ? nullptr : layout.playerimage[0];
    EXPECT_EQ(picture != nullptr, c.seatHasPicture) << c.players;
    if (picture) {
      EXPECT_EQ(picture->picture == seat->imagePlayer, c.seatPictureIsPhoto) << c.players;
    }
    if (!c.photoRead) {
      EXPECT_FALSE(seat->imagePlayer) << "13 to 15 players: the chosen picture stays empty";
    }
  }
}

TEST(Seating, MissingOrBrokenPhotosGiveTheDefaultPicture) {
  BottleGame g({{"Ana", "Luis"}});
  // Two different failures: Ana has no file at all, while Luis has one that cannot be decoded.
  // Both must end with the default picture, but each logs its own message.
  std::ofstream(PhotoPath(g.h.DataDir(), "Luis"), std::ios::binary) << "not a picture at all";
  // Building g has already loaded the scene once, so the log is emptied to make sure the messages
  // below come from the next load.
  engine::Log::Clear();
  g.h.Load(scene::Game);
  g.h.Frame();
  auto& seating = g.Seating();
  EXPECT_EQ(seating.Seat(0)->imagePlayer, seating.defoulUserImage);
  EXPECT_EQ(seating.Seat(1)->imagePlayer, seating.defoulUserImage);
  EXPECT_TRUE(engine::Log::Contains("No se encontro la imagen del player: Ana"));
  EXPECT_TRUE(engine::Log::Contains("No se pudo cargar la imagen" + PhotoPath(g.h.DataDir(), "Luis")));
}

TEST(Seating, OnePlayerOrNamelessPlayGetsNoLayout) {
  // One name and no names at all must behave alike: numplayer stays 0 and none of the labels for 2
  // to 15 players shows.
  for (auto players : {std::vector<std::string>{"Ana"}, std::vector<std::string>{}}) {
    BottleGame g({players});
    EXPECT_EQ(g.Seating().numplayer, 0);
    for (int n = 2; n <= 15; ++n) EXPECT_FALSE(g.h.Visible("uitext" + std::to_string(n)));
    // Called directly with no layout chosen, this must still get as far as leaving the spin button
    // visible.
    g.Seating().ActivarPlayersUi();
    EXPECT_TRUE(g.h.Visible("Button Girar"));
  }
}

TEST(Seating, LabelsHideDuringATurnAndReturnAfter) {
  BottleGame g({{"Ana", "Luis", "Eva"}});
  g.SpinToChoice();
  // ActiveInHierarchy also counts hidden parents, so the check holds whether the label itself or a
  // group above it is switched off.
  EXPECT_FALSE(g.Seating().Seat(0)->uitext->GetObject().ActiveInHierarchy());
  g.Truth();
  g.TapIn("Panel Verdad", "Button Cumplido");
  EXPECT_TRUE(g.Seating().Seat(0)->uitext->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(g.h.Visible("Button Girar"));
}

struct FileNameCase {
  const char* name;
  const char* file;
};
class PhotoFiles : public ::testing::TestWithParam<FileNameCase> {};

// player name -> photo file in the data folder
TEST_P(PhotoFiles, StayInsideTheFolderAndApartFromTheScreenshot) {
  EXPECT_EQ(PhotoFileName(GetParam().name), GetParam().file);
}

// Only a dot at the start is escaped, so ".." becomes "%2E." plus ".png", while slashes and
// backslashes are escaped wherever they stand. The percent sign becomes %25, which keeps a typed
// "%2F" apart from an escaped slash. The screenshot's name has its first letter escaped in either
// case, and accented letters pass unchanged.
INSTANTIATE_TEST_SUITE_P(Names, PhotoFiles,
                         ::testing::Values(FileNameCase{"Ana", "Ana.png"}, FileNameCase{"José María", "José María.png"},
                                           FileNameCase{"../etc/passwd", "%2E.%2Fetc%2Fpasswd.png"},
                                           FileNameCase{"..", "%2E..png"}, FileNameCase{".", "%2E.png"},
                                           FileNameCase{"a\\b", "a%5Cb.png"}, FileNameCase{"50%", "50%25.png"},
                                           FileNameCase{"ScreenShoop", "%53creenShoop.png"},
                                           FileNameCase{"screenshoop", "%73creenshoop.png"}));

TEST(PhotoFiles, LongNamesStayApartAndShort) {
  // The two names agree in their first 299 characters, so simply cutting them to the length limit
  // would give both the same file.
  std::string a(300, 'x'), b = a;
  b.back() = 'y';
  EXPECT_NE(PhotoFileName(a), PhotoFileName(b));
  EXPECT_LE(PhotoFileName(a).size(), 210u);
  EXPECT_EQ(PhotoFileName(a), PhotoFileName(a)) << "the same name always maps to the same file";
}

// A full table reads as one set: a long name shrinks every name alike instead of standing out.
TEST(Seating, EveryNameOfATableHasOneSize) {
  std::vector<std::string> names = Roster(15);
  names[4] = "Maximiliano José";
  BottleGame g({names});
  g.h.Frames(2);
  std::set<int> sizes;
  // The set keeps one entry per distinct size, so fifteen labels of equal size leave exactly one.
  for (int i = 0; i < 15; ++i) sizes.insert(FittedSize(*g.Seating().Seat(i)->uitext));
  EXPECT_EQ(sizes.size(), 1u);
}

// Found by fuzzing: names that once shared a file.
TEST(PhotoFiles, NamesThatDifferNeverShareAFile) {
  EXPECT_NE(PhotoFileName(""), PhotoFileName(std::string(1, '\0'))) << "no name and a name of one zero byte";
  std::string longFile = PhotoFileName(std::string(300, 'x'));
  // Dropping the four characters of ".png" leaves a short name that would map straight back to
  // longFile if it were only given its extension again.
  std::string lookalike = longFile.substr(0, longFile.size() - 4);  // a name spelling a long name's file
  EXPECT_NE(PhotoFileName(lookalike), longFile);
}

// A name with an emoji shows it on its seat in the emoji's colours, not as an empty box.
TEST(Seating, AnEmojiInANameShowsOnItsSeat) {
  BottleGame g({{"Ana", "Luis", "Eva 🎉"}});
  g.h.AdvanceGame(1);
  ASSERT_TRUE(g.h.SaveScreenshot("seat-emoji-name.png"));
  engine::Object* name = nullptr;
  // A lambda cannot name itself, so std::function is what lets the search call itself for the
  // children.
  std::function<void(engine::Object&)> look = [&](engine::Object& o) {
    if (auto* l = o.Get<engine::Label>(); l && l->text == "Eva 🎉" && o.ActiveInHierarchy()) name = &o;
    for (auto& child : o.Children()) look(*child);
  };
  look(g.h.Scene().Root());
  ASSERT_NE(name, nullptr) << "Eva's seat";
  SDL_Surface* frame = g.h.Canvas().Surface();
  engine::Vec2 c[4];
  name->WorldCorners(c);
  int coloured = 0;
  // World y grows upwards while frame rows count downwards, so y is subtracted from 1280: a top
  // corner at y 1000 becomes row 280. For the same reason the loop starts from the upper corner
  // c[2] and ends at c[0].
  for (int y = static_cast<int>(1280 - c[2].y); y < static_cast<int>(1280 - c[0].y); ++y)
    for (int x = static_cast<int>(c[0].x); x < static_cast<int>(c[2].x); ++x) {
      // Rows are pitch bytes apart, which may be more than the width times four, so the offset
      // must not be worked out from the width.
      const auto* p = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
      // The popper's yellow and red; the chip and the letters are white on purple.
      if (p[0] > 180 && p[1] > 120 && p[2] < 90) ++coloured;
    }
  EXPECT_GT(coloured, 30) << "the party popper's colours on the seat";
}
