/*
 * Checks a parsed level and describes at most one fault in words. Inspector goes through the grid
 * size, the blocks, the group count and the cups in that order, and each failed check goes to
 * Report, which keeps the first. ParseValidLevel puts this behind the parser, so its caller gets
 * either a level that passed both or an error.
 */
#include "level/validation.h"

#include <algorithm>

#include <fmt/core.h>

#include "level/blocks.h"

namespace level {
namespace {

// 16 / 4 = 4 groups fill one cup.
constexpr int kGroupsPerCup = kHumansPerCup / kHumansPerGroup;
constexpr int kLastColor = kColorCount - 1;
constexpr int kLastDirection = static_cast<int>(Direction::Right);

/// Walks a record and keeps the first fault that it meets.
class Inspector {
 public:
  explicit Inspector(const LevelDataJson& level) : level_(level) {}

  // The size comes first because the anchors are measured against it: a width of 0 would otherwise
  // be blamed on the first block. A fault does not stop the walk; later ones are just not kept.
  std::optional<std::string> Inspect() {
    CheckRange("width", level_.SizeX, kMinGridSize, kMaxGridSize);
    CheckRange("height", level_.SizeY, kMinGridSize, kMaxGridSize);
    CheckEach("group", level_.ListGroupHuman,
              [this](const GroupHumanJson& group) { CheckColor(group.ColorIdGroup); });
    CheckEach("hole", level_.listHoles, [this](const HoleJson& hole) {
      CheckColor(hole.ColorIdHole);
      // Any negative colour is no layer.
      if (hole.UpColorId >= 0) CheckRange("upper colour", hole.UpColorId, 0, kLastColor);
    });
    // An obstacle has nothing beyond its anchor, which CheckEach tests itself.
    CheckEach("obstacle", level_.listObstacles, [](const ObstacleJson&) {});
    CheckEach("tunnel", level_.listTunnels, [this](const TunnelJson& tunnel) {
      CheckRange("direction", tunnel.DirectTunnel, 0, kLastDirection);
      for (const int color : tunnel.listColorIdGroupMan) CheckColor(color);
    });
    CheckGroupCount();
    CheckCups();
    return fault_;
  }

 private:
  template <class Block, class Check>
  void CheckEach(std::string_view kind, const std::vector<Block>& blocks, Check check) {
    for (std::size_t index = 0; index < blocks.size(); ++index) {
      // Set before the checks, since their messages begin with it, as in "group 3 has colour 9,
      // outside 0 to 6". The index counts from 0.
      subject_ = fmt::format("{} {}", kind, index);
      CheckAnchor(blocks[index].indexX, blocks[index].indexY);
      check(blocks[index]);
    }
  }

  void CheckAnchor(int x, int y) {
    // On a grid 10 wide, x = 9 passes and x = 10 fails, whatever the size of the block.
    if (x >= 0 && x < level_.SizeX && y >= 0 && y < level_.SizeY) return;
    Report(fmt::format("{} has its anchor ({}, {}) off the grid", subject_, x, y));
  }

  void CheckColor(int color) { CheckRange("colour", color, 0, kLastColor); }

  void CheckRange(std::string_view what, int value, int min, int max) {
    if (value >= min && value <= max) return;
    Report(fmt::format("{} has {} {}, outside {} to {}", subject_, what, value, min, max));
  }

  void CheckGroupCount() {
    const int count = CountGroups(level_);
    // Zero needs its own test because 0 % 4 is 0 as well. 12 groups pass, enough for 3 cups; 10 do
    // not.
    if (count > 0 && count % kGroupsPerCup == 0) return;
    Report(
        fmt::format("the group count {} is not a positive multiple of {}", count, kGroupsPerCup));
  }

  void CheckCups() {
    // A level without cups builds no column; its first move finds every cup full.
    const auto& columns = level_.ListVerticalHoleExitJsons;
    // Columns past the first three are not played, so a bad colour there is no fault.
    for (int index = 0; index < std::min(kMaxColumns, static_cast<int>(columns.size())); ++index) {
      subject_ = fmt::format("a cup of column {}", index);
      for (const HoleExitJson& cup : columns[index].ListHoleExitJson)
        CheckColor(cup.ColorIdHoleExit);
    }
  }

  void Report(std::string fault) {
    if (!fault_) fault_ = std::move(fault);
  }

  const LevelDataJson& level_;
  std::string subject_ = "the grid";
  std::optional<std::string> fault_;
};

}  // namespace

int CountGroups(const LevelDataJson& level) {
  // 5 groups on the grid and tunnels that hold 2 and 1 count as 8.
  std::size_t count = level.ListGroupHuman.size();
  for (const TunnelJson& tunnel : level.listTunnels) count += tunnel.listColorIdGroupMan.size();
  return static_cast<int>(count);
}

std::optional<std::string> FindFault(const LevelDataJson& level) {
  return Inspector(level).Inspect();
}

LevelResult ParseValidLevel(std::string_view json) {
  LevelResult result = ParseLevel(json);
  if (!result.level) return result;
  // The level is dropped along with the fault, so a result never carries both.
  if (std::optional<std::string> fault = FindFault(*result.level)) return {.error = *fault};
  return result;
}

}  // namespace level
