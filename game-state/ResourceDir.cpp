#include "game-state/ResourceDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// bin/brindalia next to share/brindalia/{content,assets}: the layout `cmake --install` and the package make.
std::string BesideProgram(const fs::path& program) {
  if (program.empty()) return {};
  std::error_code ec;
  fs::path dir = (program.parent_path().parent_path() / "share" / "brindalia").lexically_normal();
  if (fs::is_directory(dir / "content", ec) && fs::is_directory(dir / "assets", ec)) return dir.string();
  return {};
}

}  // namespace

std::string FindResourceDir(const char* fromEnvironment, const fs::path& program) {
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  if (std::string installed = BesideProgram(program); !installed.empty()) return installed;
  return BRINDALIA_RESOURCE_DIR;
}

std::string ResourceDir() {
  // Labels ask for it one by one: the file system is asked once.
  static const std::string dir = [] {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    std::string found = FindResourceDir(std::getenv("BRINDALIA_RESOURCES"), ec ? fs::path() : program);
    engine::Log::Info("Content and art from " + found);
    return found;
  }();
  return dir;
}
