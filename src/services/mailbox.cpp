/*
 * Collects actions posted from any thread under a mutex and runs them once a frame, in the order
 * they were posted.
 */
#include "services/mailbox.h"

#include <mutex>

namespace services {

struct Mailbox::Letters {
  std::mutex mutex;
  std::vector<engine::Action> actions;
};

Mailbox::Mailbox(engine::Scheduler& scheduler)
    : letters_(std::make_shared<Letters>()), scope_(scheduler) {
  scope_.EveryFrame([this](float) { Deliver(); });
}

void Mailbox::Post(Letters& letters, engine::Action action) {
  const std::lock_guard lock(letters.mutex);
  letters.actions.push_back(std::move(action));
}

void Mailbox::Deliver() {
  std::vector<engine::Action> actions;
  {
    const std::lock_guard lock(letters_->mutex);
    // Swapped out so that the actions run without the lock: one that posts again does not
    // deadlock, and its action waits for the next frame.
    actions.swap(letters_->actions);
  }
  for (const engine::Action& action : actions) action();
}

}  // namespace services
