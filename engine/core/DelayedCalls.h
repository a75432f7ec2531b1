#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

class Behaviour;

// The delayed and repeating calls of one scene, on game time, each owned by the behaviour that asked.
class DelayedCalls {
 public:
  void Add(const Behaviour* owner, std::function<void()> op, double due, double every);
  void CancelOwner(const Behaviour* owner);
  bool HasOwner(const Behaviour* owner) const;
  // Runs every call due at `now`, earliest first; a repeating call catches up on missed repeats.
  void Run(double now);
  std::size_t Pending() const { return queue_.size(); }
  // The game time of the soonest call; nullopt when none is pending.
  std::optional<double> NextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->second.due;
  }
  void Clear() { queue_.clear(); }

 private:
  struct Entry {
    const Behaviour* owner;
    std::function<void()> op;
    double due;
    double every;
  };
  // Due time in microseconds, then order of asking: calls due at the same moment (up to rounding of the
  // sums that make game time) run in the order they were asked for.
  using Key = std::pair<std::int64_t, std::uint64_t>;
  static std::int64_t Micros(double t) { return static_cast<std::int64_t>(t * 1e6 + (t >= 0 ? 0.5 : -0.5)); }
  std::map<Key, Entry> queue_;
  std::uint64_t next_ = 0;
};

}  // namespace engine
