#include "board/rules/timeline.h"

namespace board {

void Timeline::AddActionGame(float timeDelay, engine::Action action) {
  listActions_.push_back({timeDelay, std::move(action)});
}

void Timeline::Advance(float frameSeconds) {
  if (TimeDelay > 0) TimeDelay -= frameSeconds;
  // By index, from the back: what an action appends lies behind and waits for the next step.
  for (auto i = std::ssize(listActions_) - 1; i >= 0; --i) {
    listActions_[i].timeDelay -= frameSeconds;
    if (listActions_[i].timeDelay > 0) continue;
    const engine::Action action = std::move(listActions_[i].action);
    listActions_.erase(listActions_.begin() + i);
    action();
  }
}

}  // namespace board
