// The couples round's stored values, as a damaged or edited store may hold them: the input is read as
// key = value lines over the couples keys (numbers and names), and the lists the round reads stay within
// their bounds whatever they say.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/NumberedList.h"
#include "game-state/Keys.h"
#include "game-state/StoredLimits.h"

namespace {

// Code points of a UTF-8 text: its bytes that do not continue a character.
std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

int Number(std::string_view v) {
  long long n = 0;
  bool negative = !v.empty() && v[0] == '-';
  for (char c : v.substr(negative ? 1 : 0))
    if (c >= '0' && c <= '9' && n < 10000000000LL) n = n * 10 + (c - '0');
  n = negative ? -n : n;
  return static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::MemoryPreferenceStore store;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    std::string key(line.substr(0, eq));
    std::string_view value = line.substr(eq + 1);
    if (keys::KindOf(key) == keys::Kind::Int) store.SetInt(key, Number(value));
    else store.SetString(key, std::string(value));
  }
  for (const engine::ListKeys& keys : {keys::Men, keys::Women}) {
    engine::NumberedList list(store, keys);
    if (list.TopSlot() < 0 || list.TopSlot() > stored::kListSlots) std::abort();
    if (list.EntryCount() < 0 || list.EntryCount() > stored::kListSlots) std::abort();
    if (list.QuickCounter() < 0 || list.QuickCounter() > stored::kListSlots) std::abort();
    auto names = list.ReadArray();
    if (names.size() > static_cast<std::size_t>(stored::kListSlots)) std::abort();
    for (const std::string& name : names)
      if (Characters(name) > static_cast<std::size_t>(stored::kNameLength)) std::abort();
    if (list.Filled() > list.TopSlot()) std::abort();
  }
  return 0;
}
