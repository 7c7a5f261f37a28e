#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Keeps a listener connected for as long as it lives.
class Connection {
 public:
  Connection() = default;
  explicit Connection(Action disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    disconnect_ = std::exchange(other.disconnect_, {});
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (const Action disconnect = std::exchange(disconnect_, {})) disconnect();
  }

 private:
  Action disconnect_;
};

/// An event with any number of listeners, called in the order in which they connected.
/// The signal and its connections may end in any order, also during an emission. One thread only.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Connection Connect(Listener listener) {
    std::erase_if(slots_, [](const std::weak_ptr<Slot>& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
    slots_.push_back(slot);
    return Connection([slot] { slot->isConnected = false; });
  }

  /// A listener that connects during the emission does not hear it.
  void Emit(Args... args) const {
    for (const std::weak_ptr<Slot>& entry : std::vector(slots_)) {
      if (const auto slot = entry.lock(); slot && slot->isConnected) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Listener listener;
    bool isConnected = true;
  };

  std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace engine
