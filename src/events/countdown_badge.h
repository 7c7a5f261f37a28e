#pragma once

#include "ui/theme/theme.h"

namespace events {

/// A capsule with a clock on its left end, for the time that a feature has left.
ui::Plate AddCountdownBadge(engine::Node& parent, ui::Tone tone, engine::Vec2 at);

}  // namespace events
