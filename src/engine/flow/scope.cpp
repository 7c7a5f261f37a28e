/*
 * Starts routines on the scheduler and keeps their tasks, so that all can be stopped together.
 * Delays and per-frame calls are small coroutines that go through the same `Start`.
 */
#include "engine/flow/scope.h"

#include <algorithm>

namespace engine {
namespace {

Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine CallEachFrame(std::function<void(float)> step) {
  for (;;) {
    const float frameSeconds = co_await NextFrame();
    step(frameSeconds);
  }
}

}  // namespace

Task Scope::Start(Routine routine) {
  // A closed scope drops the routine unrun and returns a task that is not running.
  if (isClosed_) return {};
  // Sweeping only when the list would grow keeps a start cheap however many are running.
  if (tasks_.size() == tasks_.capacity()) {
    std::erase_if(tasks_, [](const Task& task) { return !task.IsRunning(); });
  }
  Task task = scheduler_.Enlist(std::move(routine), base_);
  // Listed before the first step, so a `StopAll` made during that step reaches this task too.
  tasks_.push_back(task);
  scheduler_.TakeFirstStep(task);
  return task;
}

void Scope::Restart(Task& task, Routine routine) {
  task.Stop();
  task = Start(std::move(routine));
}

Task Scope::Delay(float seconds, Action action) {
  return Start(CallLater(seconds, std::move(action)));
}

Task Scope::EveryFrame(std::function<void(float)> step) {
  return Start(CallEachFrame(std::move(step)));
}

void Scope::StopAll() {
  // The list is emptied first, so the loop walks its own copy whatever stopping a task sets off.
  for (const Task& task : std::exchange(tasks_, {})) task.Stop();
}

bool Scope::IsBusy() const { return std::ranges::any_of(tasks_, &Task::IsRunning); }

void Scope::Close() {
  // Set before stopping, so nothing can be started while the rest ends.
  isClosed_ = true;
  StopAll();
  connections_.clear();
}

}  // namespace engine
