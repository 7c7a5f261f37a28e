#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace backend {

/// The client's way into the engine's log. It masks tickets, tokens and the device id, which a
/// reply may quote. Safe from any thread.
class ClientLog {
 public:
  /// From now on this text is masked wherever it occurs.
  void AddSecret(const std::string& secret);
  /// Also masks the JSON members that are known to hold secrets, whatever their values.
  std::string Mask(std::string_view text) const;

  void Info(std::string_view line) const { Write(engine::LogLevel::Info, line); }
  void Warning(std::string_view line) const { Write(engine::LogLevel::Warning, line); }
  void Error(std::string_view line) const { Write(engine::LogLevel::Error, line); }
  void Exception(std::string_view line) const { Write(engine::LogLevel::Exception, line); }

  /// Runs somebody else's code; what it throws is logged and goes no further.
  void Guard(const std::function<void()>& step) const;

 private:
  void Write(engine::LogLevel level, std::string_view line) const;

  mutable std::mutex mutex_;
  /// In descending order, so that a secret comes before one that is only its beginning.
  std::set<std::string, std::greater<>> secrets_;
};

}  // namespace backend
