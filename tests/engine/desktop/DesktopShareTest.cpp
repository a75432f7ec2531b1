/*
 * Checks that DesktopShare keeps a shared picture in the user's pictures folder, puts the text on
 * the clipboard and says in its receipt what came of each. The fixture points the home and
 * settings folders at a temporary one, so that the real ones are neither read nor written. The
 * last test stands apart: it takes StoreReview through asking and launching with a browser that
 * only records addresses.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/desktop/DesktopShare.h"
#include "engine/platform/StoreReview.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

using engine::DesktopShare;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A home folder of the test's own, and SDL's video with its clipboard (the offscreen driver keeps it in
// memory).
class DesktopShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSdlForTests();
    // Only variables that had a value are kept, and only those are put back afterwards.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* v = std::getenv(var)) saved_.emplace_back(var, v);
    setenv("HOME", home_.Path().c_str(), 1);
    // Set as well as HOME, since a value from outside would lead to the real user's settings.
    setenv("XDG_CONFIG_HOME", (home_.Path() / ".config").c_str(), 1);
    // SDL reads the driver hint while video starts, so it has to come before the call below.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::ofstream(picture_.File("ScreenShoop.png"), std::ios::binary) << "\x89PNG fake picture";
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared first, because the loop does not touch a variable that was not set before the test.
    unsetenv("XDG_CONFIG_HOME");
    for (auto& [var, value] : saved_) setenv(var.c_str(), value.c_str(), 1);
  }
  std::string Clipboard() {
    // SDL hands out a copy that the caller owns and must give back with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  }

  TempDir home_, picture_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace

TEST_F(DesktopShareTest, APictureIsKeptInTheUsersPicturesFolderAndItsTextCopied) {
  fs::create_directories(home_.Path() / ".config");
  // Written before the share is made. With $HOME replaced by the test's folder, the picture
  // belongs in Bilder/BRINDALIA below it.
  std::ofstream(home_.Path() / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  DesktopShare share;
  auto receipt = share.ShareFile(picture_.File("ScreenShoop.png"), "Subject of message", "BRINDALIA! - https://s.example/b");
  EXPECT_EQ(fs::path(receipt.savedTo).parent_path(), home_.Path() / "Bilder" / "BRINDALIA");
  ASSERT_FALSE(receipt.savedTo.empty());
  EXPECT_EQ(Read(receipt.savedTo), "\x89PNG fake picture");
  EXPECT_TRUE(receipt.textCopied);
  EXPECT_FALSE(receipt.failed);
  EXPECT_EQ(Clipboard(), "BRINDALIA! - https://s.example/b");

  // The same file is shared again, so its name alone would collide with the first copy.
  auto second = share.ShareFile(picture_.File("ScreenShoop.png"), "", "again");
  EXPECT_NE(second.savedTo, receipt.savedTo) << "a second share keeps the first picture";
  EXPECT_TRUE(fs::exists(receipt.savedTo));
}

TEST_F(DesktopShareTest, WithoutAPicturesFolderSetPicturesGoToPicturesInTheHomeFolder) {
  DesktopShare share;
  auto receipt = share.ShareFile(picture_.File("ScreenShoop.png"), "", "t");
  EXPECT_EQ(fs::path(receipt.savedTo).parent_path(), home_.Path() / "Pictures" / "BRINDALIA");
}

// A disk that takes only part of the picture (here a limit on the size of files written): no cut picture
// is left in the pictures folder, and the receipt says it was not kept.
TEST_F(DesktopShareTest, AFullDiskLeavesNoCutPicture) {
  std::string big(64 * 1024, 'p');
  // The source is written before the limit is set, or it would be cut itself: 65536 bytes against
  // the 4096 allowed below.
  std::ofstream(picture_.File("Large.png"), std::ios::binary) << big;
  DesktopShare share;
  std::string folder = share.Folder();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered; with the hard one untouched, the process may raise it again.
  small.rlim_cur = 4096;
  // By default this signal ends the process; ignored, it lets the write past the limit fail with
  // an error that the share can handle.
  auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto receipt = share.ShareFile(picture_.File("Large.png"), "", "t");
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);
  EXPECT_TRUE(receipt.savedTo.empty());
  std::error_code ec;
  // With the error code a folder that was never made gives an empty loop, not an exception, and
  // counts as nothing left behind.
  for (auto& f : fs::directory_iterator(folder, ec)) ADD_FAILURE() << "left behind: " << f.path();
}

TEST_F(DesktopShareTest, ATextShareGoesOnTheClipboard) {
  DesktopShare share;
  EXPECT_TRUE(share.HasShareClass("com.brindalia.share.ShareText")) << "this layer is the share class";
  auto receipt = share.ShareText("com.brindalia.share.ShareText", "BRINDALIA", "", "Verdades y retos https://s.example/b");
  EXPECT_TRUE(receipt.textCopied);
  EXPECT_TRUE(receipt.savedTo.empty());
  EXPECT_EQ(Clipboard(), "Verdades y retos https://s.example/b");
}

TEST(StoreReview, TheReviewFlowOpensTheStorePage) {
  struct Opened : engine::Browser {
    std::vector<std::string> urls;
    bool takes = true;
    bool Open(const std::string& url) override {
      urls.push_back(url);
      return takes;
    }
  } browser;
  engine::StoreReview review(browser, "https://store.example/brindalia");
  EXPECT_TRUE(review.Available());
  auto request = review.RequestReviewFlow();
  ASSERT_TRUE(request.Ready());
  EXPECT_EQ(request.Value().error, 0);
  EXPECT_TRUE(browser.urls.empty()) << "asking opens nothing yet";
  auto launched = review.LaunchReviewFlow(request.Value().handle);
  EXPECT_EQ(browser.urls, std::vector<std::string>{"https://store.example/brindalia"});
  EXPECT_TRUE(launched.Value());
  // The browser still records the address but now refuses it, and the launch has to pass that
  // refusal on.
  browser.takes = false;
  EXPECT_FALSE(review.LaunchReviewFlow(1).Value()) << "no browser took the page: before, it said it had shown";

  engine::StoreReview none(browser, "");
  EXPECT_FALSE(none.Available());
}
