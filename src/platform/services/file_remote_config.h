#pragma once

#include <optional>

#include "engine/flow/scope.h"
#include "services/providers/remote_config.h"

namespace engine {
class Assets;
}

namespace platform {

class DataFolder;

/// Each fetch reads remote-config.json from the data folder, else the packaged one. A file that is
/// not a JSON object fails the fetch, with a line on the standard error stream.
class FileRemoteConfig final : public services::RemoteConfig {
 public:
  FileRemoteConfig(engine::Scheduler& scheduler, const DataFolder& folder,
                   const engine::Assets& assets)
      : folder_(folder), assets_(assets), scope_(scheduler, engine::TimeBase::Real) {}

  void SetDefaults(const Values& defaults, engine::Action done) override;
  void Fetch(std::chrono::seconds cacheAge,
             std::function<void(services::FetchResult)> done) override;
  void Activate(engine::Action done) override;
  std::string GetValue(std::string_view key) const override;

  /// For tests: every fetch ends so.
  std::optional<services::FetchStatus> failure;

 private:
  services::FetchStatus ReadValues();

  const DataFolder& folder_;
  const engine::Assets& assets_;
  Values defaults_;
  Values fetched_;
  Values active_;
  engine::Scope scope_;
};

}  // namespace platform
