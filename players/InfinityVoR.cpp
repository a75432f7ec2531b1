#include "players/InfinityVoR.h"

#include <algorithm>

#include "engine/ui/Label.h"

void InfinityVoR::GenerarVerdades() {
  // A shorter list is drawn over as far as it goes, never past its end.
  int n = std::min(kDrawn, static_cast<int>(verdades.size()));
  if (n <= 0 || !verdad) return;
  int k = Rand().Range(1, n + 1);
  verdad->text = verdades[static_cast<std::size_t>(k - 1)];
}
