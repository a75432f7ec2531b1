/*
 * Gathers the code points of the text in the content folder and checks that the regular and the
 * bold DejaVu Sans have a glyph for each. Plain text files go line by line through Collect, and
 * JSON files go through CollectJson, which passes its strings and keys on to Collect. Both fill
 * the same map of code points and the same list of places that are not valid UTF-8. The fonts are
 * opened only after the texts are read, so a failure can name the place where a missing character
 * first appears.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "game-state/ResourceDir.h"
#include "tests/support/TestScene.h"

namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"es", "en", "pt", "fr", "it", "id", "ru", "de"};

// Every code point the game may have to draw, each with the first place it appears.
using CodePoints = std::map<char32_t, std::string>;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Collect(const std::string& text, const std::string& where, CodePoints& out, std::vector<std::string>& broken) {
  // A decoded U+FFFD is a byte sequence that is not UTF-8: the font has that glyph, the player would see it.
  std::string reencoded;
  // Control characters below 0x20, such as a tab or the carriage return left by a Windows line
  // end, are not looked up in the fonts. emplace leaves an existing entry alone, so the map keeps
  // the first place and ignores later ones.
  for (char32_t cp : engine::DecodeUtf8(text)) {
    reencoded += engine::EncodeUtf8(cp);
    if (cp >= 0x20) out.emplace(cp, where);
  }
  // An invalid byte decodes to U+FFFD, which encodes to three other bytes, so the round trip no
  // longer matches. A U+FFFD properly written in the text does match, and goes to the glyph check
  // like other characters.
  if (reencoded != text) broken.push_back(where);
}

void CollectJson(const nlohmann::json& j, const std::string& where, CodePoints& out, std::vector<std::string>& broken) {
  if (j.is_string()) Collect(j.get<std::string>(), where, out, broken);
  // The is_object test belongs in the condition: a string or number also has iterators, but key()
  // throws on them. Numbers, booleans and null add nothing.
  for (auto it = j.begin(); j.is_object() && it != j.end(); ++it) {
    Collect(it.key(), where, out, broken);
    CollectJson(it.value(), where + "/" + it.key(), out, broken);
  }
  if (j.is_array())
    for (std::size_t i = 0; i < j.size(); ++i) CollectJson(j[i], where + "[" + std::to_string(i) + "]", out, broken);
}

std::string Hex(char32_t cp) {
  char buf[16];
  // Pads to four digits but does not cut: ñ gives U+00F1 and a party emoji gives U+1F389.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

}  // namespace

TEST(Glyphs, EveryCharacterOfTheContentIsInDejaVuSansAndBold) {
  StartSdlForTests();
  const fs::path content = fs::path(ResourceDir()) / "content";
  CodePoints points;
  std::vector<std::string> broken;
  for (const char* lang : kLanguages) {
    std::size_t decks = 0;
    for (const char* folder : {"decks", "blocks", "couples"}) {
      const fs::path dir = content / folder / lang;
      // A language may lack one of these folders, and directory_iterator would throw on it. Only
      // the count of decks below is required to be above zero.
      if (!fs::is_directory(dir)) continue;
      for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt") continue;
        // Adds 1 for a file in decks and 0 for the others. The std::string makes this compare the
        // characters, not two pointers.
        decks += folder == std::string("decks");
        std::istringstream lines(ReadFile(entry.path()));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n)
          Collect(line, fs::relative(entry.path(), content).string() + ":" + std::to_string(n), points, broken);
      }
    }
    EXPECT_GT(decks, 0u) << "no decks for " << lang;
    const fs::path prizes = content / "prizes" / (std::string(lang) + ".json");
    // Stops the test here, since ReadFile gives an empty string for a missing file and parsing
    // that would throw.
    ASSERT_TRUE(fs::exists(prizes)) << prizes;
    CollectJson(nlohmann::json::parse(ReadFile(prizes)), "prizes/" + std::string(lang), points, broken);
    const fs::path infinity = content / "infinity" / (std::string(lang) + ".txt");
    // Without the file the stream is empty and the loop below does not run.
    std::istringstream truths(fs::exists(infinity) ? ReadFile(infinity) : "");
    std::string truth;
    for (int n = 1; std::getline(truths, truth); ++n)
      Collect(truth, "infinity/" + std::string(lang) + ".txt:" + std::to_string(n), points, broken);
    for (std::string folder : {"forms", "couples-presets"}) {
      const fs::path file = content / folder / (std::string(lang) + ".json");
      if (fs::exists(file)) CollectJson(nlohmann::json::parse(ReadFile(file)), folder + "/" + lang, points, broken);
    }
  }
  for (const auto& entry : fs::directory_iterator(content / "labels"))
    if (entry.path().extension() == ".json")
      CollectJson(nlohmann::json::parse(ReadFile(entry.path())), "labels/" + entry.path().filename().string(), points,
                  broken);
  EXPECT_TRUE(broken.empty()) << "not UTF-8: " << ::testing::PrintToString(broken);
  // With hardly any code points the font checks below would pass without having proved much.
  ASSERT_GT(points.size(), 100u) << "the content folder looks empty";

  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const std::string path = engine::Fonts::FindFont(file);
    ASSERT_FALSE(path.empty()) << file << " is not installed";
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    std::string missing;
    // Gathers all the gaps of a font before failing, so one run lists the full set.
    for (const auto& [cp, where] : points)
      if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) missing += "  " + Hex(cp) + " first in " + where + "\n";
    TTF_CloseFont(font);
    EXPECT_TRUE(missing.empty()) << file << " has no glyph for:\n" << missing;
  }
}
