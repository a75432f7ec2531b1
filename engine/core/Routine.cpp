/*
 * Runs a coroutine one step with its old wait cleared, rethrowing what escapes.
 */
#include "engine/core/Routine.h"

namespace engine {

void Routine::Resume() {
  if (Done()) return;
  handle_.promise().resumption = {};
  handle_.resume();
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
}

}  // namespace engine
