// Checks the game's content before it ships, and keeps the counts table of content/README.md.
//   contentlint CONTENT_DIR                  every problem on a line of its own; exit 1 when there is any
//   contentlint --counts CONTENT_DIR         the Markdown table of entries per deck and language
//   contentlint --check-readme CONTENT_DIR   exit 1 when CONTENT_DIR/README.md holds another table
//   contentlint --update-readme CONTENT_DIR  write the current table into CONTENT_DIR/README.md
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/SdlRuntime.h"
#include "game-state/ContentFiles.h"
#include "tools/contentlint/ContentLint.h"

namespace {

int Usage() {
  std::cerr << "usage: contentlint [--counts | --check-readme | --update-readme] CONTENT_DIR\n";
  return 2;
}

int Check(const std::string& dir) {
  engine::SdlRuntime sdl;  // the fonts that measure the texts
  auto problems = lint::CheckContent(dir);
  for (const auto& p : problems) std::cout << p << "\n";
  if (!problems.empty()) {
    std::cout << problems.size() << " content problem(s)\n";
    return 1;
  }
  std::cout << "Content is fine.\n";
  return 0;
}

int Readme(const std::string& dir, bool update) {
  const std::string path = dir + "/README.md";
  auto readme = ReadTextFile(path);
  if (!readme) {
    std::cout << path << ": missing\n";
    return 1;
  }
  std::string table = lint::CountsTable(dir);
  if (update) {
    auto updated = lint::ReadmeWithTable(*readme, table);
    if (!updated) {
      std::cout << path << ": no " << lint::kCountsBegin << " … " << lint::kCountsEnd << " markers\n";
      return 1;
    }
    std::ofstream(path, std::ios::binary) << *updated;
    return 0;
  }
  auto shown = lint::TableInReadme(*readme);
  if (!shown) {
    std::cout << path << ": no " << lint::kCountsBegin << " … " << lint::kCountsEnd << " markers\n";
    return 1;
  }
  if (*shown != table) {
    std::cout << path << ": the counts table is out of date; run contentlint --update-readme " << dir << "\n";
    return 1;
  }
  std::cout << "The counts table is current.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);  // the problems are the output
  if (argc == 2 && argv[1][0] != '-') return Check(argv[1]);
  if (argc != 3) return Usage();
  std::string option = argv[1], dir = argv[2];
  if (option == "--counts") {
    std::cout << lint::CountsTable(dir);
    return 0;
  }
  if (option == "--check-readme") return Readme(dir, false);
  if (option == "--update-readme") return Readme(dir, true);
  return Usage();
}
