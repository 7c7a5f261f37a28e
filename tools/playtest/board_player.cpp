/*
 * Turns holes, cells and cups into clicks on the running program. The board or the editor's view
 * gives a point, the driver converts it to a pixel and clicks there, and a missing target throws.
 * The taps do not wait for the board; `Settle` does that.
 */
#include "playtest/board_player.h"

#include <fmt/core.h>

#include "board/game_controller.h"
#include "editor/board_view.h"
#include "editor/editor_app.h"
#include "editor/editor_scene.h"
#include "playtest/driver.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

constexpr double kLongestSettleSeconds = 120;

board::GameController& RequireBoard(Driver& driver) {
  board::GameController* board = BoardOf(driver);
  if (!board) throw Error("no level is being played");
  return *board;
}

}  // namespace

// A board that is shown without a level counts as none.
board::GameController* BoardOf(Driver& driver) {
  board::GameController* board = ShownBoard(driver.GetStage());
  return board && board->HasLevel() ? board : nullptr;
}

void Settle(Driver& driver) {
  // Held as a `Ref` and tested at each check, since the board may go away during the wait; no
  // board counts as settled.
  const engine::Ref<board::GameController> board = BoardOf(driver);
  const auto isSettled = [&board] { return !board || board->IsSettled(); };
  if (!driver.WaitUntil(isSettled, kLongestSettleSeconds)) throw Error("the board does not settle");
}

void TapHole(Driver& driver, int fileIndex) {
  const auto point = RequireBoard(driver).PointOfHole(fileIndex);
  if (!point) throw Error(fmt::format("there is no hole {} on the board", fileIndex));
  driver.Click(driver.PixelOf(*point));
}

void TapCell(Driver& driver, int x, int y, engine::PointerButton button) {
  std::optional<engine::Vec2> point;
  // A level being played comes first, even inside the editor; the editor's own view is used when
  // there is none.
  if (board::GameController* board = BoardOf(driver)) {
    point = board->PointOfCell(x, y);
  } else if (auto* tool = dynamic_cast<editor::EditorApp*>(&driver.GetProgram())) {
    point = tool->Scene().Board().PointOfCell({x, y});
  } else {
    throw Error("no level is being played or edited");
  }
  if (!point) throw Error(fmt::format("there is no cell ({}, {})", x, y));
  driver.Click(driver.PixelOf(*point), button);
}

void TapCup(Driver& driver, int column, int depth) {
  // Cups are found through the editor's view alone, so this throws in any other program, even
  // while a level is being played.
  auto* tool = dynamic_cast<editor::EditorApp*>(&driver.GetProgram());
  if (!tool) throw Error("no level is being edited");
  const auto point = tool->Scene().Board().PointOfCup({column, depth});
  if (!point) throw Error(fmt::format("there is no cup {} in column {}", depth, column));
  driver.Click(driver.PixelOf(*point));
}

}  // namespace playtest
