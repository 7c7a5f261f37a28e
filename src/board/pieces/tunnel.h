#pragma once

#include <deque>

#include "board/pieces/group_human.h"
#include "engine/graphics/text.h"

namespace board {

/// A 2x2 block that sends its groups out, one after the other, onto the block before its mouth.
class Tunnel final : public engine::Component {
 public:
  Tunnel(engine::Node& node, const Grid& grid, const level::TunnelJson& record);

  /// The groups that it still holds, that in its mouth included.
  int Count() const;
  /// The next group to come out, or null.
  const GroupHuman* Waiting() const { return currentGroupHumanInTunnel_; }

  /// Fills the mouth, and releases that group if the exit is free. Returns the group released,
  /// which is on its cells but in no list yet; or null.
  GroupHuman* CheckMoveGroupHumanTunnel(Grid& grid);
  /// Shows the next colour in the mouth, unless a group already waits there.
  void GenerateGroupManForTunnel(const Grid& grid);

 private:
  void LockExit(Grid& grid, bool isLocked) const;
  void UpdateTextCount();

  GridPoint anchor_;
  int direction_;
  GridPoint exit_;
  std::deque<int> listColorIdGroupMan_;
  GroupHuman* currentGroupHumanInTunnel_ = nullptr;
  engine::Node& arrow_;
  engine::Text& textCountLeft_;
  engine::Task punch_;
};

}  // namespace board
