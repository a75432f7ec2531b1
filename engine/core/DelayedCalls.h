#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
  void Clear() { queue_.clear(); }

 private:
  struct Entry {
    const Behaviour* owner;
    std::function<void()> op;
    double every;
  };
  using Key = std::pair<double, std::uint64_t>;  // due time, then order of asking
  std::map<Key, Entry> queue_;
  std::uint64_t next_ = 0;
};

}  // namespace engine
