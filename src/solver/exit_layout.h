#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "level/level_json.h"
#include "solver/csv_writer.h"
#include "solver/exit_patterns.h"
#include "solver/step_data.h"
#include "solver/tally.h"

namespace solver {

/// A layout of cup colours with which a solution wins.
struct ResultSimulate {
  ColorColumns ColorHole;
  /// Entry i counts the moves after which exactly i + 1 queue slots held people.
  std::array<int, level::kQueuePlaceCount> UsageCount{};

  /// The moves after which every slot was in use: the measure of how hard the layout is.
  int FullQueueMoves() const { return UsageCount.back(); }
};

/// Replaces the level's columns by `amountColumnHoleExit` new ones (0 means 2, and 3 is the most),
/// dealing them one cup of colour 0 per 16 people. When the people do not make whole cups it logs
/// so, leaves no columns and returns false.
bool CreateBaseHoleExit(level::LevelDataJson& data);

/// Pours the moves of a solution into a layout; nothing when a move finds no room.
std::optional<ResultSimulate> ReplayLayout(const Solution& solution, ColorColumns layout);

/// Gives the level's cups the colours of a layout, and notes its use of the queue in `UseQueue`.
/// Refuses, with a logged error, a layout made for other columns.
bool AutoPickColorHoleExit(level::LevelDataJson& data, const ResultSimulate& layout);

struct LayoutOutcome {
  /// The hardest first. May hold easier layouts even when `found` is false.
  std::vector<ResultSimulate> results;
  /// Whether some layout fills all the queue slots.
  bool found = false;
  /// How many mixed layouts this search tried, none of them offered before.
  std::size_t tried = 0;
  /// Whether earlier searches had tried some, since the layouts were last forgotten.
  bool hadTried = false;
};

/// Searches for cup layouts that make a level hard but leave its solution intact. It offers no
/// layout twice until it is told to forget them.
class ExitLayoutSearch {
 public:
  static constexpr int kMaxSamples = 10000;
  static constexpr int kMaxFailedRuns = 51;

  /// With `reports`, each search first deletes the level's outdated report.
  explicit ExitLayoutSearch(engine::Random& random, std::optional<CSVWriter> reports = {});

  /// Rebuilds the level's columns, repeats `SimulateAllHoleExits` until a layout fills the queue or
  /// too many runs have failed, and sets `MaxUseQueue`. Without a solution of this level it logs an
  /// error and changes nothing.
  LayoutOutcome CreateHoleExitFromAmountGroupHuman(level::LevelDataJson& data,
                                                   const std::optional<Solution>& solution,
                                                   const std::vector<int>& colorsUsed, int levelId);

  /// One run: samples patterns for the level's columns as they stand, and gives those that survive
  /// the replay, the hardest first. Nothing when the cups do not match the people of `colorsUsed`.
  std::optional<std::vector<ResultSimulate>> SimulateAllHoleExits(
      const level::LevelDataJson& data, const Solution& solution,
      const std::vector<int>& colorsUsed, int maxSamples = kMaxSamples);

  /// To be called when the board gets new groups.
  void ForgetSeenLayouts() { seenHoleSignatures_.clear(); }

 private:
  engine::Random& random_;
  std::optional<CSVWriter> reports_;
  Signatures seenHoleSignatures_;
  /// The failed runs since a search last gave up; a success does not clear it.
  int countCreateHoleExit_ = 0;
};

}  // namespace solver
