#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "engine/core/signal.h"
#include "engine/flow/scheduler.h"

namespace engine {

/// The owner of routines, tweens, delayed calls and listeners, which all end with it. Every
/// component is one; any other class keeps one as its last member. The scheduler outlives it.
class Scope {
 public:
  explicit Scope(Scheduler& scheduler, TimeBase base = TimeBase::Game)
      : scheduler_(scheduler), base_(base) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() { StopAll(); }

  /// Runs the routine up to its first wait, at once; the scheduler takes it from there.
  Task Start(Routine routine);

  /// The same for a coroutine lambda, whose captures are kept for as long as it runs.
  template <std::invocable Steps>
  Task Start(Steps steps) {
    return Start(Keeping(std::move(steps)));
  }

  /// Stops what `task` runs and starts the routine in its place, as when two tweens would fight
  /// over one property.
  void Restart(Task& task, Routine routine);

  /// Calls the action after the wait, in the next frame at the earliest.
  Task Delay(float seconds, Action action);

  /// Calls `step` with the frame's duration in each frame from the next one on.
  Task EveryFrame(std::function<void(float)> step);

  template <class... Args>
  void Listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
    connections_.push_back(signal.Connect(std::move(listener)));
  }

  /// Stops every routine, tween and delayed call. The listeners stay.
  void StopAll();
  /// Whether any routine, tween or delayed call has yet to end.
  bool IsBusy() const;

  /// Applies to what is started afterwards.
  void SetTimeBase(TimeBase base) { base_ = base; }
  TimeBase GetTimeBase() const { return base_; }

 protected:
  /// Ends everything now; nothing started later runs.
  void Close();

 private:
  template <class Steps>
  static Routine Keeping(Steps steps) {
    co_await steps();
  }

  Scheduler& scheduler_;
  std::vector<Task> tasks_;
  std::vector<Connection> connections_;
  TimeBase base_;
  bool isClosed_ = false;
};

}  // namespace engine
