#pragma once

#include <gtest/gtest.h>

#include "engine/device/preferences.h"
#include "player/stored_dates.h"

namespace player {

using namespace std::chrono_literals;

/// An empty store at noon UTC on Wednesday 10 March 2027, three and a half hours west of it.
struct PlayerFixture : testing::Test {
  static constexpr engine::UtcTime kNoon = std::chrono::sys_days(2027y / 3 / 10) + 12h;

  engine::Preferences preferences;
  engine::ManualClock clock{kNoon, [](engine::UtcTime) { return -210min; }};
  StoredDates dates{preferences, clock};
};

}  // namespace player
