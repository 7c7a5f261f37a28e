#pragma once

#include "engine/flow/scope.h"
#include "platform/services/json_files.h"
#include "services/providers/analytics.h"
#include "services/providers/attribution.h"

// The two services that only listen: each report becomes a line of a file.
namespace platform {

class FileAnalytics final : public services::Analytics {
 public:
  FileAnalytics(engine::Scheduler& scheduler, EventFile file)
      : file_(std::move(file)), scope_(scheduler, engine::TimeBase::Real) {}

  void CheckDependencies(std::function<void(std::optional<std::string>)> done) override;
  void LogEvent(std::string_view name, std::span<const services::Parameter> parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// For tests: the dependency check fails.
  bool isUnavailable = false;

 private:
  EventFile file_;
  engine::Scope scope_;
};

class FileAttribution final : public services::Attribution {
 public:
  explicit FileAttribution(EventFile file) : file_(std::move(file)) {}

  /// Writes the start of the session, as the service would send it. The token identifies the
  /// application to a server, and has no place in a local file: only whether one is set is kept.
  void Start(std::string_view appToken) override;
  void TrackEvent(std::string_view token, const std::optional<services::Revenue>& revenue) override;
  void TrackAdRevenue(const services::AdRevenue& record) override;

  /// For tests: every report throws.
  bool isBroken = false;

 private:
  void Append(const nlohmann::json& report) const;

  EventFile file_;
};

}  // namespace platform
