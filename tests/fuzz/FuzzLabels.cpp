// A label file of content/labels: any text gives label keys with eight texts each, or problems.
#include <cstdint>
#include <string>

#include "game-ui/LabelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> problems;
  LabelTable table = LabelTable::Parse({reinterpret_cast<const char*>(data), size}, &problems);
  for (const auto& [key, texts] : table.All()) (void)table.Text(key, GameLanguage::Russian);
  return 0;
}
