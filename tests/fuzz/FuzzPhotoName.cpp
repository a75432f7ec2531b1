// A player's name to the file of their photo: the file stays in the data folder, is no hidden file, never
// the screenshot's, and two different names never share one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <strings.h>

#include "game-state/PlayerPhoto.h"

namespace {

void Check(const std::string& name, const std::string& file) {
  if (file.size() < 5 || file.size() > 204 || file.compare(file.size() - 4, 4, ".png") != 0) std::abort();
  if (file[0] == '.' || file.find('/') != std::string::npos || file.find('\\') != std::string::npos) std::abort();
  for (unsigned char c : file)
    if (c < 0x20 || c == 0x7F) std::abort();
  if (strcasecmp(file.c_str(), kScreenshotFile) == 0) std::abort();
  if (PhotoPath("/data", name) != "/data/" + file) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Two names, cut at the first zero byte.
  std::string all(reinterpret_cast<const char*>(data), size);
  std::size_t cut = all.find('\0');
  std::string a = all.substr(0, cut), b = cut == std::string::npos ? std::string() : all.substr(cut + 1);
  std::string fa = PhotoFileName(a), fb = PhotoFileName(b);
  Check(a, fa);
  Check(b, fb);
  if (a != b && fa == fb) std::abort();
  return 0;
}
