#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game-state/ResourceDir.h"
#include "players/InfinityTruths.h"
#include "players/PromptDefaults.h"
#include "tests/support/TempDir.h"

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(PromptDefaultsFile, BrokenFilesGiveProblemsAndEmptyTextsNeverACrash) {
  TempDir dir;
  std::vector<std::string> problems;
  EXPECT_TRUE(ReadPromptFile(dir.File("missing.json"), &problems).empty());
  ASSERT_EQ(problems.size(), 1u);

  Write(dir.File("junk.json"), "{\"1\": [unterminated");
  problems.clear();
  EXPECT_TRUE(ReadPromptFile(dir.File("junk.json"), &problems).empty());
  EXPECT_EQ(problems.size(), 1u);

  // Short lists, a text that is not one, a missing mode: what can be read is kept, slot by slot.
  Write(dir.File("partial.json"), R"({"1": {"dares": ["one", 2, "three"], "truths": []}, "0": {"dares": [], "truths": []}})");
  problems.clear();
  auto table = ReadPromptFile(dir.File("partial.json"), &problems);
  ASSERT_EQ(table.count(1), 1u);
  EXPECT_EQ(table[1].dares[0], "one");
  EXPECT_EQ(table[1].dares[1], "");
  EXPECT_EQ(table[1].dares[2], "three");
  EXPECT_EQ(table[1].dares[14], "");
  EXPECT_EQ(table.count(3), 0u);
  EXPECT_GE(problems.size(), 5u) << "short lists, the number, the missing mode";

  EXPECT_EQ(PromptDefaults(dir.Path().string(), 1, GameLanguage::Spanish).dares[0], "") << "no file: empty texts";
  EXPECT_EQ(PromptDefaults(dir.Path().string(), 1, GameLanguage::Russian).dares[0], "") << "no defaults in Russian";
}

TEST(InfinityTruthsFile, OneTruthALineWithoutBlankLines) {
  TempDir dir;
  Write(dir.File("t.txt"), "First?\r\n\n   \nSecond?\nThird?");
  std::vector<std::string> problems;
  EXPECT_EQ(ReadInfinityTruths(dir.File("t.txt"), &problems), (std::vector<std::string>{"First?", "Second?", "Third?"}));
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(ReadInfinityTruths(dir.File("none.txt"), &problems).empty());
  EXPECT_EQ(problems.size(), 1u);
}

// The shipped tables, once they are in content/: complete, and the examples the form is known by, exact.
TEST(ShippedOwnContent, TheFormDefaultsAreCompleteAndTheIdeasLongEnough) {
  std::string content = ResourceDir() + "/content";
  if (!std::filesystem::exists(content + "/forms") || !std::filesystem::exists(content + "/infinity"))
    GTEST_SKIP() << "the form's texts and the ideas are not in content/ yet";
  for (const char* lang : {"es", "en", "pt", "fr", "it", "de"}) {
    std::vector<std::string> problems;
    auto table = ReadPromptFile(content + "/forms/" + lang + ".json", &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (int mode : {0, 1, 3})
      for (const auto* list : {&table[mode].dares, &table[mode].truths})
        for (const auto& text : *list) EXPECT_FALSE(text.empty()) << lang << " mode " << mode;
    for (int mode : {0, 1, 3})
      for (const auto& truth : table[mode].truths) EXPECT_NE(truth.find('?'), std::string::npos) << lang << ": " << truth;
  }
  auto es = ReadPromptFile(content + "/forms/es.json", nullptr);
  auto en = ReadPromptFile(content + "/forms/en.json", nullptr);
  EXPECT_EQ(es[1].dares[0], "Hacer 8 flexiones de pecho");
  EXPECT_EQ(es[1].dares[1], "Baila con un desconocido");
  EXPECT_EQ(es[1].truths[0], "¿Babeas cuando duermes?");
  EXPECT_EQ(en[1].dares[1], "Use one of your shoes as a telephone in public");
  EXPECT_EQ(en[1].dares[6], "Do 8 pushups");
  EXPECT_EQ(en[1].truths[6], "When was the last time you cried?");
  EXPECT_EQ(en[0].dares[7], "Act as the animal that the group chooses");
  EXPECT_EQ(en[0].truths[2], "What is your worst habit?");
  EXPECT_EQ(en[3].dares[12], "Request a kiss from a stranger");
  for (int mode : {0, 1, 3})
    for (const auto& truth : es[mode].truths) EXPECT_EQ(truth.rfind("¿", 0), 0u) << truth;
  for (const char* lang : {"es", "en", "pt", "fr", "it", "id", "ru", "de"})
    EXPECT_GE(ReadInfinityTruths(content + "/infinity/" + lang + ".txt", nullptr).size(), 29u) << lang;
}
