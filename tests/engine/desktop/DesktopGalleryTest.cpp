#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>

#include "engine/desktop/DesktopGallery.h"
#include "engine/sdl/SdlImages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

using engine::DesktopGallery;
using engine::GalleryPick;
using engine::Picture;

namespace {

std::shared_ptr<Picture> Solid(int w, int h, std::uint8_t grey) {
  auto p = std::make_shared<Picture>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<std::size_t>(w) * h * 4, grey);
  for (std::size_t i = 3; i < p->pixels.size(); i += 4) p->pixels[i] = 255;
  return p;
}

// The desktop's file chooser played by a script on PATH, which answers what the test tells it to.
class DesktopGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSdlForTests();
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    setenv("PATH", bin_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
  }

  // A zenity that prints `answer` and exits with `code`, and keeps the arguments it was given.
  void FakeZenity(const std::string& answer, int code = 0) {
    std::string script = bin_.File("zenity");
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << bin_.File("args") << "'\nprintf '%s\\n' '"
                          << answer << "'\nexit " << code << "\n";
    chmod(script.c_str(), 0755);
  }
  std::string Args() {
    std::ifstream in(bin_.File("args"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Write(const std::string& name, const engine::Bytes& bytes) {
    std::string path = files_.File(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Picks, waits for the answer the worker posts, and runs it as the main thread would.
  GalleryPick Pick(int maxSide = 512) {
    std::promise<std::function<void()>> posted;
    DesktopGallery gallery(images_, [&posted](std::function<void()> task) { posted.set_value(std::move(task)); });
    auto answer = gallery.PickImage("image/*", maxSide);
    EXPECT_FALSE(answer.Ready()) << "the answer comes through the main thread";
    posted.get_future().get()();
    EXPECT_TRUE(answer.Ready());
    return answer.Ready() ? answer.Value() : GalleryPick{};
  }

  engine::SdlImages images_;
  TempDir bin_, files_;
  std::optional<std::string> oldPath_;
};

}  // namespace

TEST_F(DesktopGalleryTest, AvailableOnlyWithAChooserOnThePath) {
  DesktopGallery gallery(images_, [](std::function<void()>) {});
  EXPECT_FALSE(gallery.Available());
  auto answer = gallery.PickImage("image/*", 512);
  ASSERT_TRUE(answer.Ready()) << "without a chooser the pick ends at once";
  EXPECT_FALSE(answer.Value().picked);
  FakeZenity("");
  EXPECT_TRUE(gallery.Available());
}

TEST_F(DesktopGalleryTest, ALargePictureIsDecodedByContentAndScaledDownToTheSizeAskedFor) {
  auto png = images_.EncodePng(*Solid(1200, 600, 200));
  ASSERT_TRUE(png);
  std::string path = Write("holiday.jpg", *png);  // a PNG under a JPEG's name
  FakeZenity(path);
  GalleryPick pick = Pick(512);
  EXPECT_TRUE(pick.picked);
  EXPECT_EQ(pick.path, path);
  ASSERT_TRUE(pick.picture);
  EXPECT_EQ(pick.picture->width, 512);
  EXPECT_EQ(pick.picture->height, 256);
  EXPECT_EQ(PixelAt(*pick.picture, 100, 100), (Rgba{200, 200, 200, 255}));
  EXPECT_NE(Args().find("--file-selection"), std::string::npos);
  EXPECT_NE(Args().find("*.png"), std::string::npos) << Args();
}

TEST_F(DesktopGalleryTest, ASmallPictureKeepsItsSize) {
  auto jpeg = images_.EncodeJpeg(*Solid(300, 400, 90), 90);
  ASSERT_TRUE(jpeg);
  FakeZenity(Write("small.png", *jpeg));
  GalleryPick pick = Pick(512);
  ASSERT_TRUE(pick.picture);
  EXPECT_EQ(pick.picture->width, 300);
  EXPECT_EQ(pick.picture->height, 400);
}

TEST_F(DesktopGalleryTest, CancellingPicksNothingAndAFileThatIsNoPictureGivesNoPicture) {
  FakeZenity("", 1);
  EXPECT_FALSE(Pick().picked);
  FakeZenity(Write("notes.png", {'h', 'e', 'l', 'l', 'o'}));
  GalleryPick pick = Pick();
  EXPECT_TRUE(pick.picked);
  EXPECT_FALSE(pick.picture);
}

// The game quits while the chooser is open: the gallery goes, the chooser with it, and its worker has
// finished before the gallery is gone, so that nothing can answer to it afterwards.
TEST_F(DesktopGalleryTest, GoingAwayClosesAnOpenChooserAndWaitsForItsWorker) {
  std::string fifo = bin_.File("answer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string script = bin_.File("zenity");
  std::ofstream(script) << "#!/bin/sh\nread line < '" << fifo << "'\nprintf '%s\\n' \"$line\"\n";
  chmod(script.c_str(), 0755);
  signal(SIGPIPE, SIG_IGN);
  int posted = 0;
  int writer = -1;
  {
    DesktopGallery gallery(images_, [&posted](std::function<void()>) { ++posted; });
    auto answer = gallery.PickImage("image/*", 512);
    // Held open, so that the chooser waits on its answer, not on the end of the file.
    for (long tries = 0; writer < 0 && tries < 100000000; ++tries) {
      writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer < 0) sched_yield();
    }
    ASSERT_GE(writer, 0) << "the chooser never opened";
  }
  int seen = posted;
  EXPECT_EQ(::write(writer, "late.png\n", 9), -1) << "the chooser is still open after the gallery went";
  EXPECT_EQ(errno, EPIPE);
  ::close(writer);
  EXPECT_EQ(posted, seen) << "nothing answers once the gallery is gone";
}

TEST(DesktopGalleryFit, ScalingDownAveragesThePixelsItJoins) {
  auto stripes = Solid(4, 2, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 1; x < 4; x += 2)
      for (int c = 0; c < 3; ++c) stripes->pixels[(y * 4 + x) * 4 + c] = 255;
  auto half = DesktopGallery::FitWithin(stripes, 2);
  ASSERT_EQ(half->width, 2);
  ASSERT_EQ(half->height, 1);
  EXPECT_EQ(PixelAt(*half, 0, 0), (Rgba{128, 128, 128, 255}));
  // A transparent pixel lends no colour: red joined with clear stays red, half covered.
  auto edge = Solid(2, 1, 0);
  edge->pixels = {255, 0, 0, 255, 0, 255, 0, 0};
  auto joined = DesktopGallery::FitWithin(edge, 1);
  EXPECT_EQ(PixelAt(*joined, 0, 0), (Rgba{255, 0, 0, 128}));
  EXPECT_EQ(DesktopGallery::FitWithin(edge, 2), edge) << "no larger than asked: kept as it is";
}
