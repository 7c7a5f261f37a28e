#pragma once

#include "engine/core/wall_clock.h"
#include "engine/device/app_events.h"
#include "engine/device/assets.h"
#include "engine/device/audio.h"
#include "engine/device/haptics.h"
#include "engine/device/preferences.h"

namespace engine {

/// What a platform hands to the program that runs on it, beside the stage. All of it outlives both.
struct Device {
  const Assets& assets;
  Audio& audio;
  Haptics& haptics;
  Preferences& preferences;
  const WallClock& clock;
  AppEvents& events;
};

}  // namespace engine
