#pragma once

#include <span>
#include <string>
#include <vector>

#include "player/reward.h"
#include "ui/theme/theme.h"

namespace ui {

inline constexpr std::string_view kCoinPicture = "icon/coin";
inline constexpr std::string_view kFreePlayPicture = "icon/heart_infinite";

std::string_view BoosterPicture(player::Booster booster);
/// One of the six heaps of coins, from 0 for the smallest.
std::string CoinHeapPicture(int sizeIndex);
/// 30m, 1h, 1.5h, 2h.
std::string FreePlayText(int minutes);

/// One thing that the player gets, as it is shown.
struct RewardItem {
  std::string picture;
  std::string amount;

  bool operator==(const RewardItem&) const = default;
};

/// How the amounts of a reward read: the shop's x2 and 1.5h, or the events' X2 and 90M, whose
/// heap of coins grows with their number.
enum class AmountForm { Shop, Event };

/// What a reward holds: its coins, its boosters in their order, its unlimited play.
std::vector<RewardItem> ItemsOf(const player::Reward& reward, AmountForm form = AmountForm::Shop);

/// Pictures side by side, each with its amount across its foot. They shrink together to fit the
/// row.
class RewardRow final : public engine::Component {
 public:
  /// `hasWells` sets each item into a sunken slot, which suits cream paper.
  RewardRow(engine::Node& node, engine::Vec2 at, engine::Vec2 size, bool hasWells = false);

  void Show(std::span<const RewardItem> items);
  void Show(const player::Reward& reward) { Show(ItemsOf(reward)); }

 private:
  bool hasWells_;
};

}  // namespace ui
