// The window's icon as a damaged install or another resource folder may hold it: the icon is lost, never
// the start (a pipe held it for good, a drawing declaring 20000 x 20000 pixels took 3 GB).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/window/SdlWindow.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

namespace {

// Puts a different thing at the icon's path for each case, reads it back through ReadIcon and
// compares the outcome with the side the case expects. Each case gets a temporary folder of its
// own, so nothing planted by one is seen by the next.
struct PlantedIcon {
  const char* what;
  std::function<void(const std::string& path)> plant;
  int side;  // of the picture read; 0: none
};

// GoogleTest finds this by the argument's type and names a failing case by its text.
void PrintTo(const PlantedIcon& c, std::ostream* os) { *os << c.what; }

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// caller goes on to resize it.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Svg(int side, const std::string& inside = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
         std::to_string(side) + "\">" + inside + "</svg>";
}

class WindowIcon : public ::testing::TestWithParam<PlantedIcon> {};

}  // namespace

TEST_P(WindowIcon, IsReadWithinItsBounds) {
  StartSdlForTests();
  TempDir dir;
  std::string path = dir.File("app-icon.svg");
  GetParam().plant(path);
  auto icon = engine::SdlWindow::ReadIcon(path);
  // A side of 0 demands a null picture, any other side a real one.
  ASSERT_EQ(icon != nullptr, GetParam().side > 0);
  if (icon) {
    EXPECT_EQ(icon->width, GetParam().side);
    EXPECT_EQ(icon->height, GetParam().side);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, WindowIcon,
    ::testing::Values(
        PlantedIcon{"the shipped icon",
                    [](const std::string& path) {
                      std::filesystem::copy_file(std::string(BRINDALIA_TESTS_DIR) + "/../assets/app-icon.svg", path);
                    },
                    256},
        PlantedIcon{"a drawing declaring 20000 pixels a side", [](const std::string& path) { Write(path, Svg(20000)); }, 0},
        PlantedIcon{"a drawing of 200,000 shapes",
                    [](const std::string& path) {
                      std::string shapes;
                      // The declared side is the 256 that the shipped icon is accepted with; what
                      // differs is 800,000 bytes of empty groups.
                      for (int i = 0; i < 200000; ++i) shapes += "<g/>";
                      Write(path, Svg(256, shapes));
                    },
                    0},
        PlantedIcon{"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, 0},
        PlantedIcon{"a file of 64 MB",
                    [](const std::string& path) {
                      Write(path, Svg(256));
                      // Truncating to a greater length extends the file with zero bytes: a valid
                      // small drawing followed by padding up to 67,108,864 bytes.
                      ASSERT_EQ(truncate(path.c_str(), 64 << 20), 0);
                    },
                    0},
        PlantedIcon{"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, 0},
        PlantedIcon{"nothing", [](const std::string&) {}, 0}));
