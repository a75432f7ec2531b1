/*
 * Shares a picture by copying it into a BRINDALIA folder under the user's pictures, and text by
 * putting it on SDL's clipboard. ShareFile tries both, and one failing does not stop the other;
 * ShareText does only the clipboard part. Both report through a ShareReceipt, marked failed only
 * when nothing succeeded.
 */
#include "engine/desktop/DesktopShare.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/desktop/Launcher.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The game's own screenshot: a frame of the window as PNG, far below this.
constexpr std::size_t kLargestShot = 64u << 20;

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

bool CopyText(const std::string& text) {
  // SDL's clipboard belongs to its video subsystem, so without video the text counts as not
  // copied.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warn(std::string("The text could not be put on the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

// "BRINDALIA-20240115-153012.png", and "-2", "-3"… when shares come faster than one a second.
fs::path FreeName(const fs::path& folder) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::error_code ec;
  // The first try has no suffix; a second share in the same second finds that file and gets "-2".
  // If exists itself fails it returns false, which ends the loop with the current name.
  for (int n = 1;; ++n) {
    fs::path p = folder / ("BRINDALIA-" + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".png");
    if (!fs::exists(p, ec)) return p;
  }
}

}  // namespace

std::string DesktopShare::Folder() {
  const char* home = std::getenv("HOME");
  std::string pictures;
  // No output leaves pictures empty, which leads to the fallback under HOME.
  if (auto out = RunForOutput({"xdg-user-dir", "PICTURES"})) pictures = Trimmed(*out);
  // xdg-user-dir answers the home folder itself when no pictures folder is set.
  if (pictures.empty() || (home && fs::path(pictures) == fs::path(home))) {
    // An empty result tells ShareFile that there is nowhere to keep the picture.
    if (!home || !*home) return {};
    pictures = std::string(home) + "/Pictures";
  }
  return (fs::path(pictures) / "BRINDALIA").string();
}

ShareReceipt DesktopShare::ShareFile(const std::string& path, const std::string&, const std::string& text) {
  ShareReceipt receipt;
  std::string folder = Folder();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  // A folder that already exists is no error for create_directories, so ec is set only when it
  // could not be made or checked.
  if (folder.empty() || ec) {
    Log::Warn("No pictures folder to keep the shared picture in" + (ec ? ": " + ec.message() : std::string{}));
  } else {
    fs::path target = FreeName(folder);
    // Through the safe writer: a full disk leaves no cut picture behind, only the log line.
    std::string problem;
    // The write is skipped when the read fails, and both report into problem, so the log names the
    // step that failed.
    auto bytes = ReadFileCapped(path, kLargestShot, &problem);
    if (bytes && WriteFileReplacing(target.string(), *bytes, &problem)) receipt.savedTo = target.string();
    else Log::Warn("The shared picture could not be kept in " + target.string() + ": " + problem);
  }
  // Outside the branches above, so the text is copied even when the picture could not be kept.
  receipt.textCopied = CopyText(text);
  receipt.failed = receipt.savedTo.empty() && !receipt.textCopied;
  Log::Info("Shared: picture " + (receipt.savedTo.empty() ? std::string("not kept") : "kept in " + receipt.savedTo) +
            (receipt.textCopied ? ", text copied" : ""));
  return receipt;
}

ShareReceipt DesktopShare::ShareText(const std::string&, const std::string&, const std::string&, const std::string& text) {
  ShareReceipt receipt;
  receipt.textCopied = CopyText(text);
  receipt.failed = !receipt.textCopied;
  Log::Info(receipt.textCopied ? "Shared: text copied" : "Shared: the text could not be copied");
  return receipt;
}

}  // namespace engine
