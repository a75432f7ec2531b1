/*
 * Checks the two readers of a content folder: the form's default texts, kept by language and mode
 * in forms/, and the idea truths, kept one per line in infinity/. The first two tests write small
 * files into a temporary folder and expect missing or malformed input to come back as empty texts
 * or an empty list. The last one reads the shipped folder and checks that it is complete and that
 * certain texts are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game-state/ResourceDir.h"
#include "players/InfinityTruths.h"
#include "players/PromptDefaults.h"
#include "tests/support/TempDir.h"

namespace {

// Binary mode keeps line ends such as \r\n exactly as given. The stream is a temporary, so the
// file is closed before the next statement reads it. The folder must already exist, since ofstream
// does not create one.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

// Each broken case asks for a language of its own, so none of them depends on whether an earlier
// answer is kept.
TEST(PromptDefaultsFile, BrokenFilesGiveEmptyTextsNeverACrash) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("forms"));
  std::string content = dir.Path().string();
  EXPECT_EQ(PromptDefaults(content, 1, GameLanguage::Spanish).dares[0], "") << "no file: empty texts";
  EXPECT_EQ(PromptDefaults(content, 1, GameLanguage::Russian).dares[0], "") << "no Russian file either";

  Write(dir.File("forms/fr.json"), "{\"1\": [unterminated");
  EXPECT_EQ(PromptDefaults(content, 1, GameLanguage::French).dares[0], "");

  // Short lists, a text that is not one, a missing mode: what can be read is kept, slot by slot.
  Write(dir.File("forms/it.json"), R"({"1": {"dares": ["one", 2, "three"], "truths": []}, "0": {"dares": [], "truths": []}})");
  // Positions are held: the number 2 leaves slot 1 empty and "three" stays in slot 2 instead of
  // moving up. Slot 14, far past the three values given, must still be there and be empty.
  const PromptSet& set = PromptDefaults(content, 1, GameLanguage::Italian);
  EXPECT_EQ(set.dares[0], "one");
  EXPECT_EQ(set.dares[1], "");
  EXPECT_EQ(set.dares[2], "three");
  EXPECT_EQ(set.dares[14], "");
  EXPECT_EQ(PromptDefaults(content, 3, GameLanguage::Italian).truths[0], "") << "a missing mode";
}

TEST(InfinityTruthsFile, OneTruthALineWithoutBlankLines) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("infinity"));
  // Five lines give three truths: the \r is cut from the first, the empty line and the one of
  // three spaces are dropped, and the last counts although no line end follows it.
  Write(dir.File("infinity/pt.txt"), "First?\r\n\n   \nSecond?\nThird?");
  EXPECT_EQ(InfinityTruths(dir.Path().string(), GameLanguage::Portuguese),
            (std::vector<std::string>{"First?", "Second?", "Third?"}));
  EXPECT_TRUE(InfinityTruths(dir.Path().string(), GameLanguage::Russian).empty()) << "no file";
}

// The shipped tables, once they are in content/: complete, and the examples the form is known by, exact.
TEST(ShippedOwnContent, TheFormDefaultsAreCompleteAndTheIdeasLongEnough) {
  std::string content = ResourceDir() + "/content";
  // Both folders are needed. The skip also returns from the test, so nothing below runs without
  // them.
  if (!std::filesystem::exists(content + "/forms") || !std::filesystem::exists(content + "/infinity"))
    GTEST_SKIP() << "the form's texts and the ideas are not in content/ yet";
  for (const char* lang : {"es", "en", "pt", "fr", "it", "de"}) {
    GameLanguage language = LanguageFromLocales({lang});
    for (int mode : {0, 1, 3}) {
      const PromptSet& set = PromptDefaults(content, mode, language);
      for (const auto* list : {&set.dares, &set.truths})
        for (const auto& text : *list) EXPECT_FALSE(text.empty()) << lang << " mode " << mode;
      for (const auto& truth : set.truths) EXPECT_NE(truth.find('?'), std::string::npos) << lang << ": " << truth;
    }
  }
  // Both helpers return a copy of the set. The loop over es(mode).truths below may use it
  // directly, because binding to a member keeps the whole temporary alive until the loop ends.
  auto es = [&](int mode) { return PromptDefaults(content, mode, GameLanguage::Spanish); };
  auto en = [&](int mode) { return PromptDefaults(content, mode, GameLanguage::English); };
  EXPECT_EQ(es(1).dares[0], "Hacer 8 flexiones de pecho");
  EXPECT_EQ(es(1).dares[1], "Baila con un desconocido");
  EXPECT_EQ(es(1).truths[0], "¿Babeas cuando duermes?");
  EXPECT_EQ(en(1).dares[1], "Use one of your shoes as a telephone in public");
  EXPECT_EQ(en(1).dares[6], "Do 8 pushups");
  EXPECT_EQ(en(1).truths[6], "When was the last time you cried?");
  EXPECT_EQ(en(0).dares[7], "Act as the animal that the group chooses");
  EXPECT_EQ(en(0).truths[2], "What is your worst habit?");
  EXPECT_EQ(en(3).dares[12], "Request a kiss from a stranger");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with the opening question mark.
  for (int mode : {0, 1, 3})
    for (const auto& truth : es(mode).truths) EXPECT_EQ(truth.rfind("¿", 0), 0u) << truth;
  for (const char* lang : {"es", "en", "pt", "fr", "it", "id", "ru", "de"})
    EXPECT_GE(InfinityTruths(content, LanguageFromLocales({lang})).size(), 29u) << lang;
}
