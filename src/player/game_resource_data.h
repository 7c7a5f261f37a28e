#pragma once

#include "engine/core/signal.h"
#include "player/booster.h"

namespace engine {
class Preferences;
}

namespace player {

/// The season pass as the wallet sees it: once it is complete, every coin gained fills its case.
class BonusCase {
 public:
  virtual ~BonusCase() = default;

  virtual bool IsPassComplete() const = 0;
  virtual void AddToBonusCase(int coins) = 0;
};

/// The player's wallet. The store is its only state.
///
/// The getters and setters pass any value unchecked; the `Add` and `Try` operations stop at the
/// largest integer and never leave a negative amount.
class GameResourceData {
 public:
  explicit GameResourceData(engine::Preferences& preferences) : preferences_(preferences) {}

  /// The case must outlive the wallet's use, or be taken back with null.
  void SetBonusCase(BonusCase* bonusCase) { bonusCase_ = bonusCase; }

  /// The level that is played next.
  int Currentlevel() const;
  void SetCurrentlevel(int level);

  int Coin() const;
  void SetCoin(int value);
  void AddCoins(int amount);
  /// False, with nothing taken, when the coins do not cover the price.
  [[nodiscard]] bool TrySpend(int price);

  int CountBooster(Booster booster) const;
  void SetCountBooster(Booster booster, int count);
  void AddBoosters(Booster booster, int amount);
  /// Takes one; false when there is none.
  [[nodiscard]] bool TryUseBooster(Booster booster);

  /// The value of all the player's purchases.
  float UserValuePurchase() const;
  void SetUserValuePurchase(float value);

  /// After each write, with the new balance.
  engine::Signal<int> coinChanged;
  engine::Signal<Booster> boosterChanged;

 private:
  engine::Preferences& preferences_;
  BonusCase* bonusCase_ = nullptr;
};

}  // namespace player
