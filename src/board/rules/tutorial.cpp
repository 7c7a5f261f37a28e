/*
 * Drives the pointing hand on the board and the one-time introductions of boosters. A target is
 * looked up first, either a hole by its index or three groups in a row, and kept in hole_ or
 * groups_, which the Allows checks compare by address. A value other than 0 in the preferences
 * marks a booster's introduction or hand as shown, so replaying its level does not bring it back.
 * DeActiveTutorialHand ends a lesson by clearing the hand and its target together.
 */
#include "board/rules/tutorial.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/host.h"
#include "board/hud/tutorial_hand.h"
#include "board/level_data.h"
#include "engine/device/preferences.h"
#include "player/game_resource_data.h"

namespace board {
namespace {

using engine::Rect;
using engine::Vec2;
using player::Booster;

// The files of the two blenders' levels are made to have these.
constexpr std::size_t kRainbowHole = 5;
// Positions in ListGroupHuman: 43, 44 and 45, so a level with fewer than 46 groups gets no hand
// here.
constexpr std::size_t kFirstFlyingGroup = 43;
constexpr std::size_t kFlyingGroupCount = 3;

}  // namespace

std::optional<Booster> BoosterIntroducedAt(int level) {
  for (const Booster booster : player::kBoosters) {
    if (player::InfoOf(booster).unlockLevel == level) return booster;
  }
  return std::nullopt;
}

void Tutorial::CheckEnableTutorialAndIntroduce() {
  const Dependencies& outside = setting_.outside;
  const int level = outside.wallet.Currentlevel();
  if (level == 1) PointAtHole(0, /*isLit=*/false);

  const std::optional<Booster> booster = BoosterIntroducedAt(level);
  if (!booster) return;
  // This key counts boosters from 0, the one in PointForBooster from 1: index 2 gives
  // "IntroduceBooster2" but "ActiveTutHandBooster3". Changing either would show the lesson again
  // to players who have already seen it.
  const std::string key = fmt::format("IntroduceBooster{}", player::IndexOf(*booster));
  if (outside.preferences.GetInt(key) != 0) return;
  outside.preferences.SetInt(key, 1);
  outside.host.ShowBoosterIntroduction(*booster);
}

void Tutorial::PointForBooster(Booster booster) {
  const Dependencies& outside = setting_.outside;
  const std::string key = fmt::format("ActiveTutHandBooster{}", player::IndexOf(booster) + 1);
  if (BoosterIntroducedAt(outside.wallet.Currentlevel()) != booster) return;
  if (outside.preferences.GetInt(key) != 0) return;
  const bool isShown = booster == Booster::GetHumanAroundHole
                           ? PointAtHole(kRainbowHole, /*isLit=*/true)
                           : PointAtGroups();
  // With no target the key stays unset, so arming the booster again on this level gets another
  // try.
  if (!isShown) return;
  outside.preferences.SetInt(key, 1);
  booster_ = booster;
}

bool Tutorial::PointAtHole(std::size_t index, bool isLit) {
  const LevelData& level = setting_.level;
  // An iced hole drops its taps, so the hand would never go.
  if (index >= level.ListHoles.size() || level.ListHoles[index]->CountIce() > 0) return false;
  hole_ = level.ListHoles[index];
  const Vec2 center = level.grid.CenterOf(hole_->anchor, 4);
  ShowHand(center, isLit ? std::optional(Rect::Around(center, kCellSize * 7)) : std::nullopt);
  return true;
}

bool Tutorial::PointAtGroups() {
  const LevelData& level = setting_.level;
  if (level.ListGroupHuman.size() < kFirstFlyingGroup + kFlyingGroupCount) return false;
  const auto first = level.ListGroupHuman.begin() + kFirstFlyingGroup;
  const Groups groups(first, first + kFlyingGroupCount);
  // A group that can move is already on its way off the grid, so one of them is enough to give up
  // the hand.
  if (std::ranges::any_of(groups, &GroupHuman::isCanMove)) return false;

  groups_ = groups;
  const Vec2 center = level.grid.CenterOf(groups[1]->anchor, 2);
  // Starts as a single point and grows to the smallest rectangle that holds all three blocks.
  Rect light{center, center};
  for (const GroupHuman* group : groups) {
    const Rect block = Rect::Around(level.grid.CenterOf(group->anchor, 2), kCellSize * 2.5f);
    light = {{std::min(light.min.x, block.min.x), std::min(light.min.y, block.min.y)},
             {std::max(light.max.x, block.max.x), std::max(light.max.y, block.max.y)}};
  }
  ShowHand(center, light);
  return true;
}

void Tutorial::ShowHand(Vec2 at, const std::optional<Rect>& light) {
  hand_ = &AddTutorialHand(setting_.level.GridNode(), at, light);
}

void Tutorial::DeActiveTutorialHand() {
  if (hand_) std::exchange(hand_, nullptr)->Destroy();
  hole_ = nullptr;
  groups_.clear();
  booster_.reset();
}

// With no hand every group passes. While the hand is on a hole, groups_ is empty and no group
// does.
bool Tutorial::Allows(const GroupHuman& group) const {
  return !hand_ || std::ranges::count(groups_, &group) > 0;
}

}  // namespace board
