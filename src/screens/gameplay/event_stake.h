#pragma once

#include <optional>
#include <string_view>

#include "ui/theme/theme.h"

namespace events {
struct Events;
}

namespace screens {

/// The progress in an event that giving up the level would cost.
struct EventStake {
  std::string_view name;
  std::string_view picture;
  /// The step of the run, or the wins in a row.
  int count;
};

/// A Treasure Island run, else a win streak above 0, else nothing.
std::optional<EventStake> EventAtStake(const events::Events& events);

/// The warning of that cost: the event's emblem with its count.
class EventStakeView final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{220, 220};

  explicit EventStakeView(engine::Node& node);

  /// Hidden without a stake.
  void Show(const std::optional<EventStake>& stake);

 private:
  engine::Image& imgLoseStreak_;
  engine::Text& textNumberStreak_;
};

}  // namespace screens
