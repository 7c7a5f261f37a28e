#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace engine {
class Preferences;
}

namespace player {

/// The texts that dates are stored as. Each key's owner fixes its form and its clock.
enum class DateForm {
  /// 20270310
  DayStamp,
  /// 2027-03-10
  DayText,
  /// 2027-03-10 14:05:09
  DateTimeText,
  /// 03/10/2027 14:05:09, whatever the device's language.
  Culture,
  /// 2027-03-10T14:05:09.1234567, then Z for a UTC time or the offset of a local one.
  RoundTrip,
  /// The decimal text of 62 bits of ticks since the year 1 under two bits of kind.
  Binary,
};

/// The date that is stored to say "never".
inline constexpr engine::UtcTime kMinimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
/// A stored date outside these bounds is taken for damage.
inline constexpr engine::UtcTime kEarliestDate =
    std::chrono::sys_days(std::chrono::year(1969) / 1 / 1);
inline constexpr engine::UtcTime kLatestDate =
    std::chrono::sys_days(std::chrono::year(2200) / 1 / 1);

/// Nothing for a text that is not in that form, or is out of bounds.
std::optional<engine::UtcTime> ParseUtc(const std::string& text, DateForm form);

/// Dates in the preferences store. Cheap to make and to copy.
///
/// A text that does not parse, or is out of bounds (as `kMinimumDate` is), reads as absent. The
/// first four forms do not record their clock: read them as the kind of time that was written.
class StoredDates {
 public:
  StoredDates(engine::Preferences& preferences, const engine::WallClock& clock)
      : preferences_(preferences), clock_(clock) {}

  std::optional<engine::UtcTime> GetUtc(std::string_view key, DateForm form) const;
  std::optional<engine::LocalTime> GetLocal(std::string_view key, DateForm form) const;
  void Set(std::string_view key, DateForm form, engine::UtcTime time);
  void Set(std::string_view key, DateForm form, engine::LocalTime time);

  std::string Format(DateForm form, engine::UtcTime time) const;
  std::string Format(DateForm form, engine::LocalTime time) const;

 private:
  engine::Preferences& preferences_;
  const engine::WallClock& clock_;
};

}  // namespace player
