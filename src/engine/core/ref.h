#pragma once

#include <memory>

namespace engine {

/// The base of whatever a `Ref` can point at.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  /// False once its destruction has been asked for.
  bool IsAlive() const { return isAlive_; }

 protected:
  ~Referable() { Expire(); }

  /// Empties every `Ref` to this object, for good.
  void Expire() {
    isAlive_ = false;
    if (token_) *token_ = false;
  }

 private:
  template <class T>
  friend class Ref;

  // Made on demand: most objects are never referred to.
  const std::shared_ptr<bool>& Token() const {
    if (!token_) token_ = std::make_shared<bool>(isAlive_);
    return token_;
  }

  mutable std::shared_ptr<bool> token_;
  bool isAlive_ = true;
};

/// Points at a node or component that may be destroyed first, and is empty from then on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), isAlive_(object ? object->Referable::Token() : nullptr) {}
  Ref(T& object) : Ref(&object) {}

  T* Get() const { return isAlive_ && *isAlive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> isAlive_;
};

}  // namespace engine
