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
  if (!src || maxSide <= 0 || std::max(src->width, src->height) <= maxSide) return src;
  double k = static_cast<double>(maxSide) / std::max(src->width, src->height);
  auto out = std::make_shared<Picture>();
  out->width = std::max(1, static_cast<int>(std::lround(src->width * k)));
  out->height = std::max(1, static_cast<int>(std::lround(src->height * k)));
  out->format = src->format;
  const int bpp = src->BytesPerPixel();
  const bool alpha = src->format == Picture::Format::RGBA32;
  out->pixels.resize(static_cast<std::size_t>(out->width) * out->height * bpp);
  // Each new pixel is the mean of the source pixels under it; colours are weighted by their alpha so that
  // transparent pixels lend no colour to their neighbours.
  for (int y = 0; y < out->height; ++y) {
    int y0 = y * src->height / out->height, y1 = std::max(y0 + 1, (y + 1) * src->height / out->height);
    for (int x = 0; x < out->width; ++x) {
      int x0 = x * src->width / out->width, x1 = std::max(x0 + 1, (x + 1) * src->width / out->width);
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* p = src->pixels.data() + (static_cast<std::size_t>(sy) * src->width + x0) * bpp;
        for (int sx = x0; sx < x1; ++sx, p += bpp) {
          std::uint64_t a = alpha ? p[3] : 255;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += a;
        }
      }
      std::uint64_t n = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
      std::uint8_t* q = out->pixels.data() + (static_cast<std::size_t>(y) * out->width + x) * bpp;
      for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
      if (alpha) q[3] = static_cast<std::uint8_t>((sum[3] + n / 2) / n);
    }
  }
  return out;
}

}  // namespace engine
