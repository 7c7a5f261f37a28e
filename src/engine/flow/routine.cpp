/*
 * Chains routines by wrapping them in a new coroutine, whose frame owns them through its by-value
 * parameters.
 */
#include "engine/flow/routine.h"

namespace engine {
namespace {

Routine RunThenCall(Routine first, Action action) {
  co_await first;
  action();
}

Routine RunBoth(Routine first, Routine second) {
  co_await first;
  co_await second;
}

Routine WaitThenRun(float seconds, Routine routine) {
  // Even `Seconds(0)` would wait for the next frame, so without a delay the routine begins at
  // once.
  if (seconds > 0) co_await Seconds(seconds);
  co_await routine;
}

}  // namespace

Routine Routine::Then(Action action) && { return RunThenCall(std::move(*this), std::move(action)); }

Routine Routine::Then(Routine next) && { return RunBoth(std::move(*this), std::move(next)); }

Routine Routine::After(float seconds) && { return WaitThenRun(seconds, std::move(*this)); }

}  // namespace engine
