#include "engine/core/wall_clock.h"

namespace engine {

LocalTime WallClock::ToLocal(UtcTime time) const {
  return LocalTime(time.time_since_epoch() + OffsetAt(time));
}

UtcTime WallClock::ToUtc(LocalTime time) const {
  // The offset depends on the instant being sought: a first guess is near enough to find it.
  const UtcTime asIfUtc(time.time_since_epoch());
  return asIfUtc - OffsetAt(asIfUtc - OffsetAt(asIfUtc));
}

std::chrono::seconds ManualClock::OffsetAt(UtcTime time) const {
  return zone_ ? zone_(time) : std::chrono::seconds(0);
}

}  // namespace engine
