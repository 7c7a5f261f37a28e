#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "events/rule_context.h"
#include "player/user_controller.h"

namespace events {

/// The player's choice of avatar, frame and name, and the login streak that earns a frame.
class ProfileController {
 public:
  /// Consecutive UTC days with a start of the game that unlock `kStreakFrame`.
  static constexpr int TargetDays = 15;
  static constexpr int kTournamentFrame = 7;
  static constexpr int kStreakFrame = 8;

  /// Counts today's start, and names a player who has no name.
  explicit ProfileController(const RuleContext& context);

  const player::UserController& User() const { return user_; }
  int ConsecutiveDays() const;

  /// What it takes to unlock a frame; nothing for one that can be chosen.
  std::optional<std::string> LockNotice(int frame) const;

  void SelectAvatar(int avatar);
  /// A locked frame changes nothing.
  void SelectFrame(int frame);
  /// Any text will do; an empty name lasts until the next start.
  void Rename(std::string_view name);

  engine::Signal<> changed;

 private:
  void CheckLoginStreak();
  void SetDefaultNameWhenInit();

  RuleContext context_;
  player::UserController user_;
};

}  // namespace events
