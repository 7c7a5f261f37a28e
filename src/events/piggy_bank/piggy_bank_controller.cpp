/*
 * Keeps a savings bank as two stored integers, a tier and a coin count, and pays it out when it is
 * bought. Both numbers are read through clamps, so a stored value out of range cannot index past
 * the targets or overfill the bank. Wins raise the count and a purchase empties it and raises the
 * tier; each change is stored before the signals go out, so listeners can read the new state back.
 */
#include "events/piggy_bank/piggy_bank_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "player/game_resource_data.h"

namespace events {
namespace {

constexpr std::string_view kStateKey = "CurrentStatePiggyBank";
constexpr std::string_view kCoinKey = "CurrentCoinPiggyBank";
constexpr int kLastTier = PiggyBankController::kTargets.size() - 1;

}  // namespace

PiggyBankController::PiggyBankController(const RuleContext& context) : context_(context) {
  // The getter clamps, so this writes only when the stored tier is out of range: a stored 5 is
  // replaced by 2, the last index of the three targets.
  if (context_.preferences.GetInt(kStateKey) != CurrentStatePiggyBank()) {
    context_.preferences.SetInt(kStateKey, CurrentStatePiggyBank());
  }
}

bool PiggyBankController::IsActivePiggyBank() const {
  return context_.wallet.Currentlevel() >= player::CONSTANT::LevelUnlockPiggyBank;
}

int PiggyBankController::CurrentStatePiggyBank() const {
  return std::clamp(context_.preferences.GetInt(kStateKey), 0, kLastTier);
}

int PiggyBankController::CurrentCoinPiggyBank() const {
  // The upper bound depends on the tier, so the same stored count can read differently after the
  // tier changes.
  return std::clamp(context_.preferences.GetInt(kCoinKey), 0, CurrentTargetCoin());
}

// Coins above the target are dropped: at tier 0, five wins of 300 reach 1500, and a sixth leaves
// it there. The unlock level is not checked here, so that is up to the caller.
void PiggyBankController::AddCurrentCoinPiggyBank() {
  context_.preferences.SetInt(kCoinKey,
                              std::min(CurrentCoinPiggyBank() + kCoinsPerWin, CurrentTargetCoin()));
  changed.Emit();
}

void PiggyBankController::OnBuySuccessPiggyBank() {
  // Read before the tier moves on. After the first purchase the getter would already give 6000
  // instead of the 1500 that are due.
  const int coins = CurrentTargetCoin();
  context_.wallet.AddCoins(coins);
  context_.preferences.SetInt(kCoinKey, 0);
  context_.preferences.SetInt(kStateKey, std::min(CurrentStatePiggyBank() + 1, kLastTier));
  // Listeners get the paid amount as an argument because the bank already stands empty at its next
  // tier by now.
  bought.Emit(coins);
  changed.Emit();
}

}  // namespace events
