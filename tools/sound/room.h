#pragma once

#include "sound/samples.h"

namespace sound {

/// The room's echoes are inaudible after this long.
inline constexpr double kRoomSeconds = 1.6;

/// Adds the echoes of a small, soft room. Each `ear` hears slightly different ones.
void AddRoom(Samples& samples, double level, int ear);

}  // namespace sound
