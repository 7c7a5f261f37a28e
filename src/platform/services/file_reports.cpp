/*
 * Records analytics and attribution calls as JSON entries appended to a file. Attribution entries
 * pass through one Append, which can be switched to throw; analytics entries go straight to the
 * file.
 */
#include "platform/services/file_reports.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/services/latency.h"

namespace platform {

using nlohmann::json;

void FileAnalytics::CheckDependencies(std::function<void(std::optional<std::string>)> done) {
  scope_.Delay(kLatencySeconds, [this, done = std::move(done)] {
    // The switch is read when the delay ends, so it can still change after the call.
    done(isUnavailable ? std::optional<std::string>("Unavailable") : std::nullopt);
  });
}

void FileAnalytics::LogEvent(std::string_view name,
                             std::span<const services::Parameter> parameters) {
  json event{{"event", name}};
  for (const services::Parameter& parameter : parameters) {
    // The "parameters" object appears with the first parameter, so an event without any lacks it.
    // Values keep their type, and a repeated name keeps its last value.
    event["parameters"][parameter.name] =
        std::visit([](const auto& value) { return json(value); }, parameter.value);
  }
  file_.Append(std::move(event));
}

void FileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  file_.Append({{"property", name}, {"value", value}});
}

void FileAttribution::Start(std::string_view appToken) {
  // Only whether a token was given is recorded, not the token itself.
  Append({{"session", "start"}, {"environment", "production"}, {"hasAppToken", !appToken.empty()}});
}

void FileAttribution::TrackEvent(std::string_view token,
                                 const std::optional<services::Revenue>& revenue) {
  json event{{"event", token}};
  // Without revenue both keys are absent, rather than zero or null.
  if (revenue) event.update({{"revenue", revenue->amount}, {"currency", revenue->currency}});
  Append(event);
}

void FileAttribution::TrackAdRevenue(const services::AdRevenue& record) {
  Append({{"adRevenue", record.revenue.amount},
          {"currency", record.revenue.currency},
          {"source", record.source},
          {"network", record.network},
          {"unit", record.unit},
          {"placement", record.placement}});
}

void FileAttribution::Append(const json& report) const {
  // Thrown before anything is written, and passed on to whoever called Start, TrackEvent or
  // TrackAdRevenue.
  if (isBroken) throw std::runtime_error("attribution is switched to fail");
  file_.Append(report);
}

}  // namespace platform
