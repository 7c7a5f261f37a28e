#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/device/http.h"

namespace backend {

/// Requests that run side by side on the main thread.
class PolledRequests {
 public:
  using Done = std::function<void(engine::HttpResponse)>;

  explicit PolledRequests(engine::Http& http) : http_(http) {}

  void Start(engine::HttpRequest request, Done done);
  /// Calls `done` for each request that has ended. It may start further requests.
  void Update();
  int Count() const { return static_cast<int>(running_.size()); }

 private:
  struct Running {
    std::unique_ptr<engine::HttpTransfer> transfer;
    Done done;
  };

  engine::Http& http_;
  std::list<Running> running_;
};

}  // namespace backend
