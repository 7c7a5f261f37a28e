#pragma once

#include <optional>
#include <string_view>

#include "player/stored_dates.h"

namespace player {

/// Local dates and times under a key of the preferences store, as 03/10/2027 14:05:09 whatever
/// the device's language: the culture form of `StoredDates`.
class CacheDataUtils {
 public:
  CacheDataUtils(engine::Preferences& preferences, const engine::WallClock& clock)
      : dates_(preferences, clock), clock_(clock) {}

  void SaveDate(std::string_view key, engine::LocalTime date) {
    dates_.Set(key, DateForm::Culture, date);
  }
  /// Nothing for a key that is absent or a text that does not parse.
  std::optional<engine::LocalTime> TryGetDate(std::string_view key) const {
    return dates_.GetLocal(key, DateForm::Culture);
  }
  /// The time now where `TryGetDate` gives nothing.
  engine::LocalTime GetDate(std::string_view key) const {
    return TryGetDate(key).value_or(clock_.LocalNow());
  }

 private:
  StoredDates dates_;
  const engine::WallClock& clock_;
};

}  // namespace player
