#include "engine/core/DelayedCalls.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of float deltas; a call due at 20.0 must fire on the frame that reaches 19.9999999.
constexpr double kSlack = 1e-6;
}  // namespace

void DelayedCalls::Add(const Behaviour* owner, std::function<void()> op, double due, double every) {
  queue_.emplace(Key{Micros(due), next_++}, Entry{owner, std::move(op), due, every});
}

void DelayedCalls::CancelOwner(const Behaviour* owner) {
  std::erase_if(queue_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

bool DelayedCalls::HasOwner(const Behaviour* owner) const {
  return std::any_of(queue_.begin(), queue_.end(), [owner](const auto& kv) { return kv.second.owner == owner; });
}

void DelayedCalls::Run(double now) {
  while (!queue_.empty()) {
    auto it = queue_.begin();
    if (it->second.due > now + kSlack) break;
    Entry entry = std::move(it->second);
    queue_.erase(it);
    // Re-queue before running, so that a CancelInvoke inside the call also cancels its repeats.
    auto op = entry.op;
    if (entry.every > 0) {
      entry.due += entry.every;
      queue_.emplace(Key{Micros(entry.due), next_++}, std::move(entry));
    }
    op();
  }
}

}  // namespace engine
