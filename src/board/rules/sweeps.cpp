/*
 * Carries the effects of a move over to the rest of the board. Closed counts, layers and ice run
 * down in routines, one step per arrival, so countdowns of several moves may overlap on one hole.
 * Bombs are counted within the call and can end the level through Ending. A closed hole that
 * reaches zero leaves the board, and its cells become free to walk on.
 */
#include "board/rules/sweeps.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/host.h"
#include "board/level_data.h"
#include "board/pieces/bomb_view.h"
#include "board/pieces/draw_order.h"
#include "board/pieces/hole_view.h"
#include "board/pieces/ice.h"
#include "board/pieces/tunnel.h"
#include "board/rules/ending.h"
#include "engine/flow/tween.h"
#include "ui/sound_controller.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Node;
using engine::Routine;
using engine::Seconds;

constexpr float kSecondsPerFreedCell = 0.03f;
constexpr float kPauseBeforeFreedCells = 0.2f;

/// The first and the last character of a move arrive `time` apart.
float StepSeconds(int amount, float time) { return time / static_cast<float>(amount - 1); }

Routine MinusLayerHole(Hole& hole, int amount, float time) {
  // Checks the layer again at each step, so arrivals beyond its count change nothing. Five
  // arrivals spread over 2 s make steps of 0.5 s.
  for (int step = 0; step < amount && hole.IsLayered(); ++step) {
    co_await Seconds(StepSeconds(amount, time));
    hole.ForceMinusCountLayerHole(1);
  }
}

Routine FreeCell(Cell& cell, Node& tile) {
  co_await engine::MoveTo(tile, tile.position + engine::Vec2{0, 20}, kSecondsPerFreedCell);
  co_await engine::MoveTo(tile, tile.position - engine::Vec2{0, 20}, kSecondsPerFreedCell);
  // Freed before the tile shrinks, so the cell can be used while the tile is still fading.
  cell.Free();
  co_await engine::ScaleTo(tile, 0, 0.15f);
  tile.Destroy();
}

}  // namespace

void Sweeps::CheckHoleLock(Hole& keyed) {
  // Taking the key out of the hole means that only its first move delivers it.
  const int key = std::exchange(keyed.KeyHole, level::kNoKey);
  if (key == level::kNoKey) return;
  HoleView* opened = nullptr;
  for (Hole* hole : setting_.level.ListHoles) {
    // Compares the stored index and not the position, which shifts when Vanish takes a hole out of
    // the list. If no lock matches, `opened` stays null and the key is still sent off.
    if (!hole->LockHole || hole->IndexInListHole != key) continue;
    hole->LockHole = false;
    opened = &hole->view;
  }
  setting_.routines.Start(keyed.view.DeliverKey(opened, setting_.effects));
}

void Sweeps::StartMinusClosedHole(Hole& hole, int amount, float time) {
  if (hole.ClosedHole == 0 || amount == 0) return;
  hole.IsHoleClosedWorking = true;
  setting_.routines.Start(MinusClosedHole(hole, amount, time));
}

Routine Sweeps::MinusClosedHole(Hole& hole, int amount, float time) {
  for (int step = 0; step < amount; ++step) {
    co_await Seconds(StepSeconds(amount, time));
    // The countdown of another move may have got there first.
    if (hole.isSpent) co_return;
    hole.view.UpdateTextBlockedHole(--hole.ClosedHole);
    if (hole.ClosedHole == 0) {
      // Set before the next wait, so that an overlapping countdown stops there. With 2 left and
      // two moves counting, one makes it 1, the other 0, and the first then quits instead of going
      // below zero.
      hole.isSpent = true;
      co_await Seconds(StepSeconds(amount, time));
      co_await Vanish(hole);
      co_return;
    }
    hole.IsHoleClosedWorking = false;
  }
}

Routine Sweeps::Vanish(Hole& hole) {
  LevelData& level = setting_.level;
  std::vector<Node*> tiles;
  for (const GridPoint offset : level::boxObject4x4) {
    const engine::Vec2 at = level.grid.PositionOf(hole.anchor + offset);
    // The tiles are laid before the hole hops away, so they are in place under it. Tile i lies on
    // offset i, which the loop below relies on.
    tiles.push_back(&ui::AddImage(level.GridNode(), "board/hole_tile", at).GetNode());
    tiles.back()->order = draw_order::kFloor + 1;
  }
  co_await hole.view.HopAway();
  co_await Seconds(kPauseBeforeFreedCells);

  for (std::size_t i = 0; i < tiles.size(); ++i) {
    Cell& cell = *level.grid.At(hole.anchor + level::boxObject4x4[i]);
    // Not awaited, so the cells pop up in a wave, each starting 0.03 s after the one before.
    setting_.routines.Start(FreeCell(cell, *tiles[i]));
    co_await Seconds(kSecondsPerFreedCell);
  }
  std::erase(level.ListHoles, &hole);
  // The hole leaves both collections, since AddHoleClicked compares their sizes.
  holesClicked_.erase(&hole);
  hole.view.GetNode().SetActive(false);
}

void Sweeps::StartMinusLayerHole(Hole& hole, int amount, float time) {
  setting_.routines.Start(MinusLayerHole(hole, amount, time));
}

void Sweeps::CheckMinusIce(int amount, float time) {
  const auto melt = [&](Ice* ice) {
    if (ice && ice->CountIce() > 0) setting_.routines.Start(ice->MinusIce(amount, time));
  };
  for (const GroupHuman* group : setting_.level.ListGroupHuman) melt(group->ice);
  for (const Hole* hole : setting_.level.ListHoles) melt(hole->view.GetIce());
}

void Sweeps::CheckBombInAllHole(bool isMinusBomb) {
  // Asked once, so that bombs which come due together go off together.
  const bool mayExplode = !ending_.IsOver();
  for (Hole* hole : setting_.level.ListHoles) CheckBomb(*hole, isMinusBomb, mayExplode);
}

void Sweeps::CheckBomb(Hole& hole, bool isMinusBomb, bool mayExplode) {
  if (hole.CountdownBomb == kNoBomb) return;
  BombView& bomb = *hole.view.GetBomb();
  // With isMinusBomb false the call only looks again whether a bomb is due or has lost its colour.
  if (isMinusBomb && hole.CountdownBomb > 0) bomb.Tick(--hole.CountdownBomb);

  // Comes before the test for zero, so a bomb that runs out as its colour does is defused. One
  // that reaches zero when the level is already over stays at zero and goes off at a later check,
  // after a revive.
  if (!IsColorWaiting(hole)) {
    hole.CountdownBomb = kNoBomb;
    bomb.Defuse();
  } else if (hole.CountdownBomb == 0 && mayExplode) {
    Explode(hole);
  }
}

// The colours behind a tunnel's mouth do not count: the player cannot see them.
bool Sweeps::IsColorWaiting(const Hole& hole) const {
  return !hole.ListGroupHumanSameColor.empty() ||
         std::ranges::any_of(setting_.level.ListTunnels, [&hole](const Tunnel* tunnel) {
           // Only the group next in line at each tunnel is looked at, and there may be none.
           return tunnel->Waiting() && tunnel->Waiting()->ColorIdGroup == hole.ColorIdHole;
         });
}

void Sweeps::Explode(Hole& hole) {
  // Cleared first, so the same bomb cannot go off again after a revive.
  hole.CountdownBomb = kNoBomb;
  hole.view.GetBomb()->GetNode().SetActive(false);
  // When several bombs go off together, the first sets the loss and the others only add their
  // blast.
  ending_.ActiveLoseBombExplode();
  setting_.effects.SpawnFxBombExploded(hole.view.GetNode());
  setting_.effects.sound.PlaySingle(ui::AudioClipPreset::sfx_bombExploded);
  setting_.routines.Start(engine::Shake(*setting_.level.GridNode().Parent(), 1.6f, 0.45f));
}

void Sweeps::CheckGroupHumanSecretCanUnlock() {
  for (GroupHuman* group : setting_.level.ListGroupHuman) {
    group->CheckCanUnlockSecret(setting_.effects);
  }
}

void Sweeps::AddHoleClicked(const Hole& hole) {
  // A set, so tapping one blocked hole repeatedly counts once. With three holes the notice needs
  // all three tapped in vain since the last move.
  holesClicked_.insert(&hole);
  if (holesClicked_.size() == setting_.level.ListHoles.size()) {
    setting_.outside.host.ShowNotice("OUT OF WAY");
  }
}

}  // namespace board
