/*
 * Splits the wait before the next frame into a fixed part and one that input may end, together
 * never outlasting the soonest timer.
 */
#include "engine/core/FramePacing.h"

#include <algorithm>

namespace engine {

FrameWait PlanFrameWait(double budget, double spent, double idle, double dueIn) {
  double due = std::max(0.0, dueIn - spent);
  double total = std::min(std::max(budget - spent, idle - spent), due);
  FrameWait w;
  w.capped = std::clamp(std::min(budget - spent, due), 0.0, std::max(0.0, total));
  w.untilInput = std::max(0.0, total - w.capped);
  return w;
}

}  // namespace engine
