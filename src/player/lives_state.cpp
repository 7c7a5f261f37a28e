#include "player/lives_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/device/preferences.h"
#include "player/constants.h"
#include "player/text_formats.h"

namespace player {

using engine::UtcTime;
using namespace std::chrono_literals;

LivesState::LivesState(engine::Preferences& preferences, const engine::WallClock& clock)
    : preferences_(preferences), clock_(clock), dates_(preferences, clock) {
  RecoverLifes();
}

int LivesState::LifesCount() const {
  return std::max(0, preferences_.GetInt(CONSTANT::CurrentLife, MaxLifes()));
}

int LivesState::MaxLifes() const {
  const bool hasGoldenTicket = preferences_.GetInt(CONSTANT::IsBuyGoldenTicket) != 0;
  return kMaxLifes + (hasGoldenTicket ? kGoldenTicketLifes : 0);
}

bool LivesState::IsFreePlayActive() const { return FreePlayEndTime() > clock_.UtcNow(); }

std::string LivesState::CountdownText() const {
  const UtcTime now = clock_.UtcNow();
  if (const auto endTime = FreePlayEndTime(); endTime > now) return ClockText(*endTime - now);
  return IsFull() ? "MAX" : ClockText(LastLifeTime() + LifeCooldown - now);
}

void LivesState::UseLife() {
  if (IsFreePlayActive() || LifesCount() == 0) return;
  // The stamp stands still while the account is full, so the wait for this life begins now.
  if (IsFull()) SetLastLifeTime(clock_.UtcNow());
  SetLifesCount(LifesCount() - 1);
}

void LivesState::AddLife(int amountAdd) {
  if (IsFull()) return Announce();
  SetLifesCount(std::clamp(engine::SaturatingAdd(LifesCount(), amountAdd), 0, MaxLifes()));
}

void LivesState::RefillLife() { SetLifesCount(std::max(LifesCount(), MaxLifes())); }

void LivesState::Add3Life() {
  // An account that was never spent from is full, by the maximum that it had before the ticket.
  const int held = std::max(0, preferences_.GetInt(CONSTANT::CurrentLife, kMaxLifes));
  SetLifesCount(engine::SaturatingAdd(held, kGoldenTicketLifes));
}

void LivesState::ActivateFreePlay(int durationInMinutes) {
  if (durationInMinutes <= 0) return;
  const UtcTime start = IsFreePlayActive() ? *FreePlayEndTime() : clock_.UtcNow();
  dates_.Set(CONSTANT::FreePlayEndTime, DateForm::Culture,
             std::min(start + std::chrono::minutes(durationInMinutes), kLatestDate));
  Announce();
}

void LivesState::CheckMaxLifeAndStartTimeLife() {
  RecoverLifes();
  engine::Log("Lives: {} of {}", LifesCount(), MaxLifes());
  Announce();
}

void LivesState::Tick() {
  const std::optional<UtcTime> endTime = FreePlayEndTime();
  if (endTime && *endTime - clock_.UtcNow() <= 1s) {
    EndFreePlay(*endTime);
    Announce();
  } else if (!endTime && RecoverLifes()) {
    Announce();
  } else {
    ticked.Emit();
  }
}

std::optional<UtcTime> LivesState::FreePlayEndTime() const {
  return dates_.GetUtc(CONSTANT::FreePlayEndTime, DateForm::Culture);
}

UtcTime LivesState::LastLifeTime() const {
  const UtcTime now = clock_.UtcNow();
  return std::min(dates_.GetUtc(CONSTANT::LastLifeTime, DateForm::Culture).value_or(now), now);
}

void LivesState::SetLastLifeTime(UtcTime time) {
  dates_.Set(CONSTANT::LastLifeTime, DateForm::Culture, time);
}

// True when a life came back. The time already counted toward the next one is dropped.
bool LivesState::RecoverLifes() {
  const UtcTime now = clock_.UtcNow();
  const auto stamp = dates_.GetUtc(CONSTANT::LastLifeTime, DateForm::Culture);
  // A stamp in the future means that the clock was set back; no life takes longer for that.
  if (!stamp || *stamp > now) {
    SetLastLifeTime(now);
    return false;
  }
  const std::int64_t due = (now - *stamp) / LifeCooldown;
  if (IsFull() || due == 0) return false;
  preferences_.SetInt(CONSTANT::CurrentLife,
                      std::min(MaxLifes(), engine::Saturate(LifesCount() + due)));
  SetLastLifeTime(now);
  return true;
}

void LivesState::EndFreePlay(UtcTime endTime) {
  engine::Log("het time play infinity ");
  dates_.Set(CONSTANT::FreePlayEndTime, DateForm::Culture, kMinimumDate);
  // Regeneration was suspended: however long the period lasted, one life at most is due at its end.
  SetLastLifeTime(std::max(LastLifeTime(), endTime - LifeCooldown));
}

void LivesState::SetLifesCount(int count) {
  preferences_.SetInt(CONSTANT::CurrentLife, count);
  Announce();
}

void LivesState::Announce() {
  changed.Emit();
  ticked.Emit();
}

}  // namespace player
