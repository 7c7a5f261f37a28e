/*
 * Places four characters and their optional ice, claims and releases the cells beneath them, and
 * reveals a hidden group when a neighbour leaves. Drawing and claiming are separate steps, and the
 * neighbours are read from the cells, so the groups must have claimed theirs before a hidden one
 * looks around.
 */
#include "board/pieces/group_human.h"

#include <algorithm>

#include "board/pieces/draw_order.h"
#include "board/pieces/human.h"
#include "board/pieces/ice.h"

namespace board {

GroupHuman::GroupHuman(engine::Node& node, const Grid& grid, const level::GroupHumanJson& record)
    : Component(node),
      ColorIdGroup(record.ColorIdGroup),
      anchor{record.indexX, record.indexY},
      isHidden_(record.typeGroupHuman == level::TypeGroupHuman::HumanSecret) {
  for (std::size_t k = 0; k < humans.size(); ++k) {
    humans[k] = &node.Spawn<Human>(ColorIdGroup, isHidden_);
    humans[k]->StandOn(grid, anchor + level::boxObject2x2[k]);
  }
  if (record.CountIce > 0) {
    // The odd order puts the ice over its own group and behind the row in front: at anchor row 4
    // it is -7, between -8 and row 3's -6.
    ice = &node.Spawn<Ice>(Ice::Shape::Group, record.CountIce);
    ice->GetNode().At(grid.CenterOf(anchor, 2) + Human::kLift).order =
        draw_order::OfRow(anchor.y) + 1;
  }
}

// The cells are neither checked nor asked for, so the whole block must lie on the grid.
// `FreeCells` finds them by `anchor` again, which must not change in between.
void GroupHuman::Occupy(Grid& grid) {
  for (const GridPoint offset : level::boxObject2x2) {
    Cell& cell = *grid.At(anchor + offset);
    cell.typeCell = TypeCell::CellHuman;
    cell.groupHumanOnCell = this;
  }
}

void GroupHuman::FreeCells(Grid& grid) const {
  for (const GridPoint offset : level::boxObject2x2) grid.At(anchor + offset)->Free();
}

int GroupHuman::CountIce() const { return ice ? ice->CountIce() : 0; }

void GroupHuman::CheckGroupHumanNeighborsSecret(const Grid& grid) {
  if (!isHidden_) return;
  for (const GridPoint direction : level::direction2spaces) {
    const Cell* cell = grid.At(anchor + direction);
    if (cell && cell->groupHumanOnCell) neighborsSecret_.push_back(cell->groupHumanOnCell);
  }
}

// One departing neighbour is enough. A group that noted none stays hidden here, since `none_of` is
// true for an empty list.
void GroupHuman::CheckCanUnlockSecret(EffectPools& effects) {
  if (!isHidden_ || std::ranges::none_of(neighborsSecret_, &GroupHuman::isCanMove)) return;
  isHidden_ = false;
  for (Human* human : humans) human->SetSpriteHumanAfterUnlockSecret(effects);
}

}  // namespace board
