#include "game-state/PlayerPhoto.h"

#include <cctype>
#include <cstdio>
#include <functional>

namespace {

constexpr std::size_t kMaxFileName = 200;  // bytes, well under the 255 most file systems allow

std::string Escape(unsigned char c) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%%%02X", c);
  return buf;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string PhotoFileName(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    // "~" marks the hash of a long name below, so a name's own "~" is written out too.
    bool unsafe = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%' || c == '~' || (i == 0 && c == '.');
    // A file system that ignores case would put "screenshoop.png" on the screenshot too.
    bool screenshot = i == 0 && EqualsIgnoringCase(name, "ScreenShoop");
    out += unsafe || screenshot ? Escape(c) : std::string(1, static_cast<char>(c));
  }
  if (out.empty()) out = "%";  // a lone "%" is no escape, so no other name writes it
  if (out.size() > kMaxFileName) {
    // Long names keep a readable start and a hash of the whole name, so that they stay apart.
    std::size_t cut = kMaxFileName - 17;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    char hash[18];
    std::snprintf(hash, sizeof hash, "~%016zx", std::hash<std::string_view>{}(name));
    out = out.substr(0, cut) + hash;
  }
  return out + ".png";
}

std::string PhotoPath(const std::string& dataDir, std::string_view playerName) {
  return dataDir + "/" + PhotoFileName(playerName);
}
