#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace backend {

/// Threads that do `once` again and again, up to a million times each, until they are dropped.
class BusyThreads {
 public:
  BusyThreads(int count, std::function<void()> once) {
    threads_.reserve(count);
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, once] {
        for (int n = 0; n < 1'000'000 && !isDone_; ++n) once();
      });
    }
  }
  ~BusyThreads() {
    isDone_ = true;
    threads_.clear();
  }
  BusyThreads(const BusyThreads&) = delete;
  BusyThreads& operator=(const BusyThreads&) = delete;

 private:
  std::atomic<bool> isDone_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace backend
