#include "editor/board_view.h"

#include "board/exits/hole_exit.h"
#include "board/exits/vertical_hole_exit.h"
#include "board/level_data.h"
#include "engine/core/log.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kLockSide = 70;
/// A cup's node has no size of its own; its picture is about this square in the cup's units.
constexpr engine::Rect kCupArea{{-75, -75}, {75, 75}};

engine::Rect CupRect(const Node& cup) { return cup.ToCanvas().Bounds(kCupArea); }
/// From a hole's middle to where the waiting lock shows, clear of the hole's own marks.
constexpr Vec2 kLockOffset{-78, 58};

}  // namespace

BoardView::BoardView(Node& node, const CreateLevel& tool)
    : Component(node),
      tool_(tool),
      hint_(ui::AddText(node, "No board yet.\nPress C for a new grid,\nor D for a base level.",
                        ui::TitleStyle(54), {}, {560, 400})
                .GetNode()) {
  Refresh();
}

void BoardView::Refresh() {
  if (tool_.Revision() == revision_) return;
  revision_ = tool_.Revision();
  Rebuild();
}

void BoardView::Rebuild() {
  if (drawn_) drawn_->Destroy();
  drawn_ = nullptr;
  level_ = nullptr;
  hint_.SetActive(!tool_.HasBoard());
  if (!tool_.HasBoard()) return;

  Node& drawn = GetNode().AddChild().Fill();
  drawn.SendToBack();
  drawn_ = &drawn;
  // How the board scales itself is no report for the designer's log.
  const bool isLogged = engine::IsLogEnabled();
  engine::SetLogEnabled(false);
  level_ = &drawn.Add<board::LevelData>(*tool_.Level());
  engine::SetLogEnabled(isLogged);
  AddPendingLock(level_->GridNode(), *level_);
}

void BoardView::AddPendingLock(Node& parent, const board::LevelData& shown) {
  const std::optional<int> pending = tool_.PendingLock();
  if (!pending) return;
  const level::HoleJson& hole = tool_.Level()->listHoles[*pending];
  const Vec2 at = shown.grid.CenterOf({hole.indexX, hole.indexY}, 4) + kLockOffset;
  Node& lock =
      ui::AddIcon(parent, ui::Fruited("board/lock", hole.ColorIdHole), at, kLockSide).GetNode();
  lock.order = 1000;
  ui::Pulse(lock, 0.12f, 0.8f);
}

PointerTarget BoardView::TargetAt(Vec2 canvasPoint) const {
  PointerTarget target;
  if (!level_) return target;
  if (const board::Cell* cell = level_->CellAt(canvasPoint)) target.cell = cell->index;
  for (int column = 0; column < std::ssize(level_->ListVerticalHoleExit); ++column) {
    const auto& cups = level_->ListVerticalHoleExit[column]->HoleExits;
    for (int depth = 0; depth < std::ssize(cups); ++depth) {
      const Node& cup = cups[depth]->GetNode();
      if (cup.IsShown() && CupRect(cup).Contains(canvasPoint)) {
        target.cup = CupPlace{column, depth};
      }
    }
  }
  return target;
}

std::optional<Vec2> BoardView::PointOfCell(GridPoint cell) const {
  if (!level_ || !level_->grid.At(cell)) return std::nullopt;
  return level_->PointOf(cell);
}

std::optional<Vec2> BoardView::PointOfCup(CupPlace place) const {
  if (!level_ || place.column < 0 || place.column >= std::ssize(level_->ListVerticalHoleExit)) {
    return std::nullopt;
  }
  const auto& cups = level_->ListVerticalHoleExit[place.column]->HoleExits;
  if (place.depth < 0 || place.depth >= std::ssize(cups)) return std::nullopt;
  const Node& cup = cups[place.depth]->GetNode();
  if (!cup.IsShown()) return std::nullopt;
  return CupRect(cup).Center();
}

}  // namespace editor
