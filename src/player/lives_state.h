#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "player/stored_dates.h"

namespace player {

/// The stored lives and unlimited play, and what is done with them. A game has one, however many
/// displays show it; the store is its only state, and its clock is UTC.
class LivesState {
 public:
  static constexpr int kMaxLifes = 5;
  static constexpr int kGoldenTicketLifes = 3;
  /// How long one life takes to come back.
  static constexpr std::chrono::seconds LifeCooldown{1800};

  /// Credits the lives that came back while the game was closed.
  LivesState(engine::Preferences& preferences, const engine::WallClock& clock);

  /// May exceed `MaxLifes`; never negative.
  int LifesCount() const;
  /// 5, or 8 while the golden ticket is held.
  int MaxLifes() const;
  bool IsFull() const { return LifesCount() >= MaxLifes(); }
  bool IsFreePlayActive() const;
  bool CanPlay() const { return LifesCount() > 0 || IsFreePlayActive(); }
  /// What is left of unlimited play, else the time to the next life, else "MAX".
  std::string CountdownText() const;

  /// Costs nothing during unlimited play.
  void UseLife();
  /// Up to the maximum.
  void AddLife(int amountAdd);
  void RefillLife();
  /// The lives that come with a golden ticket, over the maximum if need be.
  void Add3Life();
  /// Adds to what is left of a running period.
  void ActivateFreePlay(int durationInMinutes);

  /// Credits the lives that are due, even during unlimited play, and has the displays redrawn.
  void CheckMaxLifeAndStartTimeLife();
  /// One step of the timer, which the account's owner runs once a second.
  void Tick();

  /// The count or the maximum may have changed, or unlimited play began, grew or ended.
  engine::Signal<> changed;
  /// The count or the countdown text may have changed: after every tick and every `changed`.
  engine::Signal<> ticked;

 private:
  std::optional<engine::UtcTime> FreePlayEndTime() const;
  engine::UtcTime LastLifeTime() const;
  void SetLastLifeTime(engine::UtcTime time);
  bool RecoverLifes();
  void EndFreePlay(engine::UtcTime endTime);
  void SetLifesCount(int count);
  void Announce();

  engine::Preferences& preferences_;
  const engine::WallClock& clock_;
  StoredDates dates_;
};

}  // namespace player
