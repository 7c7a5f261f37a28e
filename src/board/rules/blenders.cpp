/*
 * Carries out the two boosters that take characters straight off the board: one empties the
 * surroundings of a hole, the other takes a chain of touching groups of one colour. Both refuse a
 * bad target before spending anything, then melt ice, free the cells, hand the characters to
 * `distribution_` by colour, and let tunnels, hidden groups and bombs respond. The first does its
 * bookkeeping at once while the animations catch up; the second spreads it over a coroutine.
 */
#include "board/rules/blenders.h"

#include <algorithm>

#include "board/effects/booster_effects.h"
#include "board/effects/effect_pools.h"
#include "board/host.h"
#include "board/level_data.h"
#include "board/pieces/hole_view.h"
#include "board/pieces/human.h"
#include "board/rules/distribution.h"
#include "board/rules/ending.h"
#include "board/rules/path_search.h"
#include "board/rules/sweeps.h"
#include "player/game_resource_data.h"

namespace board {
namespace {

using engine::Vec2;
using player::Booster;
using namespace player::CONSTANT;

constexpr float kMeltSeconds = TimeHumanJump + TimePerHumanToHoleExit;
constexpr float kClosedCountSeconds = 0.2f;
constexpr float kSuctionSeconds = 0.3f;

int HumansOfColor(const Groups& groups, int colorId) {
  const auto count = std::ranges::count(groups, colorId, &GroupHuman::ColorIdGroup);
  return static_cast<int>(count) * level::kHumansPerGroup;
}

/// Whole groups of the colour, until they cover what a cover or a layer still takes.
int HumansToCover(const Groups& groups, int colorId, int limit) {
  int humans = 0;
  for (const GroupHuman* group : groups) {
    // The limit is tested before a group is added, so the result can pass it by part of a group.
    // With four to a group and a limit of 6 the answer is 8; with a limit of 0 it is 0.
    if (humans >= limit) break;
    if (group->ColorIdGroup == colorId) humans += level::kHumansPerGroup;
  }
  return humans;
}

GridPoint NearestEdge(const Grid& grid, const Hole& hole, GridPoint from) {
  // Of edges equally near, the first in the table wins.
  return hole.anchor + *std::ranges::min_element(level::boxObjectEdge4x4, {}, [&](GridPoint edge) {
           return engine::Distance(grid.PositionOf(hole.anchor + edge), grid.PositionOf(from));
         });
}

}  // namespace

void Blenders::OnUsingBoosterGetHumanAroundHole(Hole& hole) {
  if (hole.LockHole || hole.isSpent) {
    setting_.outside.host.ShowNotice("Can't Select Blender");
    return;
  }
  sweeps_.CheckHoleLock(hole);
  // The groups are collected before any cell is freed, so those that become exposed when their
  // neighbours leave are not swept in.
  const Groups groups = GetGroupsAround(hole);
  // With nobody in reach the test stops before the wallet, and the booster is kept.
  if (groups.empty() || !setting_.outside.wallet.TryUseBooster(Booster::GetHumanAroundHole)) return;

  LevelData& level = setting_.level;
  setting_.routines.Start(PlayRainbowBlender(level.GridNode(), hole.view.GetNode().position));
  // The layer counts only characters of its own colour, and the cover only those of the hole's.
  // The whole catch is still delivered further down.
  hole.ForceMinusCountLayerHole(HumansToCover(groups, hole.UpColorId, hole.CountUpColor));
  sweeps_.StartMinusClosedHole(hole, HumansToCover(groups, hole.ColorIdHole, hole.ClosedHole),
                               kClosedCountSeconds);
  sweeps_.CheckMinusIce(CountHumans(groups), kMeltSeconds);
  Swallow(hole, groups);
  // Tunnels need the cells that `Swallow` has just freed. Hidden groups are looked at after them,
  // when any group sent out already stands on its cells.
  level.CheckListTunnel();
  sweeps_.CheckGroupHumanSecretCanUnlock();
  DeliverByColor(hole, groups);
  sweeps_.CheckBombInAllHole(/*isMinusBomb=*/false);
  // The check for the queue is put off until the blender's animation is over; the task also marks
  // this booster as working.
  working_ =
      setting_.routines.Delay(TimeAnimBooster2, [this] { ending_.CheckQueuePlaceCanGoHoleExit(); });
}

Groups Blenders::GetGroupsAround(const Hole& hole) const {
  Groups groups;
  for (const GridPoint offset : level::BoxAroundHoleSpace2) {
    // Offsets that fall outside the grid give no cell and are skipped.
    const Cell* cell = setting_.level.grid.At(hole.anchor + offset);
    GroupHuman* group = cell ? cell->groupHumanOnCell : nullptr;
    if (group && group->IsExposed()) groups.push_back(group);
  }
  return groups;
}

void Blenders::Swallow(Hole& hole, const Groups& groups) {
  Grid& grid = setting_.level.grid;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    groups[g]->isCanMove = true;
    // The cells are freed before the walks get anywhere, so the rules see an empty place while the
    // characters are still on their way.
    groups[g]->FreeCells(grid);
    for (Human* human : groups[g]->humans) {
      // The path is a single cell, the nearest one on the hole's edge, so each character crosses
      // straight to it and jumps. Only every other group is heard: of five groups, three make a
      // sound.
      setting_.routines.Start(human->MoveAlongPath({grid,
                                                    hole.view,
                                                    setting_.effects,
                                                    {NearestEdge(grid, hole, human->Index())},
                                                    /*isHaveSfx=*/g % 2 == 0}));
    }
  }
}

void Blenders::DeliverByColor(const Hole& hole, const Groups& groups) {
  std::vector<Delivery> deliveries;
  for (int colorId = 0; colorId < level::kColorCount; ++colorId) {
    // Groups of one colour are merged: two groups of colour 3 and one of colour 5 make two
    // deliveries, in order of colour id.
    const int amount = HumansOfColor(groups, colorId);
    if (amount == 0) continue;
    deliveries.push_back({colorId, amount});
    setting_.effects.SpawnFXSplashBlood(setting_.level.GridNode(), hole.view.Bowl(), colorId);
  }
  distribution_.CheckHoleExitWhenUsingBooster(std::move(deliveries));
}

void Blenders::OnUsingBoosterGetHumanSameColor(GroupHuman& group) {
  if (!group.IsExposed()) {
    setting_.outside.host.ShowNotice("Can't Select Vizez");
    return;
  }
  if (!setting_.outside.wallet.TryUseBooster(Booster::GetHumanSameColor)) return;
  working_ =
      setting_.routines.Start(StartActiveAnimBooster3FX(GetGroupHumanSameColorNeighbors(group)));
}

Groups Blenders::GetGroupHumanSameColorNeighbors(GroupHuman& start) const {
  Groups chain{&start};
  // The chain is both the result and the queue of a breadth-first search. The size is read anew
  // each time round, so groups added on the way have their own neighbours searched too.
  for (std::size_t next = 0; next < chain.size(); ++next) {
    for (const GridPoint direction : level::direction2spaces) {
      const Cell* cell = setting_.level.grid.At(chain[next]->anchor + direction);
      GroupHuman* group = cell ? cell->groupHumanOnCell : nullptr;
      // Neighbours lead back to the group that found them, so without the count of duplicates the
      // chain would fill with repeats. The size limit cuts a large patch to the groups found
      // first.
      if (group && group->ColorIdGroup == start.ColorIdGroup && group->IsExposed() &&
          std::ssize(chain) < kMaxGroupsPerMove && std::ranges::count(chain, group) == 0) {
        chain.push_back(group);
      }
    }
  }
  return chain;
}

engine::Routine Blenders::StartActiveAnimBooster3FX(Groups chain) {
  LevelData& level = setting_.level;
  engine::Scope& routines = setting_.routines;
  const int colorId = chain.front()->ColorIdGroup;
  const Vec2 target = level.grid.CenterOf(chain.front()->anchor, 2);
  routines.Start(PlayFlyingBlender(level.GridNode(), target, colorId, level.CupsNode()));
  for (GroupHuman* group : chain) {
    // The whole chain is reserved before the first wait, because its groups keep their cells until
    // the suction is over.
    group->isReserved = true;
    for (Human* human : group->humans) human->Cheer();
  }
  co_await engine::Seconds(kFlyingGrabSeconds);

  for (GroupHuman* group : chain) {
    group->isCanMove = true;
    for (Human* human : group->humans) {
      // Each character fades only after it has arrived. These routines are not awaited; the wait
      // of the same length below keeps this one in step.
      routines.Start(human->HumanMoveToPos(target, kSuctionSeconds).Then(human->FadeOutHuman()));
    }
  }
  sweeps_.CheckMinusIce(CountHumans(chain), kMeltSeconds);
  co_await engine::Seconds(kSuctionSeconds);

  for (const GroupHuman* group : chain) {
    group->FreeCells(level.grid);
    setting_.effects.SpawnFXSplashBlood(level.GridNode(), target, colorId);
  }
  // What remains of the animation after the two earlier waits. If it took 2 seconds with the grab
  // at 1, this would be 0.7, so `TimeAnimBooster3` has to cover both.
  co_await engine::Seconds(TimeAnimBooster3 - kFlyingGrabSeconds - kSuctionSeconds);

  // The chain has a single colour, so one delivery covers it. The animation is over by now, and
  // the queue check can follow without a delay.
  distribution_.CheckHoleExitWhenUsingBooster({{colorId, CountHumans(chain)}});
  ending_.CheckQueuePlaceCanGoHoleExit();
  level.CheckListTunnel();
  sweeps_.CheckGroupHumanSecretCanUnlock();
  sweeps_.CheckBombInAllHole(/*isMinusBomb=*/false);
}

}  // namespace board
