#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "level/level_json.h"
#include "levels/plan.h"
#include "levels/replay.h"

// Makes one level to its plan, and proves it on the real board.
namespace levels {

/// How many careless plays measure a level.
inline constexpr int kCarelessRuns = 120;

struct MadeLevel {
  level::LevelDataJson record;
  /// A win on the real board, tap by tap.
  Taps solution;
  /// The careless player's wins, in percent of `kCarelessRuns` plays, or of three times as many
  /// near the edge of a grade's band.
  double carelessPercent = 0;
  /// Boards drawn before this one was kept.
  int attempts = 0;
};

/// The careless player's share of wins on the real board, in percent; and whether that player was
/// ever left with no move and no outcome.
struct CarelessMeasure {
  double percent = 0;
  bool isEverStuck = false;
  /// One of the careless wins, if any.
  std::optional<Taps> win;
};
CarelessMeasure MeasureCareless(const level::LevelDataJson& record, int levelNumber,
                                std::uint64_t seed, int runs = kCarelessRuns);

/// Whether a player could leave a lock shut for good: another hole may take the last of the key's
/// colour before the keyed hole moves anything, and no open, plain hole takes the locked one's
/// colour.
bool MayStayLocked(const level::LevelDataJson& record);

/// The features of a level that the careless player never runs into: taken off the board, the
/// same player on the same `runs` seeds taps and ends alike. Asked of ice on groups, closed holes,
/// keys, bombs and ice on holes; a colour layer always takes the first people of its colour, a
/// tunnel brings groups that the cups wait for, and a hidden group is seen late.
std::vector<Feature> FeaturesForShow(const level::LevelDataJson& record, int levelNumber,
                                     std::uint64_t seed, int runs);

/// Nothing when no board of the plan passed within the attempts allowed.
std::optional<MadeLevel> MakeLevel(const Plan& plan, const LevelPlan& wanted, std::uint64_t seed);

}  // namespace levels
