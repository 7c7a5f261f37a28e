/*
 * Reads the system clock and the local offset from UTC at a given time.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace platform {

engine::UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<engine::Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::OffsetAt(engine::UtcTime time) const {
  const std::time_t seconds =
      std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm local{};
  // A time that cannot be converted gets an offset of 0.
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace platform
