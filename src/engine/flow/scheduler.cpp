/*
 * Drives started routines from one frame counter. `Enlist` ties a routine to a `Run` on the heap,
 * `Resume` carries it to its next wait, and `ResumeDue` counts those waits down. Stopping sets a
 * flag at once, while the entry stays in `runs_` until the end of a `ResumeDue` pass.
 */
#include "engine/flow/scheduler.h"

#include <optional>

namespace engine {
namespace {

// Sixty steps of 1/60 s do not add up to 1 s in floats; without slack the wait would take 61.
constexpr float kSlackSeconds = 1e-4f;

}  // namespace

struct Task::Run {
  /// Empty once the routine has ended.
  std::optional<Routine> routine;
  RoutineState state;
  TimeBase base = TimeBase::Game;
  std::uint64_t lastFrame = 0;
  bool isExecuting = false;
};

bool Task::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->state.isStopped;
}

void Task::Stop() const {
  const auto run = run_.lock();
  if (!run || std::exchange(run->state.isStopped, true)) return;
  // A routine that stops itself is still executing, so its frame must survive here; `Resume`
  // destroys it once control is back.
  if (!run->isExecuting) run->routine.reset();
}

void Scheduler::BeginFrame(float realSeconds) {
  ++frame_;
  realSeconds_ = realSeconds;
  gameSeconds_ = realSeconds * timeScale;
}

void Scheduler::ResumeDue() {
  // By index, since a routine may start others.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    // The reference survives growth of `runs_`, because the vector holds only pointers.
    Task::Run& run = *runs_[i];
    // `lastFrame` keeps a routine that took its first step in this frame from being charged for it
    // too.
    if (run.state.isStopped || run.lastFrame == frame_) continue;
    run.state.frameSeconds = FrameSeconds(run.base);
    run.state.secondsLeft -= run.state.frameSeconds;
    if (run.state.secondsLeft <= kSlackSeconds) Resume(run);
  }
  std::erase_if(runs_, [](const auto& run) { return run->state.isStopped; });
}

void Scheduler::Step(float realSeconds) {
  BeginFrame(realSeconds);
  ResumeDue();
}

Task Scheduler::Enlist(Routine routine, TimeBase base) {
  const auto run = std::make_shared<Task::Run>();
  routine.handle_.promise().state = &run->state;
  // Nothing has been awaited yet, so the first resume enters the routine itself.
  run->state.waiter = routine.handle_;
  run->routine.emplace(std::move(routine));
  run->base = base;
  runs_.push_back(run);
  return Task(run);
}

void Scheduler::Resume(Task::Run& run) const {
  run.lastFrame = frame_;
  run.isExecuting = true;
  run.state.waiter.resume();
  run.isExecuting = false;
  if (run.routine->handle_.done()) run.state.isStopped = true;
  if (run.state.isStopped) run.routine.reset();
}

void Scheduler::TakeFirstStep(const Task& task) const { Resume(*task.run_.lock()); }

}  // namespace engine
