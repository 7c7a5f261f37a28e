/*
 * Keeps the level, coins, booster counts and purchase value directly in the preferences store,
 * with no cached copy. Coin changes from the Add and Try operations end in SetCoin, booster
 * changes in SetCountBooster; those two write the store first and emit their signal after it, so a
 * listener that reads the wallet back finds the new amount.
 */
#include "player/game_resource_data.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/device/preferences.h"

namespace player {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kStartingBoosters = 2;
/// What a gain is measured from while no balance has ever been stored.
constexpr int kUnsetBalanceForBonusCase = 100;

// A negative amount held counts as 0, and so does a negative result: -3 held plus 5 gives 5, and 2
// held plus -7 gives 0.
int Sum(int held, int amount) {
  return std::max(0, engine::SaturatingAdd(std::max(0, held), amount));
}

}  // namespace

int GameResourceData::Currentlevel() const {
  return preferences_.GetInt(CONSTANT::CurrentLevel, kFirstLevel);
}

void GameResourceData::SetCurrentlevel(int level) {
  preferences_.SetInt(CONSTANT::CurrentLevel, level);
}

int GameResourceData::Coin() const { return preferences_.GetInt(CONSTANT::Coin); }

void GameResourceData::SetCoin(int value) {
  // The gain has to be measured before the write below replaces the old balance. With nothing
  // stored, setting 150 adds 50 to the case, and setting 80 adds nothing.
  if (bonusCase_ && bonusCase_->IsPassComplete()) {
    const int stored = preferences_.GetInt(CONSTANT::Coin, kUnsetBalanceForBonusCase);
    if (value > stored) bonusCase_->AddToBonusCase(engine::Saturate(std::int64_t{value} - stored));
  }
  preferences_.SetInt(CONSTANT::Coin, value);
  coinChanged.Emit(value);
}

void GameResourceData::AddCoins(int amount) { SetCoin(Sum(Coin(), amount)); }

bool GameResourceData::TrySpend(int price) {
  // A negative price would turn the subtraction into a gain, so it is refused along with one that
  // is too high.
  if (price < 0 || Coin() < price) return false;
  SetCoin(Coin() - price);
  return true;
}

int GameResourceData::CountBooster(Booster booster) const {
  return preferences_.GetInt(InfoOf(booster).countKey, kStartingBoosters);
}

void GameResourceData::SetCountBooster(Booster booster, int count) {
  preferences_.SetInt(InfoOf(booster).countKey, count);
  boosterChanged.Emit(booster);
}

void GameResourceData::AddBoosters(Booster booster, int amount) {
  SetCountBooster(booster, Sum(CountBooster(booster), amount));
}

bool GameResourceData::TryUseBooster(Booster booster) {
  if (CountBooster(booster) <= 0) return false;
  AddBoosters(booster, -1);
  return true;
}

float GameResourceData::UserValuePurchase() const {
  return preferences_.GetFloat(CONSTANT::UserValuePurchase);
}

void GameResourceData::SetUserValuePurchase(float value) {
  preferences_.SetFloat(CONSTANT::UserValuePurchase, value);
}

}  // namespace player
