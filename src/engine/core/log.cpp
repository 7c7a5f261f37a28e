/*
 * Passes each line of the enabled log to stderr and to the listeners, under one mutex that also
 * guards the listener list.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>

namespace engine {
namespace {

using Listener = std::function<void(LogLevel, std::string_view)>;

std::atomic<bool> isEnabled{false};
std::atomic<bool> isEchoed{true};
std::mutex listenersMutex;
// A list, because each Connection keeps an iterator to its entry, which must survive other
// listeners coming and going.
std::list<Listener> listeners;

std::string_view PrefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
    case LogLevel::Exception:
      break;
  }
  return "error: ";
}

}  // namespace

void SetLogEnabled(bool enabled) { isEnabled = enabled; }

// Relaxed is enough, as the flag guards no other data.
bool IsLogEnabled() { return isEnabled.load(std::memory_order_relaxed); }

void SetLogEcho(bool echo) { isEchoed = echo; }

Connection ListenToLog(Listener listener) {
  const std::scoped_lock lock(listenersMutex);
  const auto entry = listeners.insert(listeners.end(), std::move(listener));
  return Connection([entry] {
    // WriteLog holds this same mutex while it calls listeners, so a listener must not drop a log
    // Connection from inside its call.
    const std::scoped_lock eraseLock(listenersMutex);
    listeners.erase(entry);
  });
}

void WriteLog(LogLevel level, std::string_view line) {
  if (!IsLogEnabled()) return;
  const std::scoped_lock lock(listenersMutex);
  if (isEchoed) fmt::print(stderr, "{}{}\n", PrefixOf(level), line);
  for (const Listener& listener : listeners) listener(level, line);
}

}  // namespace engine
