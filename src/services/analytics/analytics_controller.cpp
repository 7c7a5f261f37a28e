/*
 * Runs two chains of calls that wait on the providers. At the start the dependency check sets
 * doneInitAnalytics_, which opens the gated calls. Fetching goes from SetDefaults to Fetch to
 * Activate, each step started by the completion of the one before and brought back through the
 * mailbox, and ends in Tuning::Apply. A change of level bucket starts the second chain again after
 * a short wait.
 */
#include "services/analytics/analytics_controller.h"

#include "engine/device/preferences.h"
#include "services/analytics/tuning.h"
#include "services/guarded.h"
#include "services/providers/ad_network.h"

namespace services {
namespace {

constexpr std::string_view kPlayLevelKey = "play_level_user_property";
// Must rise, because GetPropertyValue takes the first end above the level.
constexpr int kBucketEnds[] = {10, 15, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
constexpr float kReFetchSeconds = 5;

}  // namespace

AnalyticsController::AnalyticsController(engine::Scheduler& scheduler, Analytics& analytics,
                                         RemoteConfig& config, engine::Preferences& preferences,
                                         Tuning& tuning)
    : analytics_(analytics),
      config_(config),
      preferences_(preferences),
      tuning_(tuning),
      mailbox_(scheduler),
      scope_(scheduler) {
  scope_.Delay(0, [this] {
    analytics_.CheckDependencies(mailbox_.OnMainThread<std::optional<std::string>>(
        [this](const auto& problem) { OnDependenciesChecked(problem); }));
  });
}

void AnalyticsController::OnEvent(std::string_view nameEvent) {
  if (doneInitAnalytics_) OnEvent(nameEvent, {});
}

// The other event methods end here, so this is the one place where a failing event is kept from
// the caller.
void AnalyticsController::OnEvent(std::string_view nameEvent,
                                  std::span<const Parameter> parameters) {
  Guarded([&] { analytics_.LogEvent(nameEvent, parameters); });
}

void AnalyticsController::OnEvent(std::string_view nameEvent, std::string parameterName,
                                  Parameter::Value value) {
  const Parameter parameter{std::move(parameterName), std::move(value)};
  OnEvent(nameEvent, std::span(&parameter, 1));
}

void AnalyticsController::OnAdImpression(std::string platform, const AdInfo& ad,
                                         std::string currency) {
  const Parameter parameters[] = {
      {"ad_platform", std::move(platform)},
      {"ad_source", ad.networkName},
      {"ad_unit_name", ad.adUnitId},
      {"ad_format", ad.adFormat},
      {"value", ad.revenue},
      {"currency", std::move(currency)},
  };
  OnEvent("ad_impression", parameters);
}

void AnalyticsController::OnUserProperty(std::string_view nameEvent,
                                         std::string_view parameterValue) {
  if (!doneInitAnalytics_) return;
  Guarded([&] { analytics_.SetUserProperty(nameEvent, parameterValue); });
  engine::Log(" OnUserProperty nameEvent: {} - parameterValue: {}", nameEvent, parameterValue);
}

void AnalyticsController::UpdatePlayLevelUserProperty(int level) {
  const std::string bucket = GetPropertyValue(level);
  // A bucket reached before the service has started is not saved, so a later level start still
  // reports it. The saved value keeps a bucket already reported from being sent at each level.
  if (!doneInitAnalytics_ || bucket == preferences_.GetString(kPlayLevelKey)) return;
  OnUserProperty("play_level", bucket);
  preferences_.SetString(kPlayLevelKey, bucket);
  ReFetchSoon();
}

// The lower end belongs to the bucket and the upper one to the next: 9 gives 1-10, 10 gives 10-15
// and 1000 gives 1000+.
std::string AnalyticsController::GetPropertyValue(int level) {
  int start = 1;
  for (const int end : kBucketEnds) {
    if (level < end) return fmt::format("{}-{}", start, end);
    start = end;
  }
  return fmt::format("{}+", start);
}

void AnalyticsController::ReFetchingRemoteConfig() {
  if (!doneInitAnalytics_) return;
  const RemoteConfig::Values defaults{{"config_test_string", "default local string"},
                                      {"config_test_int", "1"},
                                      {"config_test_float", "1.0"},
                                      {"config_test_bool", "false"}};
  config_.SetDefaults(defaults, mailbox_.OnMainThread([this] { Fetch(); }));
}

void AnalyticsController::ReFetchSoon() {
  scope_.Delay(kReFetchSeconds, [this] { ReFetchingRemoteConfig(); });
}

// An empty value means that all is well. With a problem the flag stays false, so plain events,
// user properties and fetches are dropped for the rest of the run.
void AnalyticsController::OnDependenciesChecked(const std::optional<std::string>& problem) {
  if (problem) {
    engine::LogError("Analytics is not available: {}", *problem);
    return;
  }
  // Set first, as ReFetchingRemoteConfig returns at once without it.
  doneInitAnalytics_ = true;
  ReFetchingRemoteConfig();
}

void AnalyticsController::Fetch() {
  engine::Log("RemoteConfig configured and ready!");
  engine::Log("Fetching data...");
  config_.Fetch(std::chrono::seconds(0), mailbox_.OnMainThread<FetchResult>(
                                             [this](const auto& result) { OnFetched(result); }));
}

void AnalyticsController::OnFetched(const FetchResult& result) {
  switch (result.status) {
    case FetchStatus::Success:
      engine::Log("Fetch completed successfully!");
      // Apply waits until the fetched values are activated. With |= it runs after each fetch, and
      // a later one that does not finish cannot take back an earlier success.
      config_.Activate(mailbox_.OnMainThread(
          [this] { remoteConfigLoaded_ |= tuning_.Apply(config_, preferences_); }));
      break;
    // This case and those below leave the Tuning as it was and plan no new try.
    case FetchStatus::Canceled:
      engine::Log("Fetch canceled.");
      break;
    case FetchStatus::Throttled:
      engine::Log("Fetch encountered an error.");
      engine::Log("Fetch throttled until {}", result.throttledUntil);
      break;
    case FetchStatus::Error:
      engine::Log("Fetch encountered an error.");
      engine::Log("Fetch failed for unknown reason");
      break;
    case FetchStatus::Pending:
      engine::Log("Latest Fetch call still pending.");
      break;
  }
}

}  // namespace services
