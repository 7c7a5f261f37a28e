#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "board/pieces/hole.h"
#include "engine/scene/node.h"

namespace board {

class EffectPools;
class QueuePlace;
class Spill;
class Tunnel;
class VerticalHoleExit;

/// One level, drawn into its node's rectangle: the backdrop, the cup columns, the queue row and the
/// framed grid with all that stands on it. By itself it is a still picture; `Play` moves it.
class LevelData final : public engine::Component {
 public:
  /// Whether the tunnels release their first groups as they are placed, as they do for play.
  enum class Tunnels { Shut, Open };

  /// The record's sizes, colours and directions are in range; it need not have groups or cups.
  /// An object that does not fit is left out.
  LevelData(engine::Node& node, const level::LevelDataJson& record,
            Tunnels tunnels = Tunnels::Shut);

  /// The cell under a point of the canvas, or null.
  const Cell* CellAt(engine::Vec2 canvasPoint) const;
  /// The middle of a cell on the canvas.
  engine::Vec2 PointOf(GridPoint cell) const;
  /// The space of the grid's units; its children draw by `draw_order`.
  engine::Node& GridNode() const { return *gridNode_; }
  /// The wall that the cups stand against.
  const engine::Node& CupsNode() const { return *cupsNode_; }
  Spill& GetSpill() const { return *spill_; }
  int HoleCountOfFile() const { return holeCountOfFile_; }

  /// Refills every hole's candidates.
  void CheckGroupSameColorForHole();
  /// Each tunnel whose exit is free releases a group.
  void CheckListTunnel();

  bool IsUsedBoosterAddQueuePlace() const;
  /// Opens the fifth queue place, once.
  void UseBoosterAddQueuePlace();

  /// Runs the timed actions of the columns and the queue places.
  void Advance(float frameSeconds, EffectPools& effects);
  /// Also while all that is left waits for the board to be seen.
  bool IsSettled() const;

  /// Asks whether the player can see the board now; without it, always.
  void SetViewer(std::function<bool()> isBoardSeen) { isBoardSeen_ = std::move(isBoardSeen); }
  /// While not, the juice that is poured straight into cups waits, and its cups stay where they
  /// are.
  bool IsBoardSeen() const { return !isBoardSeen_ || isBoardSeen_(); }
  /// Whether such juice waits for the board to be seen.
  bool IsHeldFromView() const;
  /// Whether juice poured straight into a cup has yet to play, or to be read.
  bool IsShowingArrivals() const;

  /// 0, 1 or 2.
  const int Difficult;
  Grid grid;
  /// Every group that has stood on the grid, in the order in which it came there.
  Groups ListGroupHuman;
  /// Those still on the board, in file order.
  std::vector<Hole*> ListHoles;
  std::vector<Tunnel*> ListTunnels;
  std::vector<VerticalHoleExit*> ListVerticalHoleExit;
  std::vector<QueuePlace*> ListQueuePlace;

 private:
  friend class BoardBuilder;

  void AddGroup(GroupHuman& group);
  void CheckMoveGroupHumanTunnel(Tunnel& tunnel);
  QueuePlace& AddQueuePlace(float x);

  std::deque<Hole> holes_;
  int holeCountOfFile_;
  engine::Node* gridNode_ = nullptr;
  engine::Node* cupsNode_ = nullptr;
  engine::Node* queueRow_ = nullptr;
  Spill* spill_ = nullptr;
  std::function<bool()> isBoardSeen_;
};

}  // namespace board
