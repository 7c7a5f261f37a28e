#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/level_json.h"
#include "level/level_text.h"
#include "support/drawn_level.h"

namespace app {

/// What a month of play is played on: the shipped level pack with a winning list of taps for each
/// of its levels where the repository has both, else one made-up level for every level.
class MonthLevels {
 public:
  /// Relative to the source folder, in which the tests run.
  static constexpr const char* kPackFolder = "assets/LevelsQuendrix";
  static constexpr const char* kSolutions = "tests/levels/solutions.json";

  MonthLevels() {
    if (std::filesystem::is_directory(kPackFolder) && std::filesystem::exists(kSolutions)) {
      std::ifstream in(kSolutions);
      for (const auto& taps : nlohmann::json::parse(in)) solutions_.push_back(taps);
    } else {
      servedJson_ = level::WriteLevel(MadeUp(), level::JsonLayout::Compact);
    }
  }

  bool IsPack() const { return !servedJson_; }

  /// The text that stands in for every level file, or none when the packaged files are played.
  const std::optional<std::string>& ServedJson() const { return servedJson_; }

  /// The holes to tap, in file order from 0, that win the level when each is let settle.
  std::vector<int> Solution(int level) const {
    if (!IsPack()) return {0, 1, 2, 3, 4, 5};
    return solutions_.at(level - 1);
  }

  /// Six holes, each beside the eight groups of its colour, and two columns of a cup of each
  /// colour in the holes' order; the second hole has a bomb of two moves. Hole 5 and groups 43 to
  /// 45 are where the blenders' tutorials point.
  static level::LevelDataJson MadeUp() {
    level::LevelDataJson level = support::DrawnLevel({"AA0000",  //
                                                      "AA0000",  //
                                                      "BB1111",  //
                                                      "BB1111",  //
                                                      "CC2222",  //
                                                      "CC2222",  //
                                                      "DD3333",  //
                                                      "DD3333",  //
                                                      "EE4444",  //
                                                      "EE4444",  //
                                                      "FF5555",  //
                                                      "FF5555"},
                                                     {"012345", "012345"});
    level.listHoles[1].CountDownBomb = 2;
    return level;
  }

 private:
  std::optional<std::string> servedJson_;
  std::vector<std::vector<int>> solutions_;
};

}  // namespace app
