#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace support {

/// Switches the log on for as long as it lives, and keeps its lines off the console.
class LogCapture {
 public:
  LogCapture() {
    engine::SetLogEnabled(true);
    engine::SetLogEcho(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    engine::SetLogEnabled(wasEnabled_);
    engine::SetLogEcho(true);
  }

  /// The lines written since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  bool wasEnabled_ = engine::IsLogEnabled();
  std::vector<std::string> lines_;
  engine::Connection connection_ = engine::ListenToLog(
      [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
};

}  // namespace support
