/*
 * Connects the backend client to the engine: it reads the settings, builds the client on curl and
 * updates it every frame.
 */
#include "app/backend_link.h"

#include <nlohmann/json.hpp>

#include "backend/zubeno_client.h"
#include "platform/net/curl_http.h"

namespace app {

BackendLink::BackendLink(engine::Scheduler& scheduler, const engine::Device& device,
                         const nlohmann::json& settings, const engine::SystemInfo& system)
    : http_(platform::MakeCurlHttp()), scope_(scheduler, engine::TimeBase::Real) {
  backend::ZubenoSharedSettings shared;
  for (const std::string& problem : backend::ReadSharedSettings(settings.dump(), shared)) {
    // Reported through the scheduler, not inside the constructor. The lambda copies the text,
    // since the loop variable is gone by then.
    scope_.Delay(0, [&events = device.events, problem] { events.problemReported.Emit(problem); });
  }
  client_ = std::make_unique<backend::ZubenoClient>(
      backend::ClientDevice{*http_, device.preferences, device.clock, device.events}, system,
      std::move(shared));
  // The callback captures this, so the link must stay at its address.
  scope_.EveryFrame([this](float seconds) { client_->Update(seconds); });
}

BackendLink::~BackendLink() = default;

}  // namespace app
