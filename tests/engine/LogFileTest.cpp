#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

// A game that logs without end keeps the log file and the one before it, each near its size.
TEST(LogFile, PastItsSizeTheFileIsMovedAsideAndBegunAgain) {
  TempDir dir;
  std::string path = dir.File("brindalia.log");
  engine::Log::ToFile(path, 4096);
  const std::string line(100, 'l');
  for (int i = 0; i < 1000; ++i) engine::Log::Info(line);
  engine::Log::CloseFile();
  ASSERT_TRUE(fs::exists(path));
  ASSERT_TRUE(fs::exists(path + ".1"));
  EXPECT_LE(fs::file_size(path), 4096u);
  EXPECT_LE(fs::file_size(path + ".1"), 4096u);
  EXPECT_GT(fs::file_size(path + ".1"), 3000u) << "each file holds near its size, not a line or two";
  std::size_t files = 0;
  for (auto& f : fs::directory_iterator(dir.Path())) files += f.is_regular_file();
  EXPECT_EQ(files, 2u) << "only the file and the one before it";
}
