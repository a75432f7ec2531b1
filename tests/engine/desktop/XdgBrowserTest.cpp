#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/desktop/XdgBrowser.h"
#include "tests/support/TempDir.h"

namespace {

// xdg-open played by a script on PATH that exits with the code each case gives; none at all for -1.
class XdgBrowserTest : public ::testing::TestWithParam<std::pair<int, bool>> {
 protected:
  void SetUp() override {
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    setenv("PATH", bin_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (oldPath_) setenv("PATH", oldPath_->c_str(), 1);
  }
  void FakeOpener(int code) {
    std::string script = bin_.File("xdg-open");
    std::ofstream(script) << "#!/bin/sh\nexit " << code << "\n";
    chmod(script.c_str(), 0755);
  }

  TempDir bin_;
  std::optional<std::string> oldPath_;
};

TEST_P(XdgBrowserTest, SaysWhetherABrowserTookTheAddress) {
  auto [code, taken] = GetParam();
  if (code >= 0) FakeOpener(code);
  engine::XdgBrowser browser;
  EXPECT_EQ(browser.Open("https://party.example/page"), taken) << "xdg-open exit " << code;
}

// xdg-open's exit code (-1: not installed) -> the address was taken
INSTANTIATE_TEST_SUITE_P(Openers, XdgBrowserTest,
                         ::testing::Values(std::pair{0, true}, std::pair{3, false}, std::pair{4, false},
                                           std::pair{-1, false}));

TEST(XdgBrowser, OpensOnlyWebAddresses) {
  engine::XdgBrowser browser;
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_FALSE(browser.Open("--help"));
}

}  // namespace
