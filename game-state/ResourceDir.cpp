#include "game-state/ResourceDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// bin/brindalia (or games/brindalia) next to share/games/brindalia/{content,assets}: the layout
// `cmake --install` and the package make; share/brindalia is where earlier versions put it.
std::string BesideProgram(const fs::path& program) {
  if (program.empty()) return {};
  std::error_code ec;
  fs::path share = program.parent_path().parent_path() / "share";
  for (const fs::path& dir : {share / "games" / "brindalia", share / "brindalia"}) {
    fs::path d = dir.lexically_normal();
    if (fs::is_directory(d / "content", ec) && fs::is_directory(d / "assets", ec)) return d.string();
  }
  return {};
}

}  // namespace

std::string FindResourceDir(const char* fromEnvironment, const fs::path& program) {
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  if (std::string installed = BesideProgram(program); !installed.empty()) return installed;
  return BRINDALIA_RESOURCE_DIR;
}

std::string ResourceDir() {
  // The variable is read at every call (tests point it at damaged copies); the file system, which labels
  // would otherwise ask one by one, once.
  if (const char* dir = std::getenv("BRINDALIA_RESOURCES"); dir && *dir) return dir;
  static const std::string dir = [] {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    std::string found = FindResourceDir(nullptr, ec ? fs::path() : program);
    engine::Log::Info("Content and art from " + found);
    return found;
  }();
  return dir;
}
