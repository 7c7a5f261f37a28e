#pragma once

#include <functional>
#include <memory>

#include "engine/flow/scope.h"

namespace services {

/// Brings a provider's completions to the main thread, and drops those that come after its end.
class Mailbox {
 public:
  explicit Mailbox(engine::Scheduler& scheduler);

  /// A callback that any thread may call at any time; `handler` then runs in the next frame.
  template <class... Args, class Handler>
  std::function<void(Args...)> OnMainThread(Handler handler) {
    return [letters = letters_, handler](Args... args) {
      Post(*letters, [handler, args...] { handler(args...); });
    };
  }

 private:
  struct Letters;

  static void Post(Letters& letters, engine::Action action);
  void Deliver();

  std::shared_ptr<Letters> letters_;
  engine::Scope scope_;
};

}  // namespace services
