/*
 * Runs the packages sale as a cycle of unlock, sale and cooldown, with its state in the
 * preferences. The stored start time marks a running sale, and `endTime_` is derived from it.
 * Ending a sale swaps the start time for a last end time, from which the cooldown counts. What was
 * last bought or shown decides the next package. `changed` tells views when a sale begins or ends,
 * but not when only the package changes.
 */
#include "events/packages_sale/packages_sale_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "player/constants.h"
#include "player/text_formats.h"

namespace events {
namespace {

namespace CONSTANT = player::CONSTANT;

constexpr player::DateForm kDateForm = player::DateForm::Binary;
constexpr int kFirstPackage = 1;
// Also the default for a missing key, so a player who never bought from a sale counts as one who
// let it run out.
constexpr int kNoneBought = -1;

/// The next sale's package, by a package of the last.
struct Succession {
  std::array<int, PackagesSaleController::kPackages> next;
  /// After a package that sales do not offer.
  int otherwise;

  int After(int package) const {
    return package >= 0 && package < std::ssize(next) ? next[package] : otherwise;
  }
};

// Indexed by the package last shown: 2 steps down to 1, 1 to 0, and 0 stays.
constexpr Succession kAfterShown{{0, 0, 1}, 0};
// Indexed by the package last bought: 0 steps up to 1, 1 to 2, and 2 stays.
constexpr Succession kAfterBought{{1, 2, 2}, 1};

}  // namespace

PackagesSaleController::PackagesSaleController(const RuleContext& context)
    : context_(context), dates_(context.preferences, context.clock), scope_(context.scheduler) {
  // Loading must come first. Before it `endTime_` is empty, so the check would take a stored sale
  // for none and could start another over it.
  LoadStatePackageSale();
  CheckActiveButtonPackagesSale();
  scope_.EveryFrame([this](float) {
    if (endTime_ && context_.clock.UtcNow() >= *endTime_) EndUnboughtAt(context_.clock.UtcNow());
  });
}

bool PackagesSaleController::IsCanActivePackagesSale() const {
  return context_.preferences.GetInt(CONSTANT::BoughtStarterpack) != 0;
}

int PackagesSaleController::CurrentPackageSale() const {
  // The clamp keeps a bad stored value from running past the arrays that views index by package.
  return std::clamp(context_.preferences.GetInt(CONSTANT::CurrentPackageSale, kFirstPackage), 0,
                    kPackages - 1);
}

std::string PackagesSaleController::GetCountdownTime() const {
  if (!endTime_) return {};
  const engine::Ticks span = *endTime_ - context_.clock.UtcNow();
  if (span <= engine::Ticks::zero()) return "Ended";
  return player::DaysClockText(span);
}

bool PackagesSaleController::CheckCooldownTime() const {
  // Without a stored end there has been no sale yet, so neither this nor `IsEndCooldownTime` is
  // true.
  return !IsEventActive() && LastEndTime() && !IsEndCooldownTime();
}

bool PackagesSaleController::IsEndCooldownTime() const {
  const auto lastEndTime = LastEndTime();
  return !IsEventActive() && lastEndTime && *lastEndTime + kCooldown <= context_.clock.UtcNow();
}

void PackagesSaleController::LoadStatePackageSale() {
  if (!context_.preferences.HasKey(CONSTANT::CurrentPackageSale)) {
    context_.preferences.SetInt(CONSTANT::CurrentPackageSale, kFirstPackage);
  }
  // After a clock set back, a sale and its cooldown count from now, or they would last for longer
  // than their days.
  const engine::UtcTime now = context_.clock.UtcNow();
  for (const std::string_view key :
       {CONSTANT::PackagesSaleStartTime, CONSTANT::PackagesSaleLastEndTime}) {
    const auto time = dates_.GetUtc(key, kDateForm);
    if (time && *time > now) dates_.Set(key, kDateForm, now);
  }
  if (const auto startTime = dates_.GetUtc(CONSTANT::PackagesSaleStartTime, kDateForm)) {
    endTime_ = *startTime + kDuration;
    // Passes the time at which the sale ran out, not now, so time away counts towards the
    // cooldown. A sale begun on day 0 and loaded on day 4 ended on day 2, and its cooldown is over
    // on day 7.
    if (context_.clock.UtcNow() >= *endTime_) EndUnboughtAt(*startTime + kDuration);
  }
  // Also while a sale runs: a sale that the unbought table chose steps down once it has been shown,
  // and keeps its end.
  ChooseNextPackage();
}

bool PackagesSaleController::CheckActiveButtonPackagesSale() {
  if (IsEventActive()) return true;
  if (!IsCanActivePackagesSale() || CheckCooldownTime()) return false;
  engine::Preferences& preferences = context_.preferences;
  // The flag remembers that the fails were reached, since their count is reset at once. It holds
  // until `EndAt` clears it, so each sale takes five new fails.
  if (preferences.GetInt(CONSTANT::UnlockPackagesSale) == 0) {
    if (preferences.GetInt(CONSTANT::CountFailLevelForPackageSale) < kFailsForSale) return false;
    preferences.SetInt(CONSTANT::CountFailLevelForPackageSale, 0);
    preferences.SetInt(CONSTANT::UnlockPackagesSale, 1);
  }
  StartEvent();
  return true;
}

void PackagesSaleController::StartEvent() {
  if (IsEventActive()) return;
  // Chosen before `changed` is emitted, so listeners already read the new package.
  ChooseNextPackage();
  const engine::UtcTime now = context_.clock.UtcNow();
  dates_.Set(CONSTANT::PackagesSaleStartTime, kDateForm, now);
  endTime_ = now + kDuration;
  changed.Emit();
}

void PackagesSaleController::EndEvent() { EndAt(context_.clock.UtcNow()); }

void PackagesSaleController::MarkShown() {
  context_.preferences.SetInt(CONSTANT::LastShowPackagesSale, CurrentPackageSale());
}

void PackagesSaleController::OnEventBuyPackagesSale(int idPack) {
  // Emitted while the sale still runs. The package is then stored before `EndEvent`, which leaves
  // it alone, unlike `EndUnboughtAt`, which overwrites it.
  bought.Emit();
  context_.preferences.SetInt(CONSTANT::LastBuyPackagesSale, idPack);
  EndEvent();
}

std::optional<engine::UtcTime> PackagesSaleController::LastEndTime() const {
  return dates_.GetUtc(CONSTANT::PackagesSaleLastEndTime, kDateForm);
}

void PackagesSaleController::EndAt(engine::UtcTime time) {
  dates_.Set(CONSTANT::PackagesSaleLastEndTime, kDateForm, time);
  // Without this the next load would find the start time and bring the sale back.
  context_.preferences.DeleteKey(CONSTANT::PackagesSaleStartTime);
  context_.preferences.SetInt(CONSTANT::UnlockPackagesSale, 0);
  endTime_.reset();
  engine::Log("Event end ! Start cooldown.");
  changed.Emit();
}

void PackagesSaleController::EndUnboughtAt(engine::UtcTime time) {
  context_.preferences.SetInt(CONSTANT::LastBuyPackagesSale, kNoneBought);
  EndAt(time);
}

// Does nothing before the first sale has ended, which leaves `kFirstPackage` in place. It works
// from what was last bought or shown and not from the current package, so repeated calls do not
// step further by themselves.
void PackagesSaleController::ChooseNextPackage() {
  if (!LastEndTime()) return;
  engine::Preferences& preferences = context_.preferences;
  const int lastBought = preferences.GetInt(CONSTANT::LastBuyPackagesSale, kNoneBought);
  const int lastShown = preferences.GetInt(CONSTANT::LastShowPackagesSale, kFirstPackage);
  preferences.SetInt(CONSTANT::CurrentPackageSale, lastBought == kNoneBought
                                                       ? kAfterShown.After(lastShown)
                                                       : kAfterBought.After(lastBought));
}

}  // namespace events
