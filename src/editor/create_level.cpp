/*
 * Holds the level being edited and carries out the designer's commands on it: making or opening a
 * board, filling, checking, laying out cups and saving. Commands that work on the current board
 * first make sure that there is one, and some also need a solution of it. Edits end in Changed,
 * which raises the revision that views compare and drops the solution unless the caller vouches
 * for it. A whole new board goes through SetBoard, which also resets what referred to the old one.
 * Filling and loading prepare their data apart from levelData_, so a failure leaves the board as
 * it was.
 */
#include "editor/create_level.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "solver/auto_pick.h"
#include "solver/convert.h"
#include "solver/group_fill.h"
#include "solver/group_generator.h"

namespace editor {
namespace {

using level::boxObject2x2;
using level::boxObject4x4;

// "Level12" gives 12. The prefix is matched with its capital letter, so "level12" gives nothing.
std::optional<int> LevelNumberOf(std::string_view fileName) {
  constexpr std::string_view kPrefix = "Level";
  if (!fileName.starts_with(kPrefix)) return std::nullopt;
  fileName.remove_prefix(kPrefix.size());
  return ParseWholeNumber(fileName);
}

}  // namespace

// The harder the level, the smaller the shapes: 0 gives 4, 1 gives 2, and every other value gives
// 1.
int ShapeSizeOf(int difficult) {
  if (difficult == 0) return 4;
  return difficult == 1 ? 2 : 1;
}

// layouts_ reads project_, not the parameter, which has been moved from by then, so project_ must
// be initialised before it.
CreateLevel::CreateLevel(engine::Preferences& preferences, ProjectFolder project,
                         engine::Random& random, solver::Stopwatch& stopwatch)
    : preferences_(preferences),
      project_(std::move(project)),
      random_(random),
      validate_(stopwatch),
      layouts_(random, solver::CSVWriter(project_.DataFolder().string())),
      stringLevelBase_(BaseLevelNames()),
      stringUsed_(preferences.GetString(kBaseLevelUsedKey)) {
  // The record holds positions in a list that shrank with each save, so the order matters: "2;2"
  // stands for two different names, the second having moved up into the place of the first.
  ReplayUsedBaseLevels(stringLevelBase_, stringUsed_);
  OnButtonAction(static_cast<int>(TypeAction::AddHole) - 1);
  shapeSize_ = ShapeSizeOf(values.Difficult);
}

// State.

void CreateLevel::OnButtonAction(int idbutton) {
  // Button ids run one behind the values of TypeAction: id 0 picks the action of value 1, and -1
  // the one of value 0. The constructor subtracts 1 for the same reason.
  if (idbutton + 1 < 0 || idbutton + 1 >= kActionCount) return;
  currentTypeAction_ = static_cast<TypeAction>(idbutton + 1);
  textCurrentAction_ = std::string(NameOf(currentTypeAction_));
}

void CreateLevel::OnButtonColor(int colorId) {
  // An id outside the palette is ignored and the current colour stays.
  if (colorId >= 0 && colorId < level::kColorCount) currentColorId_ = colorId;
}

std::vector<int> CreateLevel::ColorsUsed() const {
  return levelData_ ? solver::ColorsUsed(*levelData_) : std::vector<int>{};
}

solver::ColorCounts CreateLevel::CountColors() const {
  return levelData_ ? solver::CountPeople(*levelData_) : solver::ColorCounts{};
}

// Counts the groups that stand on the grid, not those that a tunnel has yet to let out.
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

// Pass true only for an edit after which the known way to win still holds. The revision rises in
// either case, so views redraw even when only the look has changed.
void CreateLevel::Changed(bool keepsSolution) {
  ++revision_;
  if (!keepsSolution) solution_.reset();
}

void CreateLevel::Finish(bool isSuccess) { finished.Emit(isSuccess); }

void CreateLevel::SetBoard(level::LevelDataJson data) {
  // Every new grid fills its area: its ratio to the area is 1.
  engine::Log("ti le map : {}", 1);
  levelData_ = std::move(data);
  // From here on, whatever described the old board is dropped. A kept hole index or layout would
  // be applied to holes and cups that it was not made for.
  ClearBackUpAuto();
  currentHolePickLock_.reset();
  results_.clear();
  whyNoLayouts_ = NoLayouts::NotSearched;
  // The list of layouts has a counter of its own because it can change while the board does not,
  // as after a failed fill.
  ++resultsRevision_;
  shapeSize_ = ShapeSizeOf(values.Difficult);
  textCurrentAction_ = std::string(NameOf(currentTypeAction_));
  Changed();
}

// The size is clamped here while `values` keeps what was entered, so the board can be smaller or
// larger than the numbers there.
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
  // A draw that gives no board leaves the old one, which may not have been saved.
  if (stringLevelBase_.empty()) {
    engine::LogWarning("D: every base level has been used; the board stays as it is");
    Finish(false);
    return false;
  }
  // The upper bound of Range is exclusive, so the draw is a position that exists in the list.
  return CreateLevelFromBase(random_.Range(0, static_cast<int>(stringLevelBase_.size())));
}

bool CreateLevel::CreateLevelFromBase(int position) {
  if (position < 0 || position >= std::ssize(stringLevelBase_)) return false;
  const std::string& name = stringLevelBase_[position];
  engine::Log("{}", name);
  const std::filesystem::path path = project_.BaseLevelPath(name);
  if (!std::filesystem::exists(path)) {
    engine::LogError("Không tìm thấy file JSON tại: {}", path.string());
    engine::LogWarning("D: the board stays as it is");
    Finish(false);
    return false;
  }
  const level::LevelResult file = ReadLevelFile(path);
  if (!file.level) {
    engine::LogError("{}; the board stays as it is", file.error);
    Finish(false);
    return false;
  }
  const level::LevelDataJson& base = *file.level;
  engine::Log(" list group human : {} --- list hole : {} --- list ob : {}",
              base.ListGroupHuman.size(), base.listHoles.size(), base.listObstacles.size());

  // Written only once the file has been read, since EmptyBoard takes its size from here. A failed
  // read leaves the designer's values alone.
  values.SizeX = base.SizeX;
  values.SizeY = base.SizeY;
  level::LevelDataJson data = EmptyBoard();

  // Fresh colours, without repeating one while the pool lasts.
  std::vector<int> pool(level::kColorCount);
  for (int i = 0; i < level::kColorCount; ++i) pool[i] = i;
  // From the base's colour to the new one. Holes that shared a colour in the base share one again,
  // which a separate draw per hole would break.
  std::map<int, int> colors;
  for (const level::HoleJson& hole : base.listHoles) {
    if (colors.contains(hole.ColorIdHole)) continue;
    if (pool.empty()) {
      colors[hole.ColorIdHole] = random_.Range(0, level::kColorCount);
      continue;
    }
    const int drawn = random_.Range(0, static_cast<int>(pool.size()));
    colors[hole.ColorIdHole] = pool[drawn];
    // Taking the drawn colour out is what prevents a repeat. Once the pool is empty, further
    // colours are drawn from the full range and may coincide.
    pool.erase(pool.begin() + drawn);
  }
  for (const level::HoleJson& hole : base.listHoles) {
    // The map is built again for each hole so that it includes those just placed. A hole that
    // overlaps an earlier one or leaves the clamped grid is left out.
    if (!CellMap(data).TryPlaceObstacle({hole.indexX, hole.indexY}, boxObject4x4)) continue;
    // Position, shared colours and the closed count come over from the base, a negative count
    // becoming 0. Keys and bombs do not, and the index is counted anew because a hole that was
    // left out would otherwise leave a gap.
    data.listHoles.push_back({.indexX = hole.indexX,
                              .indexY = hole.indexY,
                              .ColorIdHole = colors[hole.ColorIdHole],
                              .indexInListHole = static_cast<int>(data.listHoles.size()),
                              .ClosedHole = std::max(hole.ClosedHole, 0),
                              .KeyHole = level::kNoKey,
                              .CountDownBomb = -1});
  }
  // Obstacles come after the holes, so where the two overlap the hole stays and the obstacle is
  // dropped.
  for (const level::ObstacleJson& obstacle : base.listObstacles) {
    if (CellMap(data).TryPlaceObstacle({obstacle.indexX, obstacle.indexY}, boxObject2x2)) {
      data.listObstacles.push_back(obstacle);
    }
  }
  SetBoard(std::move(data));
  // Remembered for SaveLevel, which marks this position as used. Drawing a base does not use it up
  // until a level is saved.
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
  // A saved level takes precedence over the packed one of the same name. When neither exists, the
  // saved path is the one that is tried and fails.
  if (!std::filesystem::exists(path) && std::filesystem::exists(packed)) path = packed;

  level::LevelResult file = ReadLevelFile(path);
  if (!file.level) {
    engine::LogError("{}; the board stays as it is", file.error);
    return false;
  }
  level::LevelDataJson& data = *file.level;
  engine::Log(" list group human : {} --- list hole : {} --- list ob : {}",
              data.ListGroupHuman.size(), data.listHoles.size(), data.listObstacles.size());
  // The values are set before SetBoard for two reasons: it derives the shape size from
  // values.Difficult, and `data` is moved from in the call.
  values.SizeX = data.SizeX;
  values.SizeY = data.SizeY;
  values.Difficult = data.Difficult;
  // Where the file lists its columns, their number counts, and the stored amount is used only
  // without a list. SaveLevel follows the same rule in the other direction.
  values.amountColumnHoleExit = data.ListVerticalHoleExitJsons.empty()
                                    ? data.amountColumnHoleExit
                                    : static_cast<int>(data.ListVerticalHoleExitJsons.size());
  // Opening "Level12" makes the next save write Level12. A name without a number leaves LevelId,
  // and with it the target of the next save, unchanged.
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
  // The result is the error's text, so an empty optional means that the file was written.
  if (const std::optional<std::string> error = WriteLevelFile(*path, data)) {
    engine::LogError("{}; nothing was saved", *error);
    Finish(false);
    return false;
  }
  // The board takes the look of its difficulty.
  Changed(/*keepsSolution=*/true);
  // The record keeps positions, so each save marks whatever stands at the last draw's position
  // now; once the list has shrunk below it, there is nothing there to mark.
  if (randomBase_ < std::ssize(stringLevelBase_)) {
    // With "4;0" on record, saving a level from position 2 makes it "4;0;2".
    if (!stringUsed_.empty()) stringUsed_ += ';';
    stringUsed_ += std::to_string(randomBase_);
    // Erasing moves the later names down by one, and positions recorded from now on refer to this
    // shorter list. The constructor has to arrive at the same list from the record.
    stringLevelBase_.erase(stringLevelBase_.begin() + randomBase_);
    preferences_.SetString(kBaseLevelUsedKey, stringUsed_);
  } else {
    engine::LogWarning("No base level is left at position {} to be marked used", randomBase_);
  }
  engine::Log("Saved JSON to: {}", path->string());
  return true;
}

bool CreateLevel::AutoFillGroupHuman() {
  if (!RequireBoard("Z")) return false;
  // Every fill, whatever its outcome, starts the layouts afresh.
  ClearBackUpAuto();
  layouts_.ForgetSeenLayouts();
  // The fill works on a copy, so one that fails halfway leaves the groups on the board untouched.
  level::LevelDataJson data = *levelData_;
  const bool isFilled =
      solver::AutoFillGroupHuman(data, ColorsUsed(), shapeSize_, validate_, random_);
  if (isFilled) {
    levelData_ = std::move(data);
    Changed();
    // Has to follow Changed, which would otherwise throw away the solution that the fill has just
    // found.
    solution_ = validate_.WinPath();
  }
  // What A found wanting, a fill gives: layouts not yet offered, and a new board once it fills.
  if (whyNoLayouts_ == NoLayouts::AllOffered ||
      (isFilled && whyNoLayouts_ != NoLayouts::NotSearched)) {
    whyNoLayouts_ = NoLayouts::NotSearched;
    ++resultsRevision_;
  }
  Finish(isFilled);
  return isFilled;
}

bool CreateLevel::CreateHoleExitFromAmountGroupHuman() {
  if (!RequireBoard("A") || !RequireSolution("A")) return false;
  level::LevelDataJson& data = *levelData_;
  // The designer's number of columns goes in first, as the layout step reads it from the level. It
  // is read back below in case that step settled on another.
  data.amountColumnHoleExit = values.amountColumnHoleExit;
  solver::LayoutOutcome outcome =
      layouts_.CreateHoleExitFromAmountGroupHuman(data, solution_, ColorsUsed(), values.LevelId);
  results_ = std::move(outcome.results);
  // The cases go from the most basic obstacle to the most specific: no cups at all, then
  // candidates that were tried and none kept, then nothing left to try. The reason is set even
  // when layouts were found, so it has a meaning only while results_ is empty.
  if (data.ListVerticalHoleExitJsons.empty()) {
    whyNoLayouts_ = NoLayouts::NoWholeCups;
  } else if (outcome.tried > 0) {
    whyNoLayouts_ = NoLayouts::NoneKeepsTheSolution;
  } else {
    whyNoLayouts_ = outcome.hadTried ? NoLayouts::AllOffered : NoLayouts::NoneMixed;
  }
  ++resultsRevision_;
  // An empty result does not close a list that is already open.
  if (!results_.empty()) isResultListShown_ = true;
  values.amountColumnHoleExit = data.amountColumnHoleExit;
  Changed(/*keepsSolution=*/true);
  engine::Log("{} {} found", results_.size(), results_.size() == 1 ? "layout" : "layouts");
  Finish(outcome.found);
  return outcome.found;
}

bool CreateLevel::AutoPick() {
  if (!RequireBoard("F")) return false;
  // The action chosen for clicks also decides what F does: ice for PickIceHuman, bombs for
  // AddBombHole, and a warning for any other.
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
  // Taken over whether or not the check was won, so a solution found earlier does not survive a
  // new check. The board itself is unchanged, which is why the revision does not rise.
  solution_ = validate_.WinPath();
  engine::Log("{}", isWon ? "The level can be won under the full rules"
                          : "No way to win was found under the full rules");
  return isWon;
}

// Shares solution_ with CheckLevel, so whichever of the two ran last decides what A and F work
// from.
bool CreateLevel::CheckCells() {
  if (!RequireBoard("V")) return false;
  const bool isCleared = validate_.CheckCells(*levelData_);
  solution_ = validate_.WinPath();
  return isCleared;
}

bool CreateLevel::ApplyResult(int index) {
  // The index counts from 0, while the log message below counts layouts from 1.
  if (!RequireBoard("Apply") || index < 0 || index >= std::ssize(results_)) return false;
  // Colours the cups only if the layout matches the columns that the level has now, which may have
  // changed since the layouts were made.
  if (!solver::AutoPickColorHoleExit(*levelData_, results_[index])) {
    engine::LogWarning("This layout was made for other cup columns; press A again");
    return false;
  }
  Changed(/*keepsSolution=*/true);
  engine::Log("Cups coloured by layout {}", index + 1);
  return true;
}

void CreateLevel::SetValidDebug(bool validDebug) {
  validDebug_ = validDebug;
  validate_.SetValidDebug(validDebug);
  engine::Log("The solver's floods are {}", validDebug ? "logged" : "not logged");
}

void CreateLevel::GenerateGroupHuman() {
  if (!RequireBoard("Fill")) return;
  level::LevelDataJson& data = *levelData_;
  for (int y = 0; y < data.SizeY; y += 2) {
    for (int x = 0; x < data.SizeX; x += 2) {
      // Cells locked by a tunnel's exit are not free, so the fill leaves the way out of each
      // tunnel open. An empty 10 x 10 board gets 5 * 5 = 25 groups, all of the current colour.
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
  // Even anchors that leave room for the hole's 4 cells: with SizeX 10 the draw is 0 to 3, so x is
  // at most 6 and the hole covers 6 to 9.
  const GridPoint anchor{2 * random_.Range(0, data.SizeX / 2 - 1),
                         2 * random_.Range(0, data.SizeY / 2 - 1)};
  engine::Log("x = {} --- y = {}", anchor.x, anchor.y);
  // There is a single draw and no second try, so on a crowded board the command may have to be
  // repeated.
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

bool CreateLevel::AutoCreateGroupHuman(int avaSize, const std::vector<int>& split) {
  if (!RequireBoard("Grow groups")) return false;
  const std::vector<int> colors = ColorsUsed();
  // `split` needs one entry per colour in use. Calling this with a list made before the board's
  // colours changed is refused without a message.
  if (split.size() != colors.size() || !std::ranges::all_of(colors, solver::IsColor)) return false;
  std::optional<solver::MapData> map = solver::ConvertData(*levelData_);
  if (!map) return false;
  solver::GroupGenerator generator(std::move(*map), colors, CountColors(), random_);
  const bool isPlaced = generator.AutoCreateGroupHuman(avaSize, split, kSceneTriesPerColor);
  auto& groups = levelData_->ListGroupHuman;
  // Groups are taken over even when the generator could not place all that was asked, so a partial
  // result shows on the board and can still be undone.
  for (level::GroupHumanJson group : generator.Groups()) {
    group.indexInListGroupHuman = static_cast<int>(groups.size());
    groups.push_back(group);
    // Anchors pile up over repeated calls, and one undo takes them all back.
    listActionLast_.push_back({group.indexX, group.indexY});
  }
  // Without a new group the board is the same, so its solution may stay.
  if (!generator.Groups().empty()) Changed();
  return isPlaced;
}

void CreateLevel::BackToBackUpAuto() {
  if (!levelData_ || listActionLast_.empty()) return;
  // The exchange empties the list as the loop takes it, so a second undo finds nothing to do.
  // Groups are matched by anchor because their positions in the list shift as others are erased.
  for (const GridPoint anchor : std::exchange(listActionLast_, {})) {
    std::erase_if(levelData_->ListGroupHuman, [anchor](const level::GroupHumanJson& group) {
      return group.indexX == anchor.x && group.indexY == anchor.y;
    });
  }
  Changed();
}

void CreateLevel::ReloadAll() {
  if (!RequireBoard("Clear all")) return;
  // Empties the lists but keeps the board, with its size and difficulty, unlike SetBoard, which
  // replaces it.
  level::LevelDataJson& data = *levelData_;
  data.ListGroupHuman.clear();
  data.listHoles.clear();
  data.listObstacles.clear();
  data.listTunnels.clear();
  data.ListVerticalHoleExitJsons.clear();
  // The holes and cups that the pending lock and the layouts refer to are gone, so these have to
  // go with them.
  currentHolePickLock_.reset();
  results_.clear();
  whyNoLayouts_ = NoLayouts::NotSearched;
  ++resultsRevision_;
  Changed();
}

}  // namespace editor
