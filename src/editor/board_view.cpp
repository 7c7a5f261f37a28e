/*
 * Draws the edited level and translates between canvas points and its cells and cups. Refresh
 * compares the tool's revision with the last one drawn, and on a difference Rebuild throws the
 * whole drawing away and makes a new one, so nothing is patched in place. The level, the rack and
 * its labels all hang under drawn_ and go with it. TargetAt and the PointOf methods then read
 * level_ and cups_, which describe the current drawing.
 */
#include "editor/board_view.h"

#include <algorithm>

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
/// From a hole's middle to where the waiting lock shows, clear of the hole's own marks.
constexpr Vec2 kLockOffset{-78, 58};

// The rack of cups, in canvas units.
constexpr float kRackMargin = 10;
constexpr float kRackLabel = 34;
constexpr float kLargestCup = 96;
// A share of the pitch, not canvas units: at a pitch of 50 a cup is 50 * 0.92 = 46 wide.
constexpr float kCupGap = 0.08f;

engine::Rect CupRect(const Node& cup) { return cup.CanvasRect(); }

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
  // Has to become null along with drawn_. The lookups test level_ before they touch cups_, whose
  // nodes belong to the old drawing and are replaced only when a new rack is built.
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
  // The switch is shared by the whole program, so the earlier state is put back instead of simply
  // turning it on.
  engine::SetLogEnabled(isLogged);
  AddPendingLock(level_->GridNode(), *level_);
  AddCupRack(drawn);
}

void BoardView::AddCupRack(Node& parent) {
  cups_.clear();
  for (board::VerticalHoleExit* lane : level_->ListVerticalHoleExit) {
    lane->GetNode().SetActive(false);
  }
  const auto& columns = tool_.Level()->ListVerticalHoleExitJsons;
  if (columns.empty()) return;
  const engine::Rect area = level_->CupsNode().CanvasRect();
  // Starting at 1 keeps the division by `longest` defined when every column is empty.
  std::size_t longest = 1;
  for (const auto& column : columns) longest = std::max(longest, column.ListHoleExitJson.size());
  const float rowHeight = (area.Size().y - 2 * kRackMargin) / static_cast<float>(columns.size());
  const float width = area.Size().x - 2 * kRackMargin - kRackLabel;
  // The tightest of three limits. With an area of 1000 x 420, 4 columns and 20 cups in the
  // longest, a row is (420 - 20) / 4 = 100 high and the width left is 1000 - 20 - 34 = 946, or
  // 47.3 per cup, so the pitch is 47.3 rather than 96 or 100.
  const float pitch = std::min({kLargestCup, rowHeight, width / static_cast<float>(longest)});
  const float side = pitch * (1 - kCupGap);
  const float rowsWidth = kRackLabel + pitch * static_cast<float>(longest);
  // Centres the label and the longest row as one block. Shorter rows begin at the same left edge,
  // which keeps the front cups in line.
  const float left = area.Center().x - rowsWidth / 2;

  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Canvas y grows upwards, so subtracting from the top edge puts the first column in the top
    // row.
    const float y = area.max.y - kRackMargin - rowHeight * (static_cast<float>(c) + 0.5f);
    Node& lane = parent.AddChild();
    const Vec2 laneMiddle{left + kRackLabel + pitch * static_cast<float>(longest) / 2, y};
    lane.At(lane.PositionFor(laneMiddle)).Size(pitch * static_cast<float>(longest), pitch);
    lane.Add<engine::Image>("theme/round", ui::kNight.WithAlpha(0.14f));
    engine::Text& label =
        ui::AddText(parent, std::to_string(c + 1), ui::NumberStyle(std::min(pitch, 40.0f)));
    label.GetNode().At(label.GetNode().PositionFor({left + kRackLabel / 2, y}));
    label.GetNode().Size(kRackLabel, pitch);

    std::vector<Node*>& shown = cups_.emplace_back();
    const auto& cups = columns[c].ListHoleExitJson;
    for (std::size_t k = 0; k < cups.size(); ++k) {
      const Vec2 middle{left + kRackLabel + pitch * (static_cast<float>(k) + 0.5f), y};
      Node& cup = parent.AddChild();
      cup.At(cup.PositionFor(middle)).Size(side, side);
      const int color = cups[k].ColorIdHoleExit;
      ui::AddImage(cup, ui::Fruited("board/cup", color)).GetNode().Fill();
      ui::AddImage(cup, ui::Fruited("board/cup_rim", color)).GetNode().Fill();
      // Pushed in the order of the level's list, so cups_[c][k] is the cup that CupPlace{c, k}
      // names. Skipping a cup here would make the lookups answer for the wrong one.
      shown.push_back(&cup);
    }
  }
}

void BoardView::AddPendingLock(Node& parent, const board::LevelData& shown) {
  const std::optional<int> pending = tool_.PendingLock();
  if (!pending) return;
  // The index refers to the tool's own list of holes, so a pending lock must not outlive its hole.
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
  // The cell and the cup are looked up independently. Cups are narrower than their pitch and so do
  // not overlap, which means that at most one matches.
  for (int column = 0; column < std::ssize(cups_); ++column) {
    for (int depth = 0; depth < std::ssize(cups_[column]); ++depth) {
      if (CupRect(*cups_[column][depth]).Contains(canvasPoint)) {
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
  // The column has to be checked before it is used to reach that column's cups, whose number
  // differs from row to row.
  if (!level_ || place.column < 0 || place.column >= std::ssize(cups_)) return std::nullopt;
  const auto& cups = cups_[place.column];
  if (place.depth < 0 || place.depth >= std::ssize(cups)) return std::nullopt;
  return CupRect(*cups[place.depth]).Center();
}

}  // namespace editor
