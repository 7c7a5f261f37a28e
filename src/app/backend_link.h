#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/device/device.h"
#include "engine/device/system_info.h"
#include "engine/flow/scope.h"

namespace engine {
class Http;
}

namespace backend {
class ZubenoClient;
}

namespace app {

/// The backend client on this platform's HTTP, pumped every frame, also while an ad holds the game
/// still. A setting that it cannot use is reported through `problemReported` in the next frame.
class BackendLink {
 public:
  /// `settings` is the whole settings object.
  BackendLink(engine::Scheduler& scheduler, const engine::Device& device,
              const nlohmann::json& settings, const engine::SystemInfo& system);
  ~BackendLink();

  backend::ZubenoClient& Client() const { return *client_; }

 private:
  std::unique_ptr<engine::Http> http_;
  std::unique_ptr<backend::ZubenoClient> client_;
  engine::Scope scope_;
};

}  // namespace app
