// Checks the game's content before it ships: every deck, loader block and prize list in every language.
//   contentlint CONTENT_DIR
// Prints each problem on a line of its own and exits with 1 when there is any.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "bottle/DeckLibrary.h"
#include "engine/render/TextLayout.h"
#include "players/PrizeTexts.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLength = 140;  // characters that the truth and dare panels hold

// Shared by the checks below, which only append; main prints the list at the end in the order
// found.
std::vector<std::string> problems;
void Problem(const std::string& what) { problems.push_back(what); }

bool ValidUtf8(const std::string& s) {
  // U+FFFD stands for a byte that could not be decoded, but a text may also contain that character
  // itself, written as EF BF BD; this is accepted.
  for (char32_t cp : engine::DecodeUtf8(s))
    if (cp == 0xFFFD) return s.find("\xEF\xBF\xBD") != std::string::npos;
  return true;
}

// How many playable entries (after the title line) a deck must have in a language.
std::size_t MinimumEntries(GameLanguage lang) {
  return lang == GameLanguage::English || lang == GameLanguage::Spanish ? 40 : 10;
}

void CheckEntries(const std::string& where, const std::vector<std::string>& entries, std::size_t minimum) {
  if (entries.size() < 2) Problem(where + ": fewer than two entries");
  // The title line does not count, hence the + 1: a minimum of 40 needs 41 entries. The inner test
  // keeps an empty list from wrapping around at size() - 1.
  if (entries.size() < minimum + 1)
    Problem(where + ": " + std::to_string(entries.size() - (entries.empty() ? 0 : 1)) + " playable entries, " +
            std::to_string(minimum) + " wanted");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    // Numbered from 0, so the title is entry 0 and the first playable entry is 1.
    std::string at = where + " entry " + std::to_string(i);
    if (e.empty()) Problem(at + ": empty");
    if (!seen.insert(e).second) Problem(at + ": duplicate \"" + e + "\"");
    // Counts characters, not bytes, so Cyrillic text gets the same room as English.
    if (engine::CodePointCount(e) > kMaxLength) Problem(at + ": longer than " + std::to_string(kMaxLength) + " characters");
  }
}

void CheckFileText(const fs::path& path, bool block) {
  // Binary mode hands over the bytes unchanged for the checks.
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!ValidUtf8(text)) Problem(path.string() + ": not valid UTF-8");
  if (block && text.find('/') != std::string::npos)
    Problem(path.string() + ": a \"/\" would cut a sentence in two");
  if (text.find('\t') != std::string::npos) Problem(path.string() + ": a tab");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: contentlint CONTENT_DIR\n";
    // Sets wrong usage apart from 1, which means that problems were found.
    return 2;
  }
  std::string dir = argv[1];
  DeckLibrary lib = DeckLibrary::Read(dir);
  for (const auto& p : lib.problems) Problem(p);
  for (GameLanguage lang : kContentLanguages) {
    std::string code(LanguageCode(lang));
    for (const char* sub : {"decks", "blocks"}) {
      // With ec, a folder that cannot be opened gives an empty loop instead of an exception.
      std::error_code ec;
      for (const auto& f : fs::directory_iterator(fs::path(dir) / sub / code, ec))
        CheckFileText(f.path(), std::string(sub) == "blocks");
    }
    auto all = lib.AllDecks();
    for (int fi = 0; fi < kFamilyCount; ++fi)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        std::string name = DeckName(static_cast<Family>(fi), kind, lang);
        CheckEntries(code + "/" + name, all[name], MinimumEntries(lang));
      }
    std::string prizePath = dir + "/prizes/" + code + ".json";
    // The reader gets the same list, so its findings are printed with the others.
    PrizeTable prizes = ReadPrizeFile(prizePath, &problems);
    // Prize lists follow the same title rule: 7 wanted means 8 entries.
    for (const char* deck : kPrizeDecks) CheckEntries(prizePath + " " + deck, prizes[deck], 7);
  }
  for (const auto& p : problems) std::cout << p << "\n";
  if (!problems.empty()) {
    std::cout << problems.size() << " content problem(s)\n";
    return 1;
  }
  std::cout << "Content is fine.\n";
  return 0;
}
