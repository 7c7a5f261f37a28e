#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace services {

enum class FetchStatus { Success, Canceled, Throttled, Error, Pending };

struct FetchResult {
  FetchStatus status = FetchStatus::Success;
  /// When a throttled client may fetch again, as text for the log.
  std::string throttledUntil = {};
};

/// The remote-configuration service. Its completions may come on any thread, however late.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(const Values& defaults, engine::Action done) = 0;
  virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchResult)> done) = 0;
  /// Makes the fetched values the ones that `GetValue` reads.
  virtual void Activate(engine::Action done) = 0;
  /// Empty for a key that has neither a value nor a default.
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace services
