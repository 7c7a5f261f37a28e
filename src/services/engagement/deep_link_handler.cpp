/*
 * Turns links into a stored user tag and reports that tag once it can be sent. Opened and deferred
 * links take the same path: the tag is cut out of the address, compared with the stored one and,
 * if new, saved with a flag. A routine started with the handler polls that flag each frame and
 * ends after one report. Since tag and flag live in preferences, a tag that was not reported in
 * one run is picked up in the next.
 */
#include "services/engagement/deep_link_handler.h"

#include "engine/core/log.h"
#include "engine/device/app_events.h"
#include "engine/device/preferences.h"
#include "services/analytics/analytics_controller.h"
#include "services/providers/attribution.h"

namespace services {
namespace {

constexpr std::string_view kSchemeName = "quendrix";
constexpr std::string_view kSchemeEnd = "://";
/// Also the name of the user property.
constexpr std::string_view kUserKey = "DeeplinkUser";
constexpr std::string_view kUpdatedKey = "DeepLinkUpdated";
constexpr std::size_t kNowhere = std::string_view::npos;

}  // namespace

// The result is a view into `url`, so it must not be used after that text is gone.
std::optional<std::string_view> UserTagOf(std::string_view url) {
  const std::size_t schemeEnd = url.find(kSchemeEnd);
  const std::string_view scheme = url.substr(0, schemeEnd);
  if (scheme.find(kSchemeName) == kNowhere) return std::nullopt;

  const std::size_t tagEnd = url.find('?');
  // An empty user part is no tag either: it would wipe the stored one, and never be reported.
  if (schemeEnd == kNowhere || tagEnd == kNowhere || tagEnd <= schemeEnd + kSchemeEnd.size()) {
    engine::LogWarning("The link has no user tag");
    return std::nullopt;
  }
  const std::string_view tag = url.substr(0, tagEnd).substr(schemeEnd + kSchemeEnd.size());
  engine::Log("Scheme: {}, user: {}", scheme, tag);
  if (tag.find("event") != kNowhere) return std::nullopt;
  return tag;
}

DeepLinkHandler::DeepLinkHandler(engine::Scheduler& scheduler, engine::AppEvents& events,
                                 Attribution& attribution, engine::Preferences& preferences,
                                 AnalyticsController& analytics)
    : preferences_(preferences), analytics_(analytics), scope_(scheduler) {
  const auto handle = [this](const std::string& url) { DeepLinkHandle(url); };
  scope_.Listen(events.linkOpened, handle);
  scope_.Listen(attribution.deferredLink, handle);
  scope_.Start(ReportTag());
}

void DeepLinkHandler::DeepLinkHandle(std::string_view url) {
  engine::Log("deeplink:{}", url);
  const std::optional<std::string_view> tag = UserTagOf(url);
  // A link that repeats the stored tag leaves the flag alone, so a tag already reported is not
  // sent again.
  if (!tag || *tag == preferences_.GetString(kUserKey)) return;
  preferences_.SetString(kUserKey, *tag);
  preferences_.SetInt(kUpdatedKey, 1);
}

bool DeepLinkHandler::IsTagReportable() const {
  return analytics_.IsRemoteConfigLoaded() && preferences_.GetInt(kUpdatedKey) != 0 &&
         !preferences_.GetString(kUserKey).empty();
}

engine::Routine DeepLinkHandler::ReportTag() {
  while (!IsTagReportable()) co_await engine::NextFrame();
  // Cleared so that the next run does not repeat the report. A new tag that arrives after this
  // sets the flag again and waits for the next run, as this routine does not loop back.
  preferences_.SetInt(kUpdatedKey, 0);
  analytics_.OnUserProperty(kUserKey, preferences_.GetString(kUserKey));
  analytics_.ReFetchSoon();
}

}  // namespace services
