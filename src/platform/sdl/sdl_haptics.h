#pragma once

#include "engine/device/haptics.h"
#include "platform/sdl/handles.h"

namespace platform {

/// Rumbles the game controllers that are plugged in, if any.
class SdlHaptics final : public engine::Haptics {
 public:
  SdlHaptics();

  void Pulse(engine::TypeTaptic type) override;

 private:
  Subsystem subsystem_;
};

}  // namespace platform
