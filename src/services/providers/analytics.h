#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace services {

struct Parameter {
  using Value = std::variant<int, double, std::string>;

  std::string name;
  Value value;

  bool operator==(const Parameter&) const = default;
};

/// The analytics service. Its completion may come on any thread, however late.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Completes with the name of what is wrong, or with nothing when the service is available.
  virtual void CheckDependencies(std::function<void(std::optional<std::string>)> done) = 0;
  virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace services
