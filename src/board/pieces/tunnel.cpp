/*
 * Feeds a queue of colours onto the board as 2x2 groups. The next group waits, small, in the
 * tunnel's mouth and takes no cells; when the block at the exit is clear, it slides out, occupies
 * that block, and another fills the mouth. One check releases at most one group, so it has to be
 * repeated as cells come free.
 */
#include "board/pieces/tunnel.h"

#include "board/pieces/draw_order.h"
#include "board/pieces/human.h"
#include "engine/core/log.h"
#include "engine/flow/tween.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Vec2;

constexpr float kSlideSeconds = 0.2f;
// The waiting group huddles in the mouth.
constexpr float kWaitingScale = 0.5f;
constexpr float kWaitingSpread = 0.46f;

struct TunnelLook {
  std::string_view picture;
  Vec2 mouth;
  Vec2 count;
  Vec2 arrow;
  float arrowDegrees;
};

/// By `level::Direction`.
constexpr std::array<TunnelLook, 4> kLooks{{
    {"board/tunnel_up", {0, 20}, {0, -24}, {0, 64}, 90},
    {"board/tunnel_down", {0, -18}, {0, 28}, {0, -62}, -90},
    {"board/tunnel_left", {-20, 3}, {31, 3}, {-68, 3}, 180},
    {"board/tunnel_right", {20, 3}, {-31, 3}, {68, 3}, 0},
}};

}  // namespace

// `exit_` is worked out from `anchor_` and `direction_`, so both must stay declared above it. The
// direction also indexes `kLooks`, which has four entries, so it has to be 0 to 3.
Tunnel::Tunnel(engine::Node& node, const Grid& grid, const level::TunnelJson& record)
    : Component(node),
      anchor_{record.indexX, record.indexY},
      direction_(record.DirectTunnel),
      exit_(anchor_ + level::direction2spaces.at(direction_)),
      listColorIdGroupMan_(record.listColorIdGroupMan.begin(), record.listColorIdGroupMan.end()),
      arrow_(ui::AddImage(node, "board/tunnel_arrow", kLooks[direction_].arrow).GetNode()),
      textCountLeft_(
          ui::AddText(node, "", ui::NumberStyle(46), kLooks[direction_].count, {46, 60})) {
  node.At(grid.CenterOf(anchor_, 2)).Add<engine::Image>(kLooks[direction_].picture);
  node.order = draw_order::OfRow(anchor_.y);
  arrow_.Rotate(kLooks[direction_].arrowDegrees).order = draw_order::kMarker;
  textCountLeft_.GetNode().order = draw_order::kLabel;
  UpdateTextCount();
}

int Tunnel::Count() const {
  return static_cast<int>(listColorIdGroupMan_.size()) + (currentGroupHumanInTunnel_ ? 1 : 0);
}

GroupHuman* Tunnel::CheckMoveGroupHumanTunnel(Grid& grid) {
  const Cell* exit = grid.At(exit_);
  if (!exit) return nullptr;
  engine::Log("Cell_{}-{} {}", exit_.x, exit_.y, static_cast<int>(exit->typeCell));
  // The mouth is filled even while characters stand at the exit, so the next colour shows before
  // it can come out.
  if (exit->IsFree() || exit->typeCell == TypeCell::CellHuman) GenerateGroupManForTunnel(grid);
  // The whole block: a vanishing hole frees its cells one by one, and a crate may cover a part.
  if (!currentGroupHumanInTunnel_ || !grid.TryPlaceObstacle(exit_, level::boxObject2x2)) {
    return nullptr;
  }

  // The mouth is emptied first, because `GenerateGroupManForTunnel` returns at once while a group
  // waits there.
  GroupHuman& group = *std::exchange(currentGroupHumanInTunnel_, nullptr);
  group.anchor = exit_;
  group.Occupy(grid);
  for (std::size_t k = 0; k < group.humans.size(); ++k) {
    // Character k goes to offset k of the block, so a group can have no more characters than the
    // block has cells.
    group.humans[k]->StandOn(grid, exit_ + level::boxObject2x2[k], kSlideSeconds);
  }
  GenerateGroupManForTunnel(grid);
  // The lock lasts as long as groups remain. Releasing one of two leaves a count of 1 and a locked
  // exit; releasing the last leaves 0 and unlocks it.
  LockExit(grid, Count() > 0);
  UpdateTextCount();
  Restart(punch_, engine::Punch(GetNode(), 0.12f, 0.3f));
  return &group;
}

void Tunnel::GenerateGroupManForTunnel(const Grid& grid) {
  if (currentGroupHumanInTunnel_ || listColorIdGroupMan_.empty()) return;
  if (!grid.TryPlaceObjectToCell(anchor_, level::boxObject2x2)) return;

  const level::GroupHumanJson record{
      .ColorIdGroup = listColorIdGroupMan_.front(), .indexX = anchor_.x, .indexY = anchor_.y};
  listColorIdGroupMan_.pop_front();
  // The group is spawned beside the tunnel and not under it, so its positions share the tunnel's
  // space and the punch does not scale it.
  currentGroupHumanInTunnel_ = &GetNode().Parent()->Spawn<GroupHuman>(grid, record);

  const Vec2 center = GetNode().position;
  for (const Human* human : currentGroupHumanInTunnel_->humans) {
    engine::Node& node = human->GetNode();
    // Taking off the lift and the centre leaves the cell's offset from the middle of the block. An
    // offset of (40, -40) shrinks to (18.4, -18.4) around the mouth.
    const Vec2 offset = node.position - Human::kLift - center;
    node.At(center + kLooks[direction_].mouth + offset * kWaitingSpread).Scale(kWaitingScale);
    node.order = draw_order::OfRow(anchor_.y) + 1;
  }
}

void Tunnel::LockExit(Grid& grid, bool isLocked) const {
  for (const GridPoint offset : level::boxObject2x2) {
    // The cells are used without a null check: this runs only after `TryPlaceObstacle` has
    // accepted the same block.
    grid.At(exit_ + offset)->isCellLockedTunnel = isLocked;
  }
}

void Tunnel::UpdateTextCount() {
  textCountLeft_.SetNumber(Count());
  arrow_.SetActive(Count() > 0);
}

}  // namespace board
