#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Engine.h"

// What worker threads hand to the main thread, for tests of services that answer from their own threads:
// the test waits until a task has come and then runs it, as the main thread would. The wait is bounded so
// that a service that never answers fails the test instead of hanging it.
class PostedTasks {
 public:
  using Task = std::function<void()>;
  using Poster = std::function<void(Task)>;

  // Keeps the tasks until RunAll.
  Poster Queue() {
    return [this](Task t) {
      std::lock_guard lock(mutex_);
      queued_.push_back(std::move(t));
      ++count_;
      changed_.notify_all();
    };
  }
  // Hands them to an engine, to run at its next frame.
  Poster Into(engine::Engine& engine) {
    return [this, &engine](Task t) {
      {
        std::lock_guard lock(mutex_);
        mostWaiting_ = std::max(mostWaiting_, ++waiting_);
      }
      engine.Post([this, t = std::move(t)] {
        {
          std::lock_guard lock(mutex_);
          --waiting_;
        }
        t();
      });
      std::lock_guard lock(mutex_);
      ++count_;
      changed_.notify_all();
    };
  }
  // Of those handed to an engine: the most that waited for it at any one time.
  int MostWaiting() {
    std::lock_guard lock(mutex_);
    return mostWaiting_;
  }
  // Until `n` tasks have come in all; false when they did not come in time.
  bool WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return count_ >= n; });
  }
  std::size_t Count() {
    std::lock_guard lock(mutex_);
    return count_;
  }
  void RunAll() {
    std::deque<Task> tasks;
    {
      std::lock_guard lock(mutex_);
      tasks.swap(queued_);
    }
    for (auto& t : tasks) t();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> queued_;
  std::size_t count_ = 0;
  int waiting_ = 0, mostWaiting_ = 0;
};
