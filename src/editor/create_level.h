#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/cell_map.h"
#include "editor/level_files.h"
#include "editor/type_action.h"
#include "engine/core/signal.h"
#include "level/level_json.h"
#include "solver/exit_layout.h"
#include "solver/tally.h"
#include "solver/validate.h"

namespace engine {
class Preferences;
class Random;
}  // namespace engine

namespace editor {

/// The values that the designer sets in the tool's fields.
struct ToolValues {
  /// 0, 1 or 2: written into the saved file, and picks the shape size of a new grid.
  int Difficult = 0;
  /// Cup columns for key A: 0 gives 2, and 3 is the most.
  int amountColumnHoleExit = 2;
  /// The size of the next new grid.
  int SizeX = 12;
  int SizeY = 14;
  /// The number in the saved file's name.
  int LevelId = 1;
  /// The ice given to a group that has none, and the first move that key F freezes.
  int FirstNumberIce = 1;
  /// The move after the last that key F freezes.
  int EndNumberIce = 3;
  /// The countdown of a new bomb.
  int CountBombHole = 10;
  /// The people that a new upper layer takes.
  int CountLayerHole = 8;
  /// What each step of a held button adds to or takes from a group's ice.
  int numberIce = 4;
  /// What each click adds to a closed hole's count.
  int numberBlockHole = 4;
};

/// A cup by its column and its place from the front.
struct CupPlace {
  int column = 0;
  int depth = 0;
};

/// What lies under the pointer: a cell of the grid, as it is, and a cup.
struct PointerTarget {
  std::optional<GridPoint> cell;
  std::optional<CupPlace> cup;
};

enum class MouseButton { Left, Right };

/// Why key A's list of cup layouts holds none.
enum class NoLayouts {
  /// A has not searched since the board came, or since a fill.
  NotSearched,
  /// The fruit do not make whole cups of 16, so there were no columns to lay out.
  NoWholeCups,
  /// The layouts that the solution survives have all been offered since the last fill.
  AllOffered,
  /// No way of lining the cups up keeps them mixed, as with too few colours.
  NoneMixed,
  /// Every mixed layout tried makes the solution lose.
  NoneKeepsTheSolution,
};

/// The level tool without its window: the edited level, the tool's values, and every command of
/// its keys, buttons and mouse. The edited level is a level record; its cells are worked out from
/// it, and the palette's counters too, so that nothing can fall out of step.
///
/// Reports and refusals go to the engine's log, as do those of the solver.
class CreateLevel {
 public:
  /// Seconds per step of a button held with a repeating action.
  static constexpr float timeActiveAction = 0.05f;
  static constexpr int kMinShapeSize = 1;
  static constexpr int kMaxShapeSize = 6;

  /// `preferences` keeps the used base levels. All of it outlives the tool.
  CreateLevel(engine::Preferences& preferences, ProjectFolder project, engine::Random& random,
              solver::Stopwatch& stopwatch);

  const std::optional<level::LevelDataJson>& Level() const { return levelData_; }
  bool HasBoard() const { return levelData_.has_value(); }
  /// Grows with every change of the board.
  int Revision() const { return revision_; }

  ToolValues values;

  // The palette and the actions.
  TypeAction CurrentAction() const { return currentTypeAction_; }
  /// Selects action `idbutton` + 1, as the action buttons do.
  void OnButtonAction(int idbutton);
  int CurrentColor() const { return currentColorId_; }
  void OnButtonColor(int colorId);
  /// The action's name, or the lock-and-key prompt.
  const std::string& Prompt() const { return textCurrentAction_; }
  /// The lock hole picked and waiting for its key hole, by position.
  std::optional<int> PendingLock() const { return currentHolePickLock_; }

  /// The colours of the holes and their upper layers, each once, in order of first use.
  std::vector<int> ColorsUsed() const;
  /// People of each colour on the board and waiting in tunnels.
  solver::ColorCounts CountColors() const;
  /// People on the board, tunnels not counted.
  int TotalCount() const;

  /// The preferred cluster size of key Z, from 1 to 6.
  int ShapeSize() const { return shapeSize_; }
  void SetShapeSize(int size);

  const std::optional<solver::Solution>& Solution() const { return solution_; }
  /// The cup layouts of the last key A, the hardest first.
  const std::vector<solver::ResultSimulate>& Results() const { return results_; }
  /// Grows whenever `Results` or `WhyNoLayouts` changes.
  int ResultsRevision() const { return resultsRevision_; }
  /// While `Results` is empty, what A would need to find some.
  NoLayouts WhyNoLayouts() const { return whyNoLayouts_; }
  /// The base levels not yet used.
  const std::vector<std::string>& BaseLevels() const { return stringLevelBase_; }

  // Commands.

  /// Key C: an empty grid of the size in `values`.
  void GenerateGrid();
  /// Key D: a new board from a random unused base level. A draw that gives no board, as when its
  /// file is missing, says so and leaves the board as it was.
  bool CreateLevelFromRandomBase();
  /// From the base level at that position of `BaseLevels`; the next saves mark it used.
  bool CreateLevelFromBase(int position);
  /// Opens a saved level, or else one of the pack's "LevelsJson" files, by a name such as
  /// "Level12", with all that the file holds.
  bool LoadLevelFromJsonData(std::string_view fileName);
  /// Key S: saves the board as "Level" and `LevelId`, and marks the base level at the position of
  /// the last draw used, the first one before any draw.
  bool SaveLevel();
  /// Key Z.
  bool AutoFillGroupHuman();
  /// Key A.
  bool CreateHoleExitFromAmountGroupHuman();
  /// Key F: ice with the action `PickIceHuman`, bombs with `AddBombHole`.
  bool AutoPick();
  /// Key B: the full rules.
  bool CheckLevel();
  /// Key V: the cells alone.
  bool CheckCells();
  /// Gives the cups the colours of a result of key A; refuses one made for other columns.
  bool ApplyResult(int index);
  /// Key X shows the list of cup layouts, or hides it; key A shows it. While it shows, the left
  /// button leaves the board alone.
  bool IsResultListShown() const { return isResultListShown_; }
  void ToggleResultList() { isResultListShown_ = !isResultListShown_; }
  /// Whether every flood of the solver logs each cell that it examines ("BFS CHECKKKKKKK") and
  /// each group that it takes ("BFS WIDEN").
  bool ValidDebug() const { return validDebug_; }
  void SetValidDebug(bool validDebug);

  // Buttons of the board.
  /// A group of the current colour on every free block.
  void GenerateGroupHuman();
  /// One hole at a random free block.
  void AutoCreateHole();
  /// Removes every group.
  void RemoveCells();

  // The scene's own group step, beside the fill of key Z, which grows its groups on a copy.
  static constexpr int kSceneTriesPerColor = 1000;
  /// Places one random shape of `avaSize` blocks or one fewer (five at most) of each used colour
  /// on the board, within `split`, the people that each entry of `ColorsUsed` may come to; true
  /// when it placed any. The groups it places can be taken back.
  bool AutoCreateGroupHuman(int avaSize, const std::vector<int>& split);
  /// Takes back the groups placed by `AutoCreateGroupHuman` since the last `ClearBackUpAuto`.
  void BackToBackUpAuto();
  /// Keeps the groups placed so far. A fill and a new board do the same.
  void ClearBackUpAuto() { listActionLast_.clear(); }
  /// Removes everything, cups included.
  void ReloadAll();

  // The mouse.
  void PointerDown(MouseButton button);
  /// One frame of a held button. Returns whether the frame's step ends here, so that the right
  /// button is not handled in it.
  bool PointerHeld(MouseButton button, const PointerTarget& target, float frameSeconds);
  void PointerUp(MouseButton button);
  bool IsHeld(MouseButton button) const { return holds_[Index(button)].isHeld; }

  /// After a generator: true for success, false for failure. The window plays a sound.
  engine::Signal<bool> finished;

 private:
  struct Hold {
    bool isHeld = false;
    float seconds = 0;
  };

  static int Index(MouseButton button) { return button == MouseButton::Left ? 0 : 1; }

  bool RequireBoard(std::string_view command) const;
  bool RequireSolution(std::string_view command) const;
  /// After every change of the board; `keepsSolution` for changes of the cups alone.
  void Changed(bool keepsSolution = false);
  void Finish(bool isSuccess);
  /// Replaces the board, and forgets all that belonged to the old one.
  void SetBoard(level::LevelDataJson data);
  level::LevelDataJson EmptyBoard() const;
  bool IsStepDue(Hold& hold, float frameSeconds);

  bool LeftStep(const PointerTarget& target, float frameSeconds);
  void RightStep(GridPoint cell, float frameSeconds);
  void AddHoleAt(GridPoint anchor, int colorId);
  int DrawHoleColor();
  void ClickTunnel(GridPoint anchor);
  void TurnTunnel(int index);
  void ClickLock(int holeIndex);
  bool IsLock(int holeIndex) const;
  void Delete(const CellInfo& info);
  void DeleteHole(int index);

  engine::Preferences& preferences_;
  ProjectFolder project_;
  engine::Random& random_;
  solver::Validate validate_;
  solver::ExitLayoutSearch layouts_;

  std::optional<level::LevelDataJson> levelData_;
  int revision_ = 0;
  TypeAction currentTypeAction_ = TypeAction::AddHole;
  std::string textCurrentAction_;
  int currentColorId_ = 0;
  std::optional<int> currentHolePickLock_;
  int shapeSize_ = 4;
  std::optional<solver::Solution> solution_;
  std::vector<solver::ResultSimulate> results_;
  int resultsRevision_ = 0;
  NoLayouts whyNoLayouts_ = NoLayouts::NotSearched;
  std::vector<std::string> stringLevelBase_;
  std::string stringUsed_;
  /// The position in `stringLevelBase_` of the last draw, 0 before the first: each save marks the
  /// base level at that position used.
  int randomBase_ = 0;
  std::array<Hold, 2> holds_{};
  /// The anchors of the groups placed by the scene's group step since the last commit.
  std::vector<GridPoint> listActionLast_;
  bool isResultListShown_ = false;
  bool validDebug_ = false;
};

/// The shape size that a difficulty starts with: 4, 2, then 1.
int ShapeSizeOf(int difficult);

}  // namespace editor
