#include <benchmark/benchmark.h>

#include "level/aes_encryption_helper.h"
#include "level/blocks.h"
#include "level/validation.h"
#include "support/board_rig.h"

namespace board {
namespace {

using level::GridPoint;

constexpr int kWidth = 20;
constexpr int kHeight = 28;
// Long enough that every character of a tap is still walking or jumping: the nearest arrives
// after one cell and the jump.
constexpr int kWalkingFrames = 30;
constexpr int kGroupsPerTap = 8;
constexpr int kFramesBeforeTap = 30;

/// The largest board, full: a blender in each corner and groups on every other cell, all of the
/// first blender's colour, so that its flood reaches every cell and it takes its eight groups.
level::LevelDataJson FullBoard() {
  level::LevelDataJson level{.SizeX = kWidth, .SizeY = kHeight};
  const GridPoint corners[] = {
      {0, 0}, {kWidth - 4, 0}, {0, kHeight - 4}, {kWidth - 4, kHeight - 4}};
  for (int index = 0; index < std::ssize(corners); ++index) {
    level.listHoles.push_back({.indexX = corners[index].x,
                               .indexY = corners[index].y,
                               .ColorIdHole = index,
                               .indexInListHole = index,
                               .KeyHole = level::kNoKey});
  }
  const auto isUnderHole = [&corners](int x, int y) {
    return std::ranges::any_of(corners, [x, y](GridPoint corner) {
      return x >= corner.x && x < corner.x + 4 && y >= corner.y && y < corner.y + 4;
    });
  };
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      if (!isUnderHole(x, y)) level.ListGroupHuman.push_back({.indexX = x, .indexY = y});
    }
  }
  const int cups = level::CountGroups(level) * level::kHumansPerGroup / level::kHumansPerCup;
  level.ListVerticalHoleExitJsons.resize(level::kMaxColumns);
  for (int cup = 0; cup < cups; ++cup) {
    level.ListVerticalHoleExitJsons[cup % level::kMaxColumns].ListHoleExitJson.emplace_back();
  }
  return level;
}

int FullBoardGroups() { return static_cast<int>(FullBoard().ListGroupHuman.size()); }

/// A board that stays loaded, drawn on a stage without pictures.
struct FullRig : support::BoardRig {
  FullRig() {
    Load(FullBoard());
    if (const auto fault = level::FindFault(record)) throw std::runtime_error(*fault);
  }

  /// A fresh copy of the board, with the old one gone, looked at for half a second.
  void Reload() {
    game.ReloadLevel();
    Frames(kFramesBeforeTap);
  }
  void TapFirstHole() { game.Tap(game.PointOfHole(0).value()); }
  int GroupsLeft() const { return static_cast<int>(State().groups.size()); }
};

// The path search over the whole board, the choice of eight groups, the departures and the
// distribution of 32 characters to cups and queue places. The budget is 0.1 ms.
void BoardTap(benchmark::State& state) {
  FullRig rig;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Reload();
    state.ResumeTiming();
    rig.TapFirstHole();
  }
}
BENCHMARK(BoardTap)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// From the encrypted file to the built board, with the previous board cleared. The budget is 5 ms.
void BoardLevelStart(benchmark::State& state) {
  const std::string encrypted = level::AESEncryptionHelper::Encrypt(
      level::WriteLevel(FullBoard(), level::JsonLayout::Compact));
  support::BoardRig rig([&encrypted](int) {
    const std::optional<std::string> text = level::AESEncryptionHelper::Decrypt(encrypted);
    return text ? level::ParseValidLevel(*text) : level::LevelResult{.error = "not decrypted"};
  });
  rig.wallet.SetCurrentlevel(100);
  for (auto _ : state) {
    rig.game.LoadLevel(/*isLoadNewLevel=*/false);
    // The old board goes at the end of the frame in which it was cleared.
    state.PauseTiming();
    rig.Frames(1);
    state.ResumeTiming();
  }
  if (!rig.game.HasLevel()) state.SkipWithError("the level did not load");
}
BENCHMARK(BoardLevelStart)->Unit(benchmark::kMillisecond);

// One frame of the stage while the 32 characters of a tap walk and jump, their blender spins and
// the rest of the board waits. The budget is 0.5 ms.
void BoardFrameWith32Walkers(benchmark::State& state) {
  FullRig rig;
  rig.TapFirstHole();
  int frame = kWalkingFrames;
  for (auto _ : state) {
    if (frame == kWalkingFrames) {
      state.PauseTiming();
      if (rig.game.IsSettled() || rig.GroupsLeft() != FullBoardGroups() - kGroupsPerTap) {
        state.SkipWithError("the characters of the tap are not under way");
        break;
      }
      rig.Reload();
      rig.TapFirstHole();
      // The walks begin in the frame after the tap.
      rig.Frames(1);
      frame = 0;
      state.ResumeTiming();
    }
    rig.Frames(1);
    ++frame;
  }
}
BENCHMARK(BoardFrameWith32Walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace board
