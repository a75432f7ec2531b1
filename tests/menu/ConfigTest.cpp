/*
 * Checks the addresses and form field names the game can be configured with, first through the
 * parser and then through a file on disk. Parsing starts from the defaults, replaces each value
 * that is usable and adds a line to the problem list for what it rejects. Loading wraps this
 * around config.json in the data folder and reports trouble to the log, so those tests look there
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DiskFiles.h"
#include "game-state/Config.h"
#include "tests/support/TempDir.h"

TEST(Config, DefaultsAreHttpsAddressesAndNonEmptyNames) {
  Config c;
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  for (const std::string* address : {&c.storePage, &c.policyPage, &c.otherGameOne, &c.otherGameTwo, &c.promotedGame,
                                     &c.reportEndpoint})
    EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
  EXPECT_FALSE(c.reportContactField.empty());
  EXPECT_NE(c.reportContactField, c.reportDescriptionField);
  EXPECT_FALSE(c.androidShareClass.empty());
}

TEST(Config, AFileReplacesOnlyTheValuesItGives) {
  std::vector<std::string> problems;
  Config c = Config::Parse(R"({"policyPage": "https://party.example/p", "reportContactField": "entry.1"})", &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(c.policyPage, "https://party.example/p");
  EXPECT_EQ(c.reportContactField, "entry.1");
  // The text says nothing about this value, so it must equal that of a freshly made Config.
  EXPECT_EQ(c.storePage, Config{}.storePage);
}

// configuration text -> problems reported; the value of policyPage afterwards
struct BadCase {
  const char* json;
  std::size_t problems;
  // Null means that the built-in default must still be in place.
  const char* policy;
};

class BadConfig : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadConfig, UnusableValuesAreReportedAndKeepTheirDefaults) {
  std::vector<std::string> problems;
  Config c = Config::Parse(GetParam().json, &problems);
  EXPECT_EQ(problems.size(), GetParam().problems);
  EXPECT_EQ(c.policyPage, GetParam().policy ? GetParam().policy : Config{}.policyPage);
}

// The case with an empty contact field shows that one bad value does not discard the good one
// beside it. The last case misspells its key: an unknown name counts as a problem, too.
INSTANTIATE_TEST_SUITE_P(
    Files, BadConfig,
    ::testing::Values(BadCase{"not json at all", 1, nullptr}, BadCase{"[1, 2]", 1, nullptr}, BadCase{"", 1, nullptr},
                      BadCase{R"({"policyPage": 7})", 1, nullptr},
                      BadCase{R"({"policyPage": "http://plain.example/"})", 1, nullptr},
                      BadCase{R"({"policyPage": "file:///etc/passwd"})", 1, nullptr},
                      BadCase{R"({"policyPage": "https://a.example/x y"})", 1, nullptr},
                      BadCase{R"({"policyPage": "https://"})", 1, nullptr},
                      BadCase{R"({"policyPage": "https://ok.example/", "reportContactField": ""})", 1,
                              "https://ok.example/"},
                      BadCase{R"({"polcyPage": "https://ok.example/"})", 1, nullptr}));

TEST(Config, LoadReadsTheDataFolderAndLogsABadFile) {
  TempDir dir;
  engine::DiskFiles files(dir.Path().string());
  EXPECT_EQ(Config::Load(files).policyPage, Config{}.policyPage) << "no file: the defaults";

  std::string text = "{ broken";
  files.WriteAll(files.DataDir() + "/config.json", engine::Bytes(text.begin(), text.end()));
  // Emptied first, so that the message found below can only come from this load.
  engine::Log::Clear();
  EXPECT_EQ(Config::Load(files).storePage, Config{}.storePage);
  EXPECT_TRUE(engine::Log::Contains("config.json"));

  text = R"({"storePage": "https://party.example/store"})";
  files.WriteAll(files.DataDir() + "/config.json", engine::Bytes(text.begin(), text.end()));
  EXPECT_EQ(Config::Load(files).storePage, "https://party.example/store");
}

// The padding alone is kMaxFile characters, so the whole text is over the limit. It is otherwise
// well-formed JSON with a usable address, so only the size check can explain why the default
// stays.
TEST(Config, AFileFarLargerThanAnyRealOneIsNotRead) {
  TempDir dir;
  engine::DiskFiles files(dir.Path().string());
  std::string text = R"({"storePage": "https://party.example/store")" + std::string(Config::kMaxFile, ' ') + "}";
  files.WriteAll(files.DataDir() + "/config.json", engine::Bytes(text.begin(), text.end()));
  engine::Log::Clear();
  EXPECT_EQ(Config::Load(files).storePage, Config{}.storePage);
  EXPECT_TRUE(engine::Log::Contains("larger than"));
}
