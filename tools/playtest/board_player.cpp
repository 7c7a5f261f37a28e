#include "playtest/board_player.h"

#include <fmt/core.h>

#include "board/game_controller.h"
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

board::GameController* BoardOf(Driver& driver) {
  board::GameController* board = ShownBoard(driver.GetStage());
  return board && board->HasLevel() ? board : nullptr;
}

void Settle(Driver& driver) {
  const engine::Ref<board::GameController> board = BoardOf(driver);
  const auto isSettled = [&board] { return !board || board->IsSettled(); };
  if (!driver.WaitUntil(isSettled, kLongestSettleSeconds)) throw Error("the board does not settle");
}

void TapHole(Driver& driver, int fileIndex) {
  const auto point = RequireBoard(driver).PointOfHole(fileIndex);
  if (!point) throw Error(fmt::format("there is no hole {} on the board", fileIndex));
  driver.Click(driver.PixelOf(*point));
}

void TapCell(Driver& driver, int x, int y) {
  const auto point = RequireBoard(driver).PointOfCell(x, y);
  if (!point) throw Error(fmt::format("there is no cell ({}, {})", x, y));
  driver.Click(driver.PixelOf(*point));
}

}  // namespace playtest
