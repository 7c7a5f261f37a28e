/*
 * Turns a held mouse button into edits of the level record. The window calls PointerDown, then
 * PointerHeld once per frame with the cell and cup under the pointer, then PointerUp; the current
 * action decides what a frame does. Every step works out the cells anew from the record, edits one
 * of its lists by position, and calls Changed. Some actions repeat while the button stays down,
 * some are paced by IsStepDue, and others end the hold so that one press makes one edit.
 */
#include <algorithm>
#include <map>

#include "editor/create_level.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

// The tool's editing by mouse: what a held button does to the board under the pointer.
namespace editor {
namespace {

using level::boxObject2x2;
using level::boxObject4x4;

// Bounds the search for an unused colour, which could otherwise run forever once every colour is
// on the board.
constexpr int kColorDraws = 100;
constexpr int kTunnelTurns = 10;
constexpr int kDirections = 4;
// Ice on holes moves by this fixed amount, while ice on groups follows `numberIce` of the tool's
// values.
constexpr int kIcePerHoleStep = 4;
/// The count of a layer that has been taken away.
constexpr int kNoLayerCount = -1;
constexpr std::string_view kPickKeyPrompt = "Pick Hole Key";
constexpr std::string_view kPickLockPrompt = "Pick Hole Lock";

/// The anchor of the 2x2 block that holds a cell.
GridPoint AnchorOf(GridPoint cell) { return {cell.x & ~1, cell.y & ~1}; }

// Zero and negative countdowns both mean no bomb; new holes and removed bombs carry -1.
bool HasBomb(const level::HoleJson& hole) { return hole.CountDownBomb > 0; }

}  // namespace

// Restarting the clock at zero means that a press shorter than `timeActiveAction` gives no ice,
// unless a single frame lasts that long.
void CreateLevel::PointerDown(MouseButton button) {
  holds_[Index(button)] = {true, 0};
  if (button == MouseButton::Left && isResultListShown_ && levelData_) {
    engine::LogWarning("The cup layouts are shown: X hides them, and the mouse edits again");
  }
}

void CreateLevel::PointerUp(MouseButton button) { holds_[Index(button)].isHeld = false; }

// Paces the repeating actions, with at most one step per call. The remainder is carried over, so
// the rate does not depend on the frame length: with frames of 0.02 s the third reaches 0.06,
// makes a step and leaves 0.01. After a long frame of 0.2 s, 0.15 is left, and the following
// frames each make a step until it is used up.
bool CreateLevel::IsStepDue(Hold& hold, float frameSeconds) {
  hold.seconds += frameSeconds;
  if (hold.seconds < timeActiveAction) return false;
  hold.seconds -= timeActiveAction;
  return true;
}

// LeftStep and RightStep use `levelData_` without a check, so they rely on the test here. A hold
// that an action has ended counts as released until the next PointerDown.
bool CreateLevel::PointerHeld(MouseButton button, const PointerTarget& target, float frameSeconds) {
  if (!IsHeld(button) || !levelData_) return false;
  if (button == MouseButton::Left) return LeftStep(target, frameSeconds);
  if (target.cell) RightStep(*target.cell, frameSeconds);
  return false;
}

bool CreateLevel::LeftStep(const PointerTarget& target, float frameSeconds) {
  level::LevelDataJson& data = *levelData_;
  Hold& hold = holds_[0];
  const auto endHold = [&hold] { hold.isHeld = false; };

  // Returning true ends the frame's step, so a right button held at the same time does nothing in
  // this frame.
  if (isResultListShown_ || currentTypeAction_ == TypeAction::None) return true;
  if (currentTypeAction_ == TypeAction::PickColor && target.cup) {
    auto& columns = data.ListVerticalHoleExitJsons;
    const auto [column, depth] = *target.cup;
    if (column >= 0 && column < std::ssize(columns) && depth >= 0 &&
        depth < std::ssize(columns[column].ListHoleExitJson)) {
      auto& cup = columns[column].ListHoleExitJson[depth];
      if (cup.ColorIdHoleExit != currentColorId_) {
        cup.ColorIdHoleExit = currentColorId_;
        // Only a cup's colour changed, so the solution can stay; edits of the board itself call
        // Changed without this flag.
        Changed(/*keepsSolution=*/true);
      }
    }
  }
  if (!target.cell) return currentTypeAction_ == TypeAction::PickColor;

  // Everything is placed on even coordinates, so the block's anchor stands for all four of its
  // cells: a pointer at (5, 8) edits the block at (4, 8).
  const GridPoint anchor = AnchorOf(*target.cell);
  const CellMap map(data);
  const std::optional<CellInfo> info = map.At(anchor);
  if (!info) return false;
  const bool isGroup = info->typeCell == TypeCell::CellHuman;
  const bool isHole = info->typeCell == TypeCell::CellHole;
  const bool isTunnel = info->typeCell == TypeCell::CellTunnel;

  switch (currentTypeAction_) {
    case TypeAction::None:
    case TypeAction::DeleteCell:
      break;
    case TypeAction::AddGroup:
      // The hold goes on, so dragging paints groups. A block filled in one frame is refused in the
      // next, which keeps a resting pointer from stacking them.
      if (map.TryPlaceObjectToCell(anchor, boxObject2x2)) {
        data.ListGroupHuman.push_back(
            {.ColorIdGroup = currentColorId_,
             .indexInListGroupHuman = static_cast<int>(data.ListGroupHuman.size()),
             .indexX = anchor.x,
             .indexY = anchor.y});
        engine::Log("create done group human ");
        Changed();
      }
      break;
    case TypeAction::AddHole:
      if (map.TryPlaceObjectToCell(anchor, boxObject4x4)) AddHoleAt(anchor, DrawHoleColor());
      break;
    case TypeAction::PickColor:
      // Comparing first keeps a pointer resting on a hole or group from reporting a change in
      // every frame.
      if (isHole && data.listHoles[info->index].ColorIdHole != currentColorId_) {
        data.listHoles[info->index].ColorIdHole = currentColorId_;
        Changed();
      } else if (isGroup && data.ListGroupHuman[info->index].ColorIdGroup != currentColorId_) {
        data.ListGroupHuman[info->index].ColorIdGroup = currentColorId_;
        Changed();
      }
      break;
    case TypeAction::AddObstacle:
      if (map.TryPlaceObstacle(anchor, boxObject2x2)) {
        data.listObstacles.push_back({anchor.x, anchor.y});
        Changed();
      }
      break;
    case TypeAction::PickHumanSecret:
      if (isGroup) {
        auto& group = data.ListGroupHuman[info->index];
        if (group.typeGroupHuman == level::TypeGroupHuman::HumanSecret) return true;
        group.typeGroupHuman = level::TypeGroupHuman::HumanSecret;
        Changed();
      }
      break;
    case TypeAction::AddTunnel:
      ClickTunnel(anchor);
      // Ends the hold even when the click was refused; otherwise a held button would add another
      // group to the tunnel in each frame.
      endHold();
      break;
    case TypeAction::PickDirecTunnel:
      if (isTunnel) {
        TurnTunnel(info->index);
        endHold();
      }
      break;
    case TypeAction::PickIceHuman:
      // The clock is asked first, so time also runs while the pointer is off the groups; for ice
      // on holes it runs only over a hole.
      if (IsStepDue(hold, frameSeconds) && isGroup) {
        int& ice = data.ListGroupHuman[info->index].CountIce;
        // With the default values a bare group goes 0, 1, 5, 9. The step may be negative, hence
        // the floor at zero.
        ice = ice >= 1 ? ice + values.numberIce : values.FirstNumberIce;
        ice = std::max(ice, 0);
        Changed();
      }
      break;
    case TypeAction::PickHoleBlocked: {
      std::optional<int> hole = isHole ? std::optional(info->index) : std::nullopt;
      // A click on a free block makes the hole and closes it in one go; the new hole is the last
      // in the list. Repeated clicks count 4, 8, 12 with the default step.
      if (info->IsFree() && map.TryPlaceObjectToCell(anchor, boxObject4x4)) {
        AddHoleAt(anchor, currentColorId_);
        hole = static_cast<int>(data.listHoles.size()) - 1;
      }
      if (hole) {
        int& closed = data.listHoles[*hole].ClosedHole;
        closed = closed >= 1 ? closed + values.numberBlockHole : values.numberBlockHole;
        closed = std::max(closed, 0);
        Changed();
        endHold();
      }
      break;
    }
    case TypeAction::AddLockHole:
      if (isHole) ClickLock(info->index);
      break;
    case TypeAction::AddBombHole:
      if (isHole) {
        auto& hole = data.listHoles[info->index];
        // An existing bomb keeps its countdown; to give it another, remove it with the right
        // button first.
        if (!HasBomb(hole) && values.CountBombHole > 0) {
          hole.CountDownBomb = values.CountBombHole;
          Changed();
        }
        endHold();
      }
      break;
    case TypeAction::AddLayerHole:
      if (isHole) {
        auto& hole = data.listHoles[info->index];
        if (hole.UpColorId == level::kNoColor) {
          hole.UpColorId = currentColorId_;
          hole.CountUpColor = values.CountLayerHole;
          Changed();
        }
        endHold();
      }
      break;
    case TypeAction::AddIceHole:
      if (isHole && IsStepDue(hold, frameSeconds)) {
        data.listHoles[info->index].CountIce += kIcePerHoleStep;
        Changed();
      }
      break;
  }
  return false;
}

// Undoes what the left button does for the actions with a case of their own; for every other
// action it deletes what is under the pointer. The hold is never ended here, so dragging goes on
// deleting.
void CreateLevel::RightStep(GridPoint cell, float frameSeconds) {
  level::LevelDataJson& data = *levelData_;
  Hold& hold = holds_[1];
  const std::optional<CellInfo> info = CellMap(data).At(cell);
  if (!info) return;
  const bool isGroup = info->typeCell == TypeCell::CellHuman;
  const bool isHole = info->typeCell == TypeCell::CellHole;

  switch (currentTypeAction_) {
    case TypeAction::PickHumanSecret:
      if (isGroup &&
          data.ListGroupHuman[info->index].typeGroupHuman != level::TypeGroupHuman::HumanNormal) {
        data.ListGroupHuman[info->index].typeGroupHuman = level::TypeGroupHuman::HumanNormal;
        Changed();
      }
      break;
    case TypeAction::PickIceHuman:
      if (IsStepDue(hold, frameSeconds) && isGroup &&
          data.ListGroupHuman[info->index].CountIce >= 1) {
        int& ice = data.ListGroupHuman[info->index].CountIce;
        // Stops at zero: with a step of 4, ice of 9 goes to 5, 1, then 0.
        ice = std::max(ice - values.numberIce, 0);
        Changed();
      }
      break;
    case TypeAction::AddBombHole:
      if (isHole && HasBomb(data.listHoles[info->index])) {
        data.listHoles[info->index].CountDownBomb = -1;
        Changed();
      }
      break;
    case TypeAction::AddLayerHole:
      if (isHole && data.listHoles[info->index].UpColorId != level::kNoColor) {
        data.listHoles[info->index].UpColorId = level::kNoColor;
        data.listHoles[info->index].CountUpColor = kNoLayerCount;
        Changed();
      }
      break;
    case TypeAction::AddIceHole:
      if (isHole && IsStepDue(hold, frameSeconds) && data.listHoles[info->index].CountIce > 0) {
        int& ice = data.listHoles[info->index].CountIce;
        ice = std::max(ice - kIcePerHoleStep, 0);
        Changed();
      }
      break;
    default:
      Delete(*info);
      break;
  }
}

void CreateLevel::AddHoleAt(GridPoint anchor, int colorId) {
  level::LevelDataJson& data = *levelData_;
  // The identity equals the hole's position in the list, a match that DeleteHole restores by
  // renumbering.
  data.listHoles.push_back({.indexX = anchor.x,
                            .indexY = anchor.y,
                            .ColorIdHole = colorId,
                            .indexInListHole = static_cast<int>(data.listHoles.size()),
                            .KeyHole = level::kNoKey,
                            .CountDownBomb = -1});
  Changed();
}

// Draws until a colour turns up that no hole or upper layer uses. If all draws fail, the last one
// is returned, so a colour may then repeat.
int CreateLevel::DrawHoleColor() {
  const std::vector<int> used = ColorsUsed();
  int color = 0;
  for (int draw = 0; draw < kColorDraws; ++draw) {
    color = random_.Range(0, level::kColorCount);
    if (std::ranges::find(used, color) == used.end()) break;
  }
  return color;
}

// On a tunnel, adds a waiting group in a random used colour. Elsewhere, makes an empty tunnel
// facing the first direction whose exit block is on the grid and free; without such a direction
// nothing is placed.
void CreateLevel::ClickTunnel(GridPoint anchor) {
  level::LevelDataJson& data = *levelData_;
  const CellMap map(data);
  const auto info = map.At(anchor);
  if (info && info->typeCell == TypeCell::CellTunnel) {
    const std::vector<int> used = ColorsUsed();
    if (used.empty()) {
      engine::LogWarning("A tunnel's groups take the colours of the holes: add a hole first");
      return;
    }
    data.listTunnels[info->index].listColorIdGroupMan.push_back(random_.Pick(used));
    Changed();
    return;
  }
  for (int direction = 0; direction < kDirections; ++direction) {
    const GridPoint exit = ExitAnchor(anchor, direction);
    if (!IsExitOnGrid(exit, data.SizeX, data.SizeY) || !map.TryPlaceObstacle(exit, boxObject2x2)) {
      continue;
    }
    if (!map.TryPlaceObstacle(anchor, boxObject2x2)) return;
    data.listTunnels.push_back({anchor.x, anchor.y, direction, {}});
    Changed();
    return;
  }
}

void CreateLevel::TurnTunnel(int index) {
  level::LevelDataJson& data = *levelData_;
  // The map is built without this tunnel, so that the cells it takes up itself do not block its
  // new exit.
  level::LevelDataJson others = data;
  others.listTunnels.erase(others.listTunnels.begin() + index);
  const CellMap map(others);
  level::TunnelJson& tunnel = data.listTunnels[index];
  int direction = tunnel.DirectTunnel;
  for (int turn = 0; turn < kTunnelTurns; ++turn) {
    // From direction 1 the order is 2, 3, 0, then 1 again, so the present direction is tried only
    // after the other three.
    direction = (direction + 1) % kDirections;
    const GridPoint exit = ExitAnchor({tunnel.indexX, tunnel.indexY}, direction);
    if (IsExitOnGrid(exit, data.SizeX, data.SizeY) && map.TryPlaceObstacle(exit, boxObject2x2)) {
      tunnel.DirectTunnel = direction;
      Changed();
      return;
    }
  }
  engine::LogWarning("The tunnel has no free side to face; it keeps its direction");
}

// A hole is a lock when it is the pending pick or when another hole's `KeyHole` names its
// identity.
bool CreateLevel::IsLock(int holeIndex) const {
  if (currentHolePickLock_ == holeIndex) return true;
  const int id = levelData_->listHoles[holeIndex].indexInListHole;
  return std::ranges::any_of(levelData_->listHoles,
                             [id](const level::HoleJson& hole) { return hole.KeyHole == id; });
}

// The first click picks the lock, the second its key hole, which stores the lock's identity. Holes
// that are locks already are refused, so the pending hole cannot become its own key.
void CreateLevel::ClickLock(int holeIndex) {
  Hold& hold = holds_[0];
  if (IsLock(holeIndex)) return;
  level::HoleJson& hole = levelData_->listHoles[holeIndex];
  if (!currentHolePickLock_) {
    currentHolePickLock_ = holeIndex;
    textCurrentAction_ = std::string(kPickKeyPrompt);
    engine::Log("picked hole lock");
    // Without this, dragging on to another hole with the button still down would complete the
    // pair.
    hold.isHeld = false;
    // The pick alters no level data, so only the revision grows, to show that something is new.
    ++revision_;
  } else if (hole.KeyHole == level::kNoKey) {
    hole.KeyHole = levelData_->listHoles[*currentHolePickLock_].indexInListHole;
    currentHolePickLock_.reset();
    textCurrentAction_ = std::string(kPickLockPrompt);
    engine::Log("picked key lock");
    hold.isHeld = false;
    Changed();
  }
}

// `info.index` is a position in the list of the cell's own type, valid only until that list
// changes. Free cells and `CellLockTunnel` cells return early, without a reported change.
void CreateLevel::Delete(const CellInfo& info) {
  level::LevelDataJson& data = *levelData_;
  switch (info.typeCell) {
    case TypeCell::CellHuman:
      data.ListGroupHuman.erase(data.ListGroupHuman.begin() + info.index);
      break;
    case TypeCell::CellHole:
      DeleteHole(info.index);
      break;
    case TypeCell::CellObstacle:
      data.listObstacles.erase(data.listObstacles.begin() + info.index);
      break;
    case TypeCell::CellTunnel:
      data.listTunnels.erase(data.listTunnels.begin() + info.index);
      break;
    case TypeCell::CellNone:
    case TypeCell::CellLockTunnel:
      return;
  }
  Changed();
}

void CreateLevel::DeleteHole(int index) {
  auto& holes = levelData_->listHoles;
  const int gone = holes[index].indexInListHole;
  holes.erase(holes.begin() + index);
  // Keys name holes by identity; each hole's identity becomes its new position.
  std::map<int, int> renumbered;
  // The table must be complete before the next loop overwrites the identities. Deleting identity 1
  // from 0, 1, 2, 3 gives 0 to 0, 2 to 1 and 3 to 2, so a `KeyHole` of 3 becomes 2, and one of 1
  // is cleared.
  for (int i = 0; i < std::ssize(holes); ++i) renumbered.emplace(holes[i].indexInListHole, i);
  for (int i = 0; i < std::ssize(holes); ++i) {
    level::HoleJson& hole = holes[i];
    hole.indexInListHole = i;
    if (hole.KeyHole == level::kNoKey) continue;
    const auto found = renumbered.find(hole.KeyHole);
    hole.KeyHole =
        hole.KeyHole == gone || found == renumbered.end() ? level::kNoKey : found->second;
  }
  // The pending lock is kept by position, so it is dropped with its hole or moves down when an
  // earlier one goes. With no pick pending, both comparisons are false.
  if (currentHolePickLock_ == index) {
    currentHolePickLock_.reset();
    textCurrentAction_ = std::string(NameOf(currentTypeAction_));
  } else if (currentHolePickLock_ > index) {
    --*currentHolePickLock_;
  }
}

}  // namespace editor
