#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "engine/flow/scheduler.h"
#include "events/rule_context.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"

namespace events {

using namespace std::chrono_literals;

constexpr engine::UtcTime Utc(std::chrono::year_month_day day, engine::Ticks time = {}) {
  return std::chrono::sys_days(day) + time;
}

/// An hour east of UTC, and two from 28 March to 31 October 2027.
inline std::chrono::seconds DaylightSavingZone(engine::UtcTime time) {
  return time >= Utc(2027y / 3 / 28, 1h) && time < Utc(2027y / 10 / 31, 1h) ? 2h : 1h;
}

/// Where a calendar of universal time must not mind what the wall clock of `DaylightSavingZone`
/// does next: the ends of a month and a year, and both changes of the clocks.
struct Moment {
  const char* what;
  engine::UtcTime time;
};
inline constexpr Moment kAwkwardMoments[] = {
    {"the month's end", Utc(2027y / 2 / 27, 23h)},
    {"the year's end", Utc(2027y / 12 / 31, 23h + 30min)},
    {"summer time begins", Utc(2027y / 3 / 27, 12h)},
    {"winter time begins", Utc(2027y / 10 / 30, 12h)},
};

/// What a rule class needs: an empty store, at noon UTC on 10 March 2027 in `DaylightSavingZone`.
struct RuleWorld {
  /// Moves the wall clock, and runs one frame of a second.
  void Pass(engine::Ticks span) {
    clock.Advance(span);
    scheduler.Step(1);
  }

  engine::Preferences preferences;
  engine::ManualClock clock{Utc(2027y / 3 / 10, 12h), DaylightSavingZone};
  engine::Random random{1};
  engine::Scheduler scheduler;
  player::GameResourceData wallet{preferences};
  player::LivesState lives{preferences, clock};
  RuleContext context{preferences, clock, random, scheduler, wallet, lives};
};

struct RuleFixture : testing::Test, RuleWorld {};

}  // namespace events
