// The command line: any arguments end in help, an error, or options the game can start with.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "game-state/Keys.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Help and error lines are the program's answer, not the fuzzer's business.
  std::cout.rdbuf(nullptr);
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Arguments separated by zero bytes, after the program's name.
  std::vector<std::string> args{"brindalia"};
  std::string arg;
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Options options;
  auto exit = ParseOptions(static_cast<int>(args.size()), argv.data(), options);
  if (exit) {
    if (*exit != 0 && *exit != 2) std::abort();
    return 0;
  }
  if (options.scene < 0 || options.scene > 3 || options.quitAfter < 0 || options.dataDir.empty()) std::abort();
  for (const auto& [key, value] : options.preferences) {
    if (!keys::IsKnown(key)) std::abort();
    if (keys::KindOf(key) == keys::Kind::Int) (void)std::stoi(value);  // throws, and so fails, if it is none
  }
  return 0;
}
