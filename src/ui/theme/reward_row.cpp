/*
 * Turns a reward into picture-and-amount pairs and lays such pairs out as one centred line of
 * square slots. ItemsOf decides what is worth showing and how its amounts read, while
 * RewardRow::Show only places what it is given, so lists from elsewhere can be shown too. Each
 * Show builds the row's children afresh.
 */
#include "ui/theme/reward_row.h"

#include <algorithm>

#include <fmt/core.h>

namespace ui {
namespace {

constexpr int kCoinHeaps = 6;
constexpr int kMinutesPerHour = 60;
// From one item's centre to the next, in item widths.
constexpr float kPitch = 1.08f;
// Where the events' heap of coins grows.
constexpr int kSmallCoins = 200;
// From this many on, the event heap is the third picture.
constexpr int kManyCoins = 800;

}  // namespace

std::string_view BoosterPicture(player::Booster booster) {
  constexpr std::array<std::string_view, player::kBoosters.size()> kPictures{
      "icon/booster_queue", "icon/booster_rainbow", "icon/booster_flying"};
  // kPictures must keep the order of player::IndexOf.
  return kPictures[player::IndexOf(booster)];
}

// The index counts from 0 and the pictures from 1, so 0 gives reward/coins_1; 9 is clamped to
// reward/coins_6.
std::string CoinHeapPicture(int sizeIndex) {
  return fmt::format("reward/coins_{}", std::clamp(sizeIndex + 1, 1, kCoinHeaps));
}

std::string FreePlayText(int minutes) {
  // Only whole and half hours from one hour up read as hours: 90 gives 1.5h, but 45 stays 45m and
  // 100 stays 100m.
  if (minutes < kMinutesPerHour || minutes % (kMinutesPerHour / 2) != 0) {
    return fmt::format("{}m", minutes);
  }
  return fmt::format("{:g}h", static_cast<double>(minutes) / kMinutesPerHour);
}

std::vector<RewardItem> ItemsOf(const player::Reward& reward, AmountForm form) {
  const bool isEvent = form == AmountForm::Event;
  std::vector<RewardItem> items;
  if (reward.coins > 0) {
    const int heap = !isEvent                     ? 0
                     : reward.coins < kSmallCoins ? 0
                     : reward.coins < kManyCoins  ? 1
                                                  : 2;
    items.push_back({CoinHeapPicture(heap), std::to_string(reward.coins)});
  }
  for (const player::Booster booster : player::kBoosters) {
    const int count = reward.CountOf(booster);
    if (count > 0) {
      items.push_back(
          {std::string(BoosterPicture(booster)), fmt::format("{}{}", isEvent ? 'X' : 'x', count)});
    }
  }
  if (reward.freePlayMinutes > 0) {
    items.push_back({std::string(kFreePlayPicture), isEvent
                                                        ? fmt::format("{}M", reward.freePlayMinutes)
                                                        : FreePlayText(reward.freePlayMinutes)});
  }
  return items;
}

RewardRow::RewardRow(engine::Node& node, engine::Vec2 at, engine::Vec2 size, bool hasWells)
    : Component(node.At(at).Size(size)), hasWells_(hasWells) {}

void RewardRow::Show(std::span<const RewardItem> items) {
  engine::Node& row = GetNode();
  // Clearing comes before the check for an empty list, so showing nothing empties the row.
  row.DestroyChildren();
  if (items.empty()) return;

  const auto count = static_cast<float>(items.size());
  // The height sets the side unless the width is too small: four items in 600 by 200 get 600 /
  // 4.32, about 139.
  const float side = std::min(row.size.y, row.size.x / (count * kPitch));
  // Centres lie evenly about 0: three items of side 100 stand at -108, 0 and 108.
  float x = -(count - 1) / 2 * side * kPitch;
  for (const RewardItem& item : items) {
    engine::Node& slot = row.AddChild().At(x, 0).Size(side, side);
    if (hasWells_) slot.Add<engine::Image>("theme/well");
    const float lift = item.amount.empty() ? 0 : side * 0.08f;
    AddIcon(slot, item.picture, {0, lift}, side * (hasWells_ ? 0.72f : 0.84f));
    AddText(slot, item.amount, NumberStyle(side * 0.3f), {0, -side * 0.31f}, {side, 0});
    x += side * kPitch;
  }
}

}  // namespace ui
