// The default avatar, which the roster's rows and the bottle's seats show for a player without a photo,
// as a damaged install or another resource folder may hold it: the picture is lost, never the panel or
// the game (a pipe held them for good, a link to an endless device ate the memory).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bottle/DataPlayer.h"
#include "engine/ui/Image.h"
#include "game-state/ResourceDir.h"
#include "tests/bottle/BottleFixture.h"
#include "tests/players/RosterFixture.h"
#include "tests/support/PlantedAssets.h"

namespace {

struct PlantedAvatar {
  const char* what;
  std::function<void(const std::string& path, const std::string& shipped)> plant;
  bool shown;
};

void PrintTo(const PlantedAvatar& c, std::ostream* os) { *os << c.what; }

class DefaultAvatar : public ::testing::TestWithParam<PlantedAvatar> {
 protected:
  std::function<void(const std::string&)> Plant() {
    return [this](const std::string& path) { GetParam().plant(path, shipped); };
  }
  std::string shipped = ResourceDir() + "/assets/seat/avatar.svg";
};

}  // namespace

TEST_P(DefaultAvatar, CostsTheRosterOnlyItsPicture) {
  RosterFixture r({{"Ana"}});
  PlantedAssets assets("seat/avatar.svg", Plant());
  r.OpenFromEntry();
  ASSERT_TRUE(r.Row(0, 0)) << "the panel and its row are there";
  EXPECT_EQ(r.Editor().defoulImage != nullptr, GetParam().shown);
  EXPECT_EQ(r.Row(0, 0)->userPhoto->picture != nullptr, GetParam().shown);
}

TEST_P(DefaultAvatar, CostsTheSeatsOnlyTheirPicture) {
  BottleGame g({{"Ana", "Luis"}});
  PlantedAssets assets("seat/avatar.svg", Plant());
  g.h.Load(scene::Game);
  g.h.Frame();
  auto& seating = g.Seating();
  EXPECT_EQ(seating.numplayer, 2);
  EXPECT_EQ(seating.defoulUserImage != nullptr, GetParam().shown);
  EXPECT_EQ(seating.Seat(0)->imagePlayer != nullptr, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, DefaultAvatar,
    ::testing::Values(
        PlantedAvatar{"the shipped drawing",
                      [](const std::string& path, const std::string& shipped) { std::filesystem::create_symlink(shipped, path); },
                      true},
        PlantedAvatar{"a pipe", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                      false},
        PlantedAvatar{"a link to an endless device",
                      [](const std::string& path, const std::string&) { std::filesystem::create_symlink("/dev/zero", path); },
                      false},
        PlantedAvatar{"a file of 64 MB",
                      [](const std::string& path, const std::string& shipped) {
                        std::filesystem::copy_file(shipped, path);
                        ASSERT_EQ(truncate(path.c_str(), 64 << 20), 0);
                      },
                      false}));
