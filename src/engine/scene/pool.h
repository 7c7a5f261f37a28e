#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// How one more copy of a pooled thing is made, under the parent given. Pools tell templates apart
/// by where they are, so a template outlives every pool that uses it.
template <class T>
struct Template {
  std::function<T&(Node& parent)> make;
};

/// The copies of one template. A copy returns to the pool by being switched off; nothing is taken
/// out of the pool, and a copy destroyed with its parent leaves an empty place.
template <class T>
class CustomObjectPool {
 public:
  explicit CustomObjectPool(Template<T> baseObject) : baseObject_(std::move(baseObject)) {}

  /// The first copy that is off, switched on and moved under `parent` where it stands on the
  /// canvas; else a new copy, made under `parent`.
  T& Spawn(Node& parent) {
    for (const Ref<T>& item : objPool_) {
      if (!item || item->GetNode().IsActive()) continue;
      Node& node = item->GetNode();
      node.SetActive(true);
      if (node.Parent() != &parent) node.SetParentInPlace(parent);
      return *item;
    }
    return *objPool_.emplace_back(baseObject_.make(parent));
  }

  /// Makes new copies under `parent`, switched off, until it has `count`.
  void Reserve(Node& parent, std::size_t count) {
    while (objPool_.size() < count) {
      objPool_.emplace_back(baseObject_.make(parent))->GetNode().SetActive(false);
    }
  }

  void SwitchAllOff() {
    for (const Ref<T>& item : objPool_) {
      if (item) item->GetNode().SetActive(false);
    }
  }

  /// Destroys every copy and forgets them: for a pool whose copies belong to what is torn down.
  void DestroyAll() {
    for (const Ref<T>& item : std::exchange(objPool_, {})) {
      if (item) item->GetNode().Destroy();
    }
  }

  /// In the order of their making; one that was destroyed is empty.
  const std::vector<Ref<T>>& Items() const { return objPool_; }

 private:
  Template<T> baseObject_;
  std::vector<Ref<T>> objPool_;
};

/// One pool for each template that it has been asked for, in the order first asked.
template <class T>
class ObjectPoolingUtils {
 public:
  /// A copy of that template from its pool, as `CustomObjectPool::Spawn` gives it.
  T& SpawnObject(const Template<T>& baseObject, Node& parent) {
    std::size_t index = 0;
    while (index < baseObjectList_.size() && baseObjectList_[index] != &baseObject) ++index;
    if (index == baseObjectList_.size()) {
      baseObjectList_.push_back(&baseObject);
      objPoolList_.emplace_back(baseObject);
    }
    return objPoolList_[index].Spawn(parent);
  }

  void DestroyAll() {
    for (CustomObjectPool<T>& pool : objPoolList_) pool.DestroyAll();
  }

  /// Index for index with the templates seen.
  const std::vector<CustomObjectPool<T>>& Pools() const { return objPoolList_; }

 private:
  std::vector<const Template<T>*> baseObjectList_;
  std::vector<CustomObjectPool<T>> objPoolList_;
};

}  // namespace engine
