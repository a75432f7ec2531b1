#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Behaviour;

// When a suspended routine may go on: at a frame's routine step once `ready` says so, or at the end of a
// frame once it has been drawn.
struct Resumption {
  enum class Phase { Update, EndOfFrame } phase = Phase::Update;
  std::function<bool()> ready;  // Update phase only; empty means "next routine step"
  // The game time at which `ready` turns true, when that is known: a sleeping loop wakes then. kPolled:
  // asked every frame; kPosted: turns true only through a task posted to the main thread.
  static constexpr double kPolled = -1;
  static constexpr double kPosted = 1e300;
  double due = kPolled;
};

// A waiting routine: a C++20 coroutine owned by a behaviour. It runs its first step when started and
// goes on after each co_await; destroying it (with its owner or its scene) drops it where it waits.
class Routine {
 public:
  struct promise_type {
    Resumption resumption;
    std::exception_ptr error;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  const Resumption& Waiting() const { return handle_.promise().resumption; }
  // Runs the routine until its next co_await or its end. Errors escaping the routine are rethrown.
  void Resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable that parks the routine with a given resumption rule.
struct Suspend {
  Resumption rule;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().resumption = std::move(rule); }
  void await_resume() const noexcept {}
};

// A platform's answer that arrives later, on the main thread. The service keeps one end and fills it; the
// routine waits on the other.
template <class T>
class Answer {
  struct State {
    std::optional<T> value;
  };

 public:
  Answer() : state_(std::make_shared<State>()) {}
  void Set(T value) { state_->value = std::move(value); }
  bool Ready() const { return state_->value.has_value(); }
  const T& Value() const { return *state_->value; }

  // co_await answer: waits until it is set, then yields its value.
  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->value.has_value(); }
    void await_suspend(Routine::Handle h) {
      h.promise().resumption = {Resumption::Phase::Update, [s = state] { return s->value.has_value(); }, Resumption::kPosted};
    }
    T await_resume() const { return *state->value; }
  };
  Awaiter operator co_await() const { return {state_}; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
