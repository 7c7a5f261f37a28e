#pragma once

#include <span>
#include <string_view>

#include "services/mailbox.h"
#include "services/providers/analytics.h"
#include "services/providers/remote_config.h"

namespace engine {
class Preferences;
}

namespace services {

struct AdInfo;
struct Tuning;

/// Sends events and user properties, and fetches the remote configuration into the `Tuning`.
/// Main thread only: the providers' completions are brought there before they touch anything.
class AnalyticsController {
 public:
  /// Starts the service in the next frame.
  AnalyticsController(engine::Scheduler& scheduler, Analytics& analytics, RemoteConfig& config,
                      engine::Preferences& preferences, Tuning& tuning);

  // None of these fails the caller.
  /// Dropped until the service has started.
  void OnEvent(std::string_view nameEvent);
  /// Sent whether or not the service has started, so that ad revenue that comes before the start
  /// is not lost.
  void OnEvent(std::string_view nameEvent, std::span<const Parameter> parameters);
  void OnEvent(std::string_view nameEvent, std::string parameterName, Parameter::Value value);
  void OnAdImpression(std::string platform, const AdInfo& ad, std::string currency);
  void OnUserProperty(std::string_view nameEvent, std::string_view parameterValue);

  /// At every level start. A new bucket is reported, and the configuration fetched for it.
  void UpdatePlayLevelUserProperty(int level);
  static std::string GetPropertyValue(int level);

  void ReFetchingRemoteConfig();
  /// The same after five seconds, by when the service knows of a new user property.
  void ReFetchSoon();

  bool IsStarted() const { return doneInitAnalytics_; }
  /// Whether a fetched configuration has been applied to its end in this run.
  bool IsRemoteConfigLoaded() const { return remoteConfigLoaded_; }

 private:
  void OnDependenciesChecked(const std::optional<std::string>& problem);
  void Fetch();
  void OnFetched(const FetchResult& result);

  Analytics& analytics_;
  RemoteConfig& config_;
  engine::Preferences& preferences_;
  Tuning& tuning_;
  bool doneInitAnalytics_ = false;
  bool remoteConfigLoaded_ = false;
  Mailbox mailbox_;
  engine::Scope scope_;
};

}  // namespace services
