#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/signal.h"

namespace engine {

/// Where one started routine stands: what it waits for, and which of its nested steps goes on then.
struct RoutineState {
  std::coroutine_handle<> waiter;
  float secondsLeft = 0;
  float frameSeconds = 0;
  bool isStopped = false;
};

/// A sequence of steps that may wait: a coroutine that returns `Routine`. It does nothing until a
/// `Scope` starts it or another routine awaits it. Take its arguments by value.
///
/// GCC 12 destroys a lambda or an aggregate twice when it is written inside a `co_await`
/// expression. Capture only pointers, references and numbers there, or name it on the line before.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) const noexcept {
      const promise_type& promise = ended.promise();
      return promise.state->isStopped ? std::noop_coroutine() : promise.caller;
    }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const noexcept {
    RoutineState* state = caller.promise().state;
    handle_.promise().state = state;
    handle_.promise().caller = caller;
    if (state->isStopped) return std::noop_coroutine();
    return handle_;
  }
  void await_resume() const noexcept {}
  // NOLINTEND(readability-identifier-naming)

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// This routine, then the action. A routine that is stopped does not get that far.
  Routine Then(Action action) &&;
  Routine Then(Routine next) &&;
  /// A wait, then this routine.
  Routine After(float seconds) &&;

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// `co_await Seconds(s)` goes on in the first frame by which `s` seconds have passed, and never in
/// the same frame. It gives the duration of that frame.
class Seconds {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiter) noexcept {
    state_ = waiter.promise().state;
    state_->waiter = waiter;
    state_->secondsLeft = seconds_;
  }
  float await_resume() const noexcept { return state_->frameSeconds; }
  // NOLINTEND(readability-identifier-naming)

 private:
  float seconds_;
  RoutineState* state_ = nullptr;
};

/// `co_await NextFrame()` goes on in the next frame, also while time stands still.
inline Seconds NextFrame() { return Seconds(0); }

}  // namespace engine
