#pragma once

#include <chrono>
#include <cstdint>

namespace solver {

/// Measures a search's time budget. The search reads it once per node.
class Stopwatch {
 public:
  virtual ~Stopwatch() = default;

  virtual void Restart() = 0;
  virtual std::int64_t ElapsedMilliseconds() = 0;
};

/// Real time, for a designer who waits for the answer.
class SteadyStopwatch final : public Stopwatch {
 public:
  void Restart() override { start_ = Clock::now(); }
  std::int64_t ElapsedMilliseconds() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// Counts readings in place of time, so that a search ends at the same node on every machine: after
/// about a thousand times `nodesPerMillisecond`, which must be positive.
class CountingStopwatch final : public Stopwatch {
 public:
  explicit CountingStopwatch(int nodesPerMillisecond) : nodesPerMillisecond_(nodesPerMillisecond) {}

  void Restart() override { readings_ = 0; }
  std::int64_t ElapsedMilliseconds() override { return readings_++ / nodesPerMillisecond_; }

 private:
  int nodesPerMillisecond_;
  std::int64_t readings_ = 0;
};

}  // namespace solver
