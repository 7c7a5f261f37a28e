#pragma once

#include <memory>
#include <utility>

namespace backend {

/// Ties callbacks to an object that may end before its calls do.
class CallbackScope {
 public:
  CallbackScope() = default;
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

  /// The result does nothing once the scope has ended.
  template <class Callback>
  auto Bind(Callback callback) const {
    return [life = std::weak_ptr(life_), callback = std::move(callback)](const auto& outcome) {
      if (!life.expired()) callback(outcome);
    };
  }

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace backend
