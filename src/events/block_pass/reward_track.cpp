/*
 * Holds the season's whole reward table as compile-time data and looks up one entry by track and
 * row. Small helper functions build the entries, so that each line of the table reads as a free
 * and a golden reward.
 */
#include "events/block_pass/reward_track.h"

namespace events {
namespace {

using Item = DataRewardItemBlockPass;

constexpr Item Coins(int coins) { return {{.coins = coins}}; }
// This and the next two helpers fix the order of the booster counts: add queue, around hole, same
// color. The chests below spell the counts out in that order, so {100, {0, 1, 0}} is 100 coins and
// one `AroundHole`.
constexpr Item AddQueue(int count) { return {{.boosters = {count, 0, 0}}}; }
constexpr Item AroundHole(int count) { return {{.boosters = {0, count, 0}}}; }
constexpr Item SameColor(int count) { return {{.boosters = {0, 0, count}}}; }
constexpr Item Minutes(int minutes) { return {{.freePlayMinutes = minutes}}; }
// Only chests set `itemBox`; the other helpers leave it false.
constexpr Item Chest(player::Reward contents) { return {contents, true}; }

struct Tier {
  Item free;
  Item golden;
};

// A whole season takes 435 points, some 300 wins, which pay 12,000 coins by themselves. At the
// shop's booster prices the free track adds about as much again, and the golden one four times
// that.
constexpr std::array<Tier, kPassTiers> kTiers{{
    {Coins(50), Coins(500)},
    {AddQueue(1), AroundHole(2)},
    {Minutes(15), Minutes(60)},
    {Coins(60), SameColor(2)},
    {Chest({100, {0, 1, 0}}), Chest({600, {1, 1, 1}})},
    {Minutes(15), AddQueue(2)},
    {Coins(80), Coins(600)},
    {SameColor(1), Minutes(60)},
    {Coins(80), AroundHole(2)},
    {Chest({150, {1, 0, 0}, 15}), Chest({800, {2, 1, 1}, 30})},
    {Coins(100), SameColor(2)},
    {AroundHole(1), Coins(700)},
    {Minutes(30), AddQueue(3)},
    {Coins(100), Minutes(90)},
    {Chest({200, {1, 0, 1}}), Chest({1000, {2, 2, 2}, 60})},
    {Coins(120), AroundHole(3)},
    {AddQueue(1), Coins(800)},
    {Minutes(30), SameColor(3)},
    {Coins(150), Minutes(120)},
    {Chest({300, {0, 1, 1}, 30}), Chest({1200, {3, 2, 2}, 60})},
    {Coins(150), AddQueue(3)},
    {SameColor(1), Coins(1000)},
    {Minutes(45), AroundHole(3)},
    {Coins(200), Minutes(120)},
    {Chest({400, {1, 1, 1}}), Chest({1500, {3, 3, 3}, 90})},
    {AroundHole(2), SameColor(4)},
    {Coins(250), Coins(1500)},
    {Minutes(60), Minutes(180)},
    {Chest({900, {2, 2, 2}, 60}), Chest({3000, {5, 5, 5}, 180})},
}};

}  // namespace

// `row` counts from 0: row 4 is tier 5, whose free reward is the chest with 100 coins. A row
// outside 0 to 28 makes `at` throw. The reference points into the constant table, so it stays
// valid.
const DataRewardItemBlockPass& PassReward(PassTrack track, int row) {
  const Tier& tier = kTiers.at(row);
  return track == PassTrack::Free ? tier.free : tier.golden;
}

}  // namespace events
