#pragma once

#include "engine/core/wall_clock.h"

namespace platform {

/// The operating system's time and time zone.
class SystemClock final : public engine::WallClock {
 public:
  engine::UtcTime UtcNow() const override;
  std::chrono::seconds OffsetAt(engine::UtcTime time) const override;
};

}  // namespace platform
