#pragma once

#include <string>

// Where content/ and assets/ are: $BRINDALIA_RESOURCES, or the source tree the program was built from.
std::string ResourceDir();
