#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The debug log is off unless switched on; while off, a log call costs one test.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

/// Whether the lines of an enabled log also go to the standard error stream. They do by default.
void SetLogEcho(bool echo);

/// Hears every line of the enabled log, on the thread that wrote it, until the result is dropped.
/// A listener must not write to the log.
[[nodiscard]] Connection ListenToLog(std::function<void(LogLevel, std::string_view)> listener);

/// Safe from any thread.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogEnabled()) WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
