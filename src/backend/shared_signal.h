#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/signal.h"

namespace backend {

/// An event whose listeners may connect and disconnect on any thread, also while it is emitted on
/// another. The listeners are called in the order in which they connected, on the emitting thread.
/// Each change replaces the list whole, and an emission goes through the list as it stood when the
/// emission began: a listener that is disconnected meanwhile on another thread may still hear that
/// one emission, though never a later one. The signal and its connections may end in any order.
template <class... Args>
class SharedSignal {
 public:
  using Listener = std::function<void(Args...)>;

  SharedSignal() = default;
  SharedSignal(const SharedSignal&) = delete;
  SharedSignal& operator=(const SharedSignal&) = delete;

  [[nodiscard]] engine::Connection Connect(Listener listener) {
    auto slot = std::make_shared<Slot>(std::move(listener));
    state_->Change([&](List& list) { list.push_back(slot); });
    return engine::Connection([weakState = std::weak_ptr(state_), weakSlot = std::weak_ptr(slot)] {
      const std::shared_ptr<Slot> slot = weakSlot.lock();
      if (!slot) return;
      slot->isConnected = false;
      if (const std::shared_ptr<State> state = weakState.lock()) {
        state->Change([&](List& list) { std::erase(list, slot); });
      }
    });
  }

  /// A listener that connects during the emission does not hear it.
  void Emit(Args... args) const {
    const std::shared_ptr<const List> slots = state_->Current();
    for (const std::shared_ptr<Slot>& slot : *slots) {
      if (slot->isConnected) slot->listener(args...);
    }
  }

  /// Disconnects every listener.
  void Clear() {
    state_->Change([](List& list) {
      for (const std::shared_ptr<Slot>& slot : list) slot->isConnected = false;
      list.clear();
    });
  }

 private:
  struct Slot {
    explicit Slot(Listener listener) : listener(std::move(listener)) {}

    const Listener listener;
    std::atomic<bool> isConnected = true;
  };

  using List = std::vector<std::shared_ptr<Slot>>;

  /// The lock guards only the pointer to the list, and is never held while a listener runs.
  struct State {
    std::shared_ptr<const List> Current() const {
      const std::scoped_lock lock(mutex);
      return list;
    }

    template <class Edit>
    void Change(const Edit& edit) {
      const std::scoped_lock lock(mutex);
      auto changed = std::make_shared<List>(*list);
      edit(*changed);
      list = std::move(changed);
    }

    mutable std::mutex mutex;
    std::shared_ptr<const List> list = std::make_shared<const List>();
  };

  const std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace backend
