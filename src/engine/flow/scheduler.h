#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/flow/routine.h"

namespace engine {

/// Game time follows the time scale; real time runs on while that holds the game still.
enum class TimeBase { Game, Real };

/// A handle on a started routine. Dropping the handle leaves the routine running.
class Task {
 public:
  Task() = default;

  bool IsRunning() const;
  /// The routine takes no further step. One that stops itself runs on to its next `co_await`.
  void Stop() const;

 private:
  friend class Scheduler;
  struct Run;

  explicit Task(const std::shared_ptr<Run>& run) : run_(run) {}

  std::weak_ptr<Run> run_;
};

/// The frame clock, and the routines that wait on it. Start routines through a `Scope`.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Opens a new frame. What is started from here on first goes on in the frame after it.
  void BeginFrame(float realSeconds);
  /// Resumes the routines whose wait is over, in the order in which they were started.
  void ResumeDue();
  /// A whole frame, where there is no stage to run it.
  void Step(float realSeconds);

  float FrameSeconds(TimeBase base = TimeBase::Game) const {
    return base == TimeBase::Game ? gameSeconds_ : realSeconds_;
  }

  /// 1 for normal speed, 0 to hold the game still. Takes effect with the next frame.
  float timeScale = 1;

 private:
  friend class Scope;

  // Two calls, so that the owner holds the task before its first step can ask to stop it.
  Task Enlist(Routine routine, TimeBase base);
  void TakeFirstStep(const Task& task) const;
  void Resume(Task::Run& run) const;

  std::vector<std::shared_ptr<Task::Run>> runs_;
  std::uint64_t frame_ = 0;
  float gameSeconds_ = 0;
  float realSeconds_ = 0;
};

}  // namespace engine
