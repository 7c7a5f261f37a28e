#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Reuses the nodes of one kind of component. A node returns to the pool by being switched off.
template <class T>
class Pool {
 public:
  /// `make` spawns a new one, wherever it belongs in the tree.
  explicit Pool(std::function<T&()> make) : make_(std::move(make)) {}

  /// The first one that is off, else a new one; switched on.
  T& Take() {
    std::erase_if(items_, [](const Ref<T>& item) { return !item; });
    T* taken = nullptr;
    for (const Ref<T>& item : items_) {
      if (!taken && !item->GetNode().IsActive()) taken = item.Get();
    }
    if (!taken) taken = items_.emplace_back(make_()).Get();
    taken->GetNode().SetActive(true);
    return *taken;
  }

  /// Makes new ones, switched off, until it has `count`.
  void Reserve(std::size_t count) {
    while (items_.size() < count) items_.emplace_back(make_())->GetNode().SetActive(false);
  }

  void SwitchAllOff() {
    for (const Ref<T>& item : items_) {
      if (item) item->GetNode().SetActive(false);
    }
  }

  void DestroyAll() {
    for (const Ref<T>& item : std::exchange(items_, {})) {
      if (item) item->GetNode().Destroy();
    }
  }

  /// In the order of their making; one that was destroyed is empty.
  const std::vector<Ref<T>>& Items() const { return items_; }

 private:
  std::function<T&()> make_;
  std::vector<Ref<T>> items_;
};

}  // namespace engine
