#pragma once

#include <filesystem>
#include <string>

// Where content/ and assets/ are, found once: $BRINDALIA_RESOURCES; else share/brindalia beside the
// program's bin/ folder (an installed or moved install); else the source tree the program was built from.
std::string ResourceDir();

// The search itself, for a given $BRINDALIA_RESOURCES (null when unset) and program file.
std::string FindResourceDir(const char* fromEnvironment, const std::filesystem::path& program);
