/*
 * Reads the deck files of every content language into one library, with the tag markers set apart
 * from the texts. Read asks LoaderPosition about each deck: one in the loader's table becomes a
 * text block at that position, and another becomes a list in decks. AllDecks joins the two again
 * by cutting the blocks with SplitSentences, so that cut must yield as many entries as there are
 * tags. Problems are gathered without stopping the reading, and Shipped logs them.
 */
#include "bottle/DeckLibrary.h"

#include <filesystem>
#include <sstream>

#include "engine/core/LoadOnce.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace {

std::string FamilyWord(Family f) {
  switch (f) {
    case Family::Travieso: return "Travieso";
    case Family::Casual: return "Casual";
    case Family::C: return "C";
    case Family::S: return "S";
    case Family::Secreto: return "Secreto";
    case Family::Picaros: return "Picaros";
    case Family::Borrachos: return "Borrachos";
  }
  return "";
}

// Takes the markers off one entry; what cannot be read is a problem of the file's entry.
std::string TakeTags(const std::string& entry, const std::string& where, std::size_t index, std::vector<PromptTags>& tags,
                     std::vector<std::string>& problems) {
  Prompt p = ReadPrompt(entry);
  for (const auto& problem : p.problems) problems.push_back(where + " entry " + std::to_string(index + 1) + ": " + problem);
  // Pushed for every entry, even one with problems, so that tags[i] keeps belonging to entry i.
  tags.push_back(p.tags);
  return p.text;
}

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  auto b = s.find_first_not_of(ws);
  // Text of white space alone has no first character to keep, and substr must not be given npos as
  // its start.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

std::vector<std::string> DeckLines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::string DeckName(Family family, DeckKind kind, GameLanguage language) {
  std::string k = kind == DeckKind::Dare ? "retos" : "verdades";
  std::string s(LanguageSuffix(language, kind)), f = FamilyWord(family);
  switch (family) {
    case Family::Travieso:
    case Family::Casual:
    case Family::Secreto: return k + f + s;
    // These two put the language suffix before the family's word, and Spanish goes without one:
    // "verdadesRusoS" but "retosC".
    case Family::C:
    case Family::S: return language == GameLanguage::Spanish ? k + f : k + s + f;
    case Family::Picaros: return language == GameLanguage::Spanish ? k + "PicarosEsp" : k + s + "Picaros";
    // Dares begin with "reto" here, so k, which holds "retos", cannot be used.
    case Family::Borrachos: return (kind == DeckKind::Dare ? "reto" : "verdades") + std::string("Borrachos") + s;
  }
  return {};
}

const std::vector<LoaderSlot>& LoaderTable() {
  // The order of these loops is the block position, so changing it moves the blocks. Three
  // families, eight languages and two kinds make 48, less the one skipped: 47. Secreto takes
  // positions 0 to 14, starting with the Spanish truths, and the Spanish Picaros dares come next
  // at 15.
  static const std::vector<LoaderSlot> table = [] {
    std::vector<LoaderSlot> t;
    for (Family f : {Family::Secreto, Family::Picaros, Family::Borrachos})
      for (GameLanguage lang : kContentLanguages)
        for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
          // The Spanish mild dares keep the deck they were made with.
          if (f == Family::Secreto && lang == GameLanguage::Spanish && kind == DeckKind::Dare) continue;
          t.push_back({f, kind, lang});
        }
    return t;
  }();
  return table;
}

// An empty result means that the deck is not the loader's; DeckPath and Read choose folder and
// form by it.
std::optional<int> LoaderPosition(Family family, DeckKind kind, GameLanguage language) {
  const auto& t = LoaderTable();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].family == family && t[i].kind == kind && t[i].language == language) return static_cast<int>(i);
  return std::nullopt;
}

std::string DeckPath(Family family, DeckKind kind, GameLanguage language) {
  return std::string(LoaderPosition(family, kind, language) ? "blocks/" : "decks/") + std::string(LanguageCode(language)) +
         "/" + DeckName(family, kind, language) + ".txt";
}

DeckLibrary DeckLibrary::Read(const std::string& contentDir) {
  DeckLibrary lib;
  // Sized beforehand, so a file that cannot be read leaves an empty block at its own position and
  // the others do not shift.
  lib.blocks.resize(LoaderTable().size());
  for (GameLanguage lang : kContentLanguages)
    for (int fi = 0; fi < kFamilyCount; ++fi)
      for (DeckKind kind : {DeckKind::Dare, DeckKind::Truth}) {
        auto family = static_cast<Family>(fi);
        std::string name = DeckName(family, kind, lang), where = DeckPath(family, kind, lang);
        auto position = LoaderPosition(family, kind, lang);
        std::string why;
        auto text = ReadTextFile(contentDir + "/" + where, &why);
        // The lookup creates the list, so a deck whose file cannot be read still has an entry in
        // tags, an empty one.
        std::vector<PromptTags>& tags = lib.tags[name];
        if (!text) {
          std::string path = contentDir + "/" + where;
          std::error_code ec;
          lib.problems.push_back(std::filesystem::exists(path, ec) ? "unreadable " + path + ": " + why : "missing " + path);
          // An unread deck stays known by name with no entries; a loader deck needs no such entry,
          // as AllDecks takes its name from the table.
          if (!position) lib.decks[name] = {};
          continue;
        }
        if (position) {
          // The loader cuts its blocks again when it installs them: an entry left empty stays a blank
          // line, which it cuts into one empty sentence, so the tags stay entry by entry.
          std::string block;
          auto entries = SplitSentences(*text);
          for (std::size_t i = 0; i < entries.size(); ++i) {
            // SplitSentences has trimmed the entry already, but taking a marker off can leave
            // blanks at an end, hence the second trim.
            std::string shown = Trim(TakeTags(entries[i], where, i, tags, lib.problems));
            block += (shown.empty() ? std::string(" ") : shown) + "\n";
          }
          lib.blocks[*position] = std::move(block);
        } else {
          std::vector<std::string> entries = EntryLines(*text);
          for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = TakeTags(entries[i], where, i, tags, lib.problems);
          lib.decks[name] = std::move(entries);
        }
      }
  return lib;
}

const DeckLibrary& DeckLibrary::Shipped(const std::string& contentDir) {
  return engine::LoadOnce<DeckLibrary>(contentDir, [](const std::string& dir) {
    DeckLibrary lib = Read(dir);
    for (const auto& p : lib.problems) engine::Log::Warn("Deck content: " + p);
    return lib;
  });
}

std::map<std::string, std::vector<std::string>> DeckLibrary::AllDecks() const {
  auto all = decks;
  const auto& table = LoaderTable();
  // The second bound covers a library not filled by Read, which may hold fewer blocks than the
  // table has slots.
  for (std::size_t i = 0; i < table.size() && i < blocks.size(); ++i)
    all[DeckName(table[i].family, table[i].kind, table[i].language)] = SplitSentences(blocks[i]);
  return all;
}

const std::vector<PromptTags>& DeckLibrary::Tags(const std::string& deck) const {
  // Static, so the reference returned for an unknown deck stays valid after the call.
  static const std::vector<PromptTags> none;
  auto it = tags.find(deck);
  return it == tags.end() ? none : it->second;
}

// For example "a/ b", "//", " " and "c" on four lines give "a", "b", "" and "c": the double slash
// leaves only empty pieces, while the blank keeps a place.
std::vector<std::string> SplitSentences(const std::string& block) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The bound includes the size itself, where substr still gives an empty string; a final line
  // feed therefore adds no entry.
  while (start <= block.size()) {
    std::size_t end = block.find('\n', start);
    std::string line = block.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t p = 0;
    while (p <= line.size()) {
      std::size_t slash = line.find('/', p);
      std::string piece = line.substr(p, slash == std::string::npos ? std::string::npos : slash - p);
      // Emptiness is tested before trimming; testing afterwards would drop the blank lines Read
      // writes for emptied entries and put the tags out of step.
      if (!piece.empty()) out.push_back(Trim(piece));
      if (slash == std::string::npos) break;
      p = slash + 1;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}
