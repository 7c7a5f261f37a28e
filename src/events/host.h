#pragma once

#include <string_view>

namespace events {

/// The home screen, as the features' views see it.
class Host {
 public:
  virtual ~Host() = default;

  /// The play action: starts the current level, or offers lives to a player who has none.
  virtual void OnButtonPlay() = 0;
  /// Flying coins and a count-up, for coins that are already in the wallet.
  virtual void SetTextGoldWithEffectInHome(int rateGoldPerSecond) = 0;
  /// The reward popup, with coins that are already in the wallet.
  virtual void ShowPopupRewardCoin(int amountCoin) = 0;
  virtual void ShowPopupNoti(std::string_view content) = 0;
};

}  // namespace events
