#include "game-state/ResourceDir.h"

#include <cstdlib>

std::string ResourceDir() {
  if (const char* dir = std::getenv("BRINDALIA_RESOURCES"); dir && *dir) return dir;
  return BRINDALIA_RESOURCE_DIR;
}
