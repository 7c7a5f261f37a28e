#pragma once

#include <atomic>
#include <functional>
#include <memory>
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
    const std::shared_ptr<const List> cleared = state_->Change([](List& list) { list.clear(); });
    for (const std::shared_ptr<Slot>& slot : *cleared) slot->isConnected = false;
  }

 private:
  struct Slot {
    explicit Slot(Listener listener) : listener(std::move(listener)) {}

    const Listener listener;
    std::atomic<bool> isConnected = true;
  };

  using List = std::vector<std::shared_ptr<Slot>>;

  /// Each change is a compare-and-swap of the pointer to the list, tried again on a fresh copy when
  /// another thread changed the list first. These are the free functions on `std::shared_ptr`:
  /// `std::atomic<std::shared_ptr>` of libstdc++ 12 guards its pointer by a bit of its own, which
  /// the thread sanitizer cannot see and reports as a race.
  struct State {
    std::shared_ptr<const List> Current() const { return std::atomic_load(&list); }

    /// Gives the list that the change replaced.
    template <class Edit>
    std::shared_ptr<const List> Change(const Edit& edit) {
      std::shared_ptr<const List> old = Current();
      std::shared_ptr<const List> changed;
      do {
        auto copy = std::make_shared<List>(*old);
        edit(*copy);
        changed = std::move(copy);
      } while (!std::atomic_compare_exchange_weak(&list, &old, changed));
      return old;
    }

    std::shared_ptr<const List> list = std::make_shared<const List>();
  };

  const std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace backend
