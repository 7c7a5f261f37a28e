#include "editor/create_level.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "solver/auto_pick.h"
#include "solver/group_fill.h"

namespace editor {
namespace {

using level::boxObject2x2;
using level::boxObject4x4;

constexpr int kColorDraws = 100;
constexpr int kTunnelTurns = 10;
constexpr int kDirections = 4;
constexpr int kIcePerHoleStep = 4;
constexpr std::string_view kPickKeyPrompt = "Pick Hole Key";
constexpr std::string_view kPickLockPrompt = "Pick Hole Lock";

/// The anchor of the 2x2 block that holds a cell.
GridPoint AnchorOf(GridPoint cell) { return {cell.x & ~1, cell.y & ~1}; }

bool HasBomb(const level::HoleJson& hole) { return hole.CountDownBomb > 0; }

std::optional<int> LevelNumberOf(std::string_view fileName) {
  constexpr std::string_view kPrefix = "Level";
  if (!fileName.starts_with(kPrefix)) return std::nullopt;
  fileName.remove_prefix(kPrefix.size());
  return ParseWholeNumber(fileName);
}

}  // namespace

int ShapeSizeOf(int difficult) {
  if (difficult == 0) return 4;
  return difficult == 1 ? 2 : 1;
}

CreateLevel::CreateLevel(engine::Preferences& preferences, ProjectFolder project,
                         engine::Random& random, solver::Stopwatch& stopwatch)
    : preferences_(preferences),
      project_(std::move(project)),
      random_(random),
      validate_(stopwatch),
      layouts_(random),
      stringLevelBase_(BaseLevelNames()),
      stringUsed_(preferences.GetString(kBaseLevelUsedKey)) {
  ReplayUsedBaseLevels(stringLevelBase_, stringUsed_);
  OnButtonAction(static_cast<int>(TypeAction::AddHole) - 1);
  shapeSize_ = ShapeSizeOf(values.Difficult);
}

// State.

void CreateLevel::OnButtonAction(int idbutton) {
  if (idbutton + 1 < 0 || idbutton + 1 >= kActionCount) return;
  currentTypeAction_ = static_cast<TypeAction>(idbutton + 1);
  textCurrentAction_ = std::string(NameOf(currentTypeAction_));
}

void CreateLevel::OnButtonColor(int colorId) {
  if (colorId >= 0 && colorId < level::kColorCount) currentColorId_ = colorId;
}

std::vector<int> CreateLevel::ColorsUsed() const {
  return levelData_ ? solver::ColorsUsed(*levelData_) : std::vector<int>{};
}

solver::ColorCounts CreateLevel::CountColors() const {
  return levelData_ ? solver::CountPeople(*levelData_) : solver::ColorCounts{};
}

int CreateLevel::TotalCount() const {
  return levelData_ ? static_cast<int>(levelData_->ListGroupHuman.size()) * level::kHumansPerGroup
                    : 0;
}

void CreateLevel::SetShapeSize(int size) {
  shapeSize_ = std::clamp(size, kMinShapeSize, kMaxShapeSize);
}

bool CreateLevel::RequireBoard(std::string_view command) const {
  if (levelData_) return true;
  engine::LogWarning("{}: there is no board yet. Make one with C (new grid) or D (base level)",
                     command);
  return false;
}

bool CreateLevel::RequireSolution(std::string_view command) const {
  if (solution_) return true;
  engine::LogWarning(
      "{}: there is no solution of this board. Find one with V or B, or fill the board with Z",
      command);
  return false;
}

void CreateLevel::Changed(bool keepsSolution) {
  ++revision_;
  if (!keepsSolution) solution_.reset();
}

void CreateLevel::Finish(bool isSuccess) { finished.Emit(isSuccess); }

void CreateLevel::SetBoard(level::LevelDataJson data) {
  levelData_ = std::move(data);
  currentHolePickLock_.reset();
  results_.clear();
  ++resultsRevision_;
  randomBase_.reset();
  shapeSize_ = ShapeSizeOf(values.Difficult);
  textCurrentAction_ = std::string(NameOf(currentTypeAction_));
  Changed();
}

level::LevelDataJson CreateLevel::EmptyBoard() const {
  return {.Difficult = values.Difficult,
          .amountColumnHoleExit = values.amountColumnHoleExit,
          .SizeX = std::clamp(values.SizeX, level::kMinGridSize, level::kMaxGridSize),
          .SizeY = std::clamp(values.SizeY, level::kMinGridSize, level::kMaxGridSize)};
}

// Commands.

void CreateLevel::GenerateGrid() {
  SetBoard(EmptyBoard());
  engine::Log("A new grid of {} x {}", levelData_->SizeX, levelData_->SizeY);
}

bool CreateLevel::CreateLevelFromRandomBase() {
  std::vector<int> present;
  for (int i = 0; i < std::ssize(stringLevelBase_); ++i) {
    if (std::filesystem::is_regular_file(project_.BaseLevelPath(stringLevelBase_[i]))) {
      present.push_back(i);
    }
  }
  if (present.empty()) {
    engine::LogWarning("D: no unused base level is in {}; the board stays as it is",
                       project_.PackFolder().string());
    Finish(false);
    return false;
  }
  return CreateLevelFromBase(random_.Pick(present));
}

bool CreateLevel::CreateLevelFromBase(int position) {
  if (position < 0 || position >= std::ssize(stringLevelBase_)) return false;
  const std::string& name = stringLevelBase_[position];
  engine::Log("{}", name);
  const level::LevelResult file = ReadLevelFile(project_.BaseLevelPath(name));
  if (!file.level) {
    engine::LogError("{}; the board stays as it is", file.error);
    Finish(false);
    return false;
  }
  const level::LevelDataJson& base = *file.level;
  engine::Log(" list group human : {} --- list hole : {} --- list ob : {}",
              base.ListGroupHuman.size(), base.listHoles.size(), base.listObstacles.size());

  values.SizeX = base.SizeX;
  values.SizeY = base.SizeY;
  level::LevelDataJson data = EmptyBoard();

  // Fresh colours, without repeating one while the pool lasts.
  std::vector<int> pool(level::kColorCount);
  for (int i = 0; i < level::kColorCount; ++i) pool[i] = i;
  std::map<int, int> colors;
  for (const level::HoleJson& hole : base.listHoles) {
    if (colors.contains(hole.ColorIdHole)) continue;
    if (pool.empty()) {
      colors[hole.ColorIdHole] = random_.Range(0, level::kColorCount);
      continue;
    }
    const int drawn = random_.Range(0, static_cast<int>(pool.size()));
    colors[hole.ColorIdHole] = pool[drawn];
    pool.erase(pool.begin() + drawn);
  }
  for (const level::HoleJson& hole : base.listHoles) {
    if (!CellMap(data).TryPlaceObstacle({hole.indexX, hole.indexY}, boxObject4x4)) continue;
    data.listHoles.push_back({.indexX = hole.indexX,
                              .indexY = hole.indexY,
                              .ColorIdHole = colors[hole.ColorIdHole],
                              .indexInListHole = static_cast<int>(data.listHoles.size()),
                              .ClosedHole = std::max(hole.ClosedHole, 0),
                              .KeyHole = level::kNoKey,
                              .CountDownBomb = -1});
  }
  for (const level::ObstacleJson& obstacle : base.listObstacles) {
    if (CellMap(data).TryPlaceObstacle({obstacle.indexX, obstacle.indexY}, boxObject2x2)) {
      data.listObstacles.push_back(obstacle);
    }
  }
  SetBoard(std::move(data));
  randomBase_ = position;
  return true;
}

bool CreateLevel::LoadLevelFromJsonData(std::string_view fileName) {
  const std::optional<std::filesystem::path> saved = project_.SavedLevelPath(fileName);
  if (!saved) {
    engine::LogWarning("\"{}\" is no level name: it may hold no folder separator or \"..\"",
                       fileName);
    return false;
  }
  std::filesystem::path path = *saved;
  const std::filesystem::path packed =
      project_.PackFolder() / "LevelsJson" / (std::string(fileName) + ".json");
  if (!std::filesystem::exists(path) && std::filesystem::exists(packed)) path = packed;

  level::LevelResult file = ReadLevelFile(path);
  if (!file.level) {
    engine::LogError("{}; the board stays as it is", file.error);
    return false;
  }
  level::LevelDataJson& data = *file.level;
  engine::Log(" list group human : {} --- list hole : {} --- list ob : {}",
              data.ListGroupHuman.size(), data.listHoles.size(), data.listObstacles.size());
  values.SizeX = data.SizeX;
  values.SizeY = data.SizeY;
  values.Difficult = data.Difficult;
  values.amountColumnHoleExit = data.ListVerticalHoleExitJsons.empty()
                                    ? data.amountColumnHoleExit
                                    : static_cast<int>(data.ListVerticalHoleExitJsons.size());
  if (const auto number = LevelNumberOf(fileName)) values.LevelId = *number;
  SetBoard(std::move(data));
  engine::Log("Opened {}", path.string());
  return true;
}

bool CreateLevel::SaveLevel() {
  if (!RequireBoard("S")) return false;
  const std::string name = fmt::format("Level{}", values.LevelId);
  const std::optional<std::filesystem::path> path = project_.SavedLevelPath(name);
  if (!path) return false;

  level::LevelDataJson& data = *levelData_;
  data.Difficult = values.Difficult;
  if (!data.ListVerticalHoleExitJsons.empty()) {
    data.amountColumnHoleExit = static_cast<int>(data.ListVerticalHoleExitJsons.size());
  } else {
    data.amountColumnHoleExit = values.amountColumnHoleExit;
  }
  if (const std::optional<std::string> error = WriteLevelFile(*path, data)) {
    engine::LogError("{}; nothing was saved", *error);
    Finish(false);
    return false;
  }
  // The board takes the look of its difficulty.
  Changed(/*keepsSolution=*/true);
  if (randomBase_) {
    if (!stringUsed_.empty()) stringUsed_ += ';';
    stringUsed_ += std::to_string(*randomBase_);
    stringLevelBase_.erase(stringLevelBase_.begin() + *std::exchange(randomBase_, std::nullopt));
    preferences_.SetString(kBaseLevelUsedKey, stringUsed_);
  }
  engine::Log("Saved JSON to: {}", path->string());
  return true;
}

bool CreateLevel::AutoFillGroupHuman() {
  if (!RequireBoard("Z")) return false;
  level::LevelDataJson data = *levelData_;
  const bool isFilled =
      solver::AutoFillGroupHuman(data, ColorsUsed(), shapeSize_, validate_, random_);
  if (isFilled) {
    levelData_ = std::move(data);
    Changed();
    solution_ = validate_.WinPath();
    layouts_.ForgetSeenLayouts();
  }
  Finish(isFilled);
  return isFilled;
}

bool CreateLevel::CreateHoleExitFromAmountGroupHuman() {
  if (!RequireBoard("A") || !RequireSolution("A")) return false;
  level::LevelDataJson& data = *levelData_;
  data.amountColumnHoleExit = values.amountColumnHoleExit;
  solver::LayoutOutcome outcome =
      layouts_.CreateHoleExitFromAmountGroupHuman(data, solution_, ColorsUsed(), values.LevelId);
  results_ = std::move(outcome.results);
  ++resultsRevision_;
  values.amountColumnHoleExit = data.amountColumnHoleExit;
  Changed(/*keepsSolution=*/true);
  engine::Log("{} {} found", results_.size(), results_.size() == 1 ? "layout" : "layouts");
  Finish(outcome.found);
  return outcome.found;
}

bool CreateLevel::AutoPick() {
  if (!RequireBoard("F")) return false;
  const bool isIce = currentTypeAction_ == TypeAction::PickIceHuman;
  if (!isIce && currentTypeAction_ != TypeAction::AddBombHole) {
    engine::LogWarning("F: choose PickIceHuman to freeze groups, or AddBombHole to set bombs");
    return false;
  }
  if (!RequireSolution("F")) return false;
  const bool isDone = isIce ? solver::AutoPickHumanIce(*levelData_, solution_,
                                                       values.FirstNumberIce, values.EndNumberIce)
                            : solver::AutoPickBomb(*levelData_, solution_);
  // The solution is made to survive what these add.
  Changed(/*keepsSolution=*/true);
  Finish(isDone);
  return isDone;
}

bool CreateLevel::CheckLevel() {
  if (!RequireBoard("B")) return false;
  const bool isWon = validate_.CheckLevel(*levelData_);
  solution_ = validate_.WinPath();
  engine::Log("{}", isWon ? "The level can be won under the full rules"
                          : "No way to win was found under the full rules");
  return isWon;
}

bool CreateLevel::CheckCells() {
  if (!RequireBoard("V")) return false;
  const bool isCleared = validate_.CheckCells(*levelData_);
  solution_ = validate_.WinPath();
  return isCleared;
}

bool CreateLevel::ApplyResult(int index) {
  if (!RequireBoard("Apply") || index < 0 || index >= std::ssize(results_)) return false;
  if (!solver::AutoPickColorHoleExit(*levelData_, results_[index])) {
    engine::LogWarning("This layout was made for other cup columns; press A again");
    return false;
  }
  Changed(/*keepsSolution=*/true);
  engine::Log("Cups coloured by layout {}", index + 1);
  return true;
}

void CreateLevel::GenerateGroupHuman() {
  if (!RequireBoard("Fill")) return;
  level::LevelDataJson& data = *levelData_;
  for (int y = 0; y < data.SizeY; y += 2) {
    for (int x = 0; x < data.SizeX; x += 2) {
      if (!CellMap(data).TryPlaceObjectToCell({x, y}, boxObject2x2)) continue;
      data.ListGroupHuman.push_back(
          {.ColorIdGroup = currentColorId_,
           .indexInListGroupHuman = static_cast<int>(data.ListGroupHuman.size()),
           .indexX = x,
           .indexY = y});
    }
  }
  engine::Log("create done group human ");
  Changed();
}

void CreateLevel::AutoCreateHole() {
  if (!RequireBoard("Random hole")) return;
  const level::LevelDataJson& data = *levelData_;
  const GridPoint anchor{2 * random_.Range(0, data.SizeX / 2 - 1),
                         2 * random_.Range(0, data.SizeY / 2 - 1)};
  engine::Log("x = {} --- y = {}", anchor.x, anchor.y);
  if (!CellMap(data).TryPlaceObjectToCell(anchor, boxObject4x4)) {
    engine::LogWarning("khong co cho");
    return;
  }
  AddHoleAt(anchor, DrawHoleColor());
  engine::Log("create done hole ");
}

void CreateLevel::RemoveCells() {
  if (!RequireBoard("Clear groups")) return;
  levelData_->ListGroupHuman.clear();
  Changed();
}

void CreateLevel::ReloadAll() {
  if (!RequireBoard("Clear all")) return;
  level::LevelDataJson& data = *levelData_;
  data.ListGroupHuman.clear();
  data.listHoles.clear();
  data.listObstacles.clear();
  data.listTunnels.clear();
  data.ListVerticalHoleExitJsons.clear();
  currentHolePickLock_.reset();
  results_.clear();
  ++resultsRevision_;
  Changed();
}

// The mouse.

void CreateLevel::PointerDown(MouseButton button) { holds_[Index(button)] = {true, 0}; }

void CreateLevel::PointerUp(MouseButton button) { holds_[Index(button)].isHeld = false; }

bool CreateLevel::IsStepDue(Hold& hold, float frameSeconds) {
  hold.seconds += frameSeconds;
  if (hold.seconds < timeActiveAction) return false;
  hold.seconds -= timeActiveAction;
  return true;
}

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

  if (currentTypeAction_ == TypeAction::None) return true;
  if (currentTypeAction_ == TypeAction::PickColor && target.cup) {
    auto& columns = data.ListVerticalHoleExitJsons;
    const auto [column, depth] = *target.cup;
    if (column >= 0 && column < std::ssize(columns) && depth >= 0 &&
        depth < std::ssize(columns[column].ListHoleExitJson)) {
      auto& cup = columns[column].ListHoleExitJson[depth];
      if (cup.ColorIdHoleExit != currentColorId_) {
        cup.ColorIdHoleExit = currentColorId_;
        Changed(/*keepsSolution=*/true);
      }
    }
  }
  if (!target.cell) return currentTypeAction_ == TypeAction::PickColor;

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
      endHold();
      break;
    case TypeAction::PickDirecTunnel:
      if (isTunnel) {
        TurnTunnel(info->index);
        endHold();
      }
      break;
    case TypeAction::PickIceHuman:
      if (IsStepDue(hold, frameSeconds) && isGroup) {
        int& ice = data.ListGroupHuman[info->index].CountIce;
        ice = ice >= 1 ? ice + values.numberIce : values.FirstNumberIce;
        ice = std::max(ice, 0);
        Changed();
      }
      break;
    case TypeAction::PickHoleBlocked: {
      std::optional<int> hole = isHole ? std::optional(info->index) : std::nullopt;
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
        data.listHoles[info->index].CountUpColor = 0;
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
  data.listHoles.push_back({.indexX = anchor.x,
                            .indexY = anchor.y,
                            .ColorIdHole = colorId,
                            .indexInListHole = static_cast<int>(data.listHoles.size()),
                            .KeyHole = level::kNoKey,
                            .CountDownBomb = -1});
  Changed();
}

int CreateLevel::DrawHoleColor() {
  const std::vector<int> used = ColorsUsed();
  int color = 0;
  for (int draw = 0; draw < kColorDraws; ++draw) {
    color = random_.Range(0, level::kColorCount);
    if (std::ranges::find(used, color) == used.end()) break;
  }
  return color;
}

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
  level::LevelDataJson others = data;
  others.listTunnels.erase(others.listTunnels.begin() + index);
  const CellMap map(others);
  level::TunnelJson& tunnel = data.listTunnels[index];
  int direction = tunnel.DirectTunnel;
  for (int turn = 0; turn < kTunnelTurns; ++turn) {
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

bool CreateLevel::IsLock(int holeIndex) const {
  if (currentHolePickLock_ == holeIndex) return true;
  const int id = levelData_->listHoles[holeIndex].indexInListHole;
  return std::ranges::any_of(levelData_->listHoles,
                             [id](const level::HoleJson& hole) { return hole.KeyHole == id; });
}

void CreateLevel::ClickLock(int holeIndex) {
  Hold& hold = holds_[0];
  if (IsLock(holeIndex)) return;
  level::HoleJson& hole = levelData_->listHoles[holeIndex];
  if (!currentHolePickLock_) {
    currentHolePickLock_ = holeIndex;
    textCurrentAction_ = std::string(kPickKeyPrompt);
    engine::Log("picked hole lock");
    hold.isHeld = false;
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
  for (int i = 0; i < std::ssize(holes); ++i) renumbered.emplace(holes[i].indexInListHole, i);
  for (int i = 0; i < std::ssize(holes); ++i) {
    level::HoleJson& hole = holes[i];
    hole.indexInListHole = i;
    if (hole.KeyHole == level::kNoKey) continue;
    const auto found = renumbered.find(hole.KeyHole);
    hole.KeyHole =
        hole.KeyHole == gone || found == renumbered.end() ? level::kNoKey : found->second;
  }
  if (currentHolePickLock_ == index) {
    currentHolePickLock_.reset();
    textCurrentAction_ = std::string(NameOf(currentTypeAction_));
  } else if (currentHolePickLock_ > index) {
    --*currentHolePickLock_;
  }
}

}  // namespace editor
