#include "engine/ui/Theme.h"

namespace engine {

Theme& Theme::Current() {
  static Theme theme;
  return theme;
}

}  // namespace engine
