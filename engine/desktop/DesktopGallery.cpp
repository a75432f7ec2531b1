#include "engine/desktop/DesktopGallery.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/desktop/Launcher.h"
#include "engine/platform/Images.h"
#include "engine/platform/ScaledToFit.h"

namespace engine {

namespace {

// The largest picture decoded before it is scaled down: a 64-megapixel photo, about 256 MB of pixels.
constexpr int kLargestPicture = 8192;
constexpr std::size_t kLargestFile = 64u << 20;

bool OnKde() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return desktop && std::string(desktop).find("KDE") != std::string::npos;
}

std::string StartFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return ".";
  std::error_code ec;
  std::string pictures = std::string(home) + "/Pictures";
  return std::filesystem::is_directory(pictures, ec) ? pictures + "/" : std::string(home) + "/";
}

std::string FirstLine(const std::string& out) { return out.substr(0, out.find('\n')); }

}  // namespace

DesktopGallery::DesktopGallery(Images& images, Poster toMainThread)
    : images_(images), toMain_(std::move(toMainThread)) {}

DesktopGallery::~DesktopGallery() { Finish(); }

void DesktopGallery::Finish() {
  if (chooser_) chooser_->Stop();
  if (worker_.joinable()) worker_.join();
  chooser_.reset();
}

std::vector<std::string> DesktopGallery::ChooserCommand(const std::string& mimeFilter) {
  // The files our pictures decode from; the chooser filters by name, the decoder checks the content.
  bool images = mimeFilter.rfind("image/", 0) == 0;
  const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
  bool zenity = ProgramOnPath("zenity"), kdialog = ProgramOnPath("kdialog");
  if (kdialog && (OnKde() || !zenity))
    return {"kdialog", "--getopenfilename", StartFolder(), images ? patterns + "|Pictures" : "*"};
  if (zenity) {
    std::vector<std::string> argv{"zenity", "--file-selection", "--filename=" + StartFolder()};
    if (images) argv.push_back("--file-filter=Pictures | " + patterns);
    return argv;
  }
  return {};
}

Answer<GalleryPick> DesktopGallery::PickImage(const std::string& mimeFilter, int maxSide) {
  Answer<GalleryPick> answer;
  std::vector<std::string> command = ChooserCommand(mimeFilter);
  if (command.empty()) {
    Log::Warn("No file chooser (zenity or kdialog) to pick a picture with");
    answer.Set({});
    return answer;
  }
  // One chooser at a time: one still open from an earlier pick is closed.
  Finish();
  chooser_ = std::make_shared<ChildHandle>();
  // The chooser blocks until the user is done, and decoding a large photo takes a while: both stay off
  // the main thread. Decoding needs no renderer.
  worker_ = std::thread([this, answer, command, maxSide, chooser = chooser_]() mutable {
    GalleryPick pick;
    auto out = RunForOutput(command, chooser.get(), 0);  // nothing when the user cancelled; no time-out for a user
    if (out && !FirstLine(*out).empty()) {
      pick.picked = true;
      pick.path = FirstLine(*out);
      pick.picture = Load(pick.path, maxSide);
    }
    toMain_([answer, pick]() mutable { answer.Set(pick); });
  });
  return answer;
}

std::shared_ptr<Picture> DesktopGallery::Load(const std::string& path, int maxSide) {
  // The player's own pick, from anywhere: links are followed, but only a plain file of a sane size is read.
  std::string why;
  auto text = ReadFileCapped(path, kLargestFile, &why, true);
  if (!text) {
    Log::Warn("The picture " + path + " cannot be read: " + why);
    return nullptr;
  }
  Bytes bytes(text->begin(), text->end());
  return FitWithin(images_.Decode(bytes, kLargestPicture), maxSide);
}

std::shared_ptr<Picture> DesktopGallery::FitWithin(std::shared_ptr<Picture> src, int maxSide) {
  return ScaledToFit(std::move(src), maxSide);
}

}  // namespace engine
