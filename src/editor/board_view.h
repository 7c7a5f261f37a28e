#pragma once

#include <optional>
#include <vector>

#include "editor/create_level.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace board {
class LevelData;
}

namespace editor {

/// The edited level in the game's own art: its queue row and grid, drawn anew whenever the level
/// changes, and in place of the game's cup columns, which show only the cups that fit, a rack of
/// every cup: a row per column, the front cup on the left. It lays itself out in its node's
/// rectangle.
class BoardView final : public engine::Component {
 public:
  BoardView(engine::Node& node, const CreateLevel& tool);

  /// Draws the level again if it has changed since it was last drawn.
  void Refresh();

  /// The cell and the cup under a point of the canvas.
  PointerTarget TargetAt(engine::Vec2 canvasPoint) const;
  /// The middle of a cell or a cup on the canvas; nothing when it is not shown.
  std::optional<engine::Vec2> PointOfCell(GridPoint cell) const;
  std::optional<engine::Vec2> PointOfCup(CupPlace place) const;

 private:
  void Rebuild();
  void AddPendingLock(engine::Node& parent, const board::LevelData& shown);
  void AddCupRack(engine::Node& parent);

  const CreateLevel& tool_;
  int revision_ = -1;
  engine::Node* drawn_ = nullptr;
  board::LevelData* level_ = nullptr;
  /// Per column, its cups, the front one first.
  std::vector<std::vector<engine::Node*>> cups_;
  engine::Node& hint_;
};

}  // namespace editor
