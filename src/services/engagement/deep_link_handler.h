#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/flow/scope.h"

namespace engine {
class Preferences;
struct AppEvents;
}  // namespace engine

namespace services {

class AnalyticsController;
class Attribution;

/// The user tag of a link of the form quendrix://tag?rest. Nothing for a link of another scheme or
/// form, for an empty tag and for an event's link.
std::optional<std::string_view> UserTagOf(std::string_view url);

/// Stores the user tag of each link, and reports a new one to analytics, at most once a run, as
/// soon as the remote configuration is in.
class DeepLinkHandler {
 public:
  DeepLinkHandler(engine::Scheduler& scheduler, engine::AppEvents& events, Attribution& attribution,
                  engine::Preferences& preferences, AnalyticsController& analytics);

  void DeepLinkHandle(std::string_view url);

 private:
  bool IsTagReportable() const;
  engine::Routine ReportTag();

  engine::Preferences& preferences_;
  AnalyticsController& analytics_;
  engine::Scope scope_;
};

}  // namespace services
