/*
 * Looks for cup colours that fill the queue as often as possible while a known solution still
 * wins. A search rebuilds the columns, draws shuffled patterns, cuts each to the column heights
 * and replays the solution's moves through an ExitArea; the survivors are sorted by their
 * full-queue moves. The signatures of tried layouts outlive a search, so each run draws new ones.
 * A chosen layout can be applied only while the columns keep the heights it was made for.
 */
#include "solver/exit_layout.h"

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "level/validation.h"

namespace solver {
namespace {

constexpr int kDefaultColumns = 2;
constexpr int kGroupsPerCup = level::kHumansPerCup / level::kHumansPerGroup;

std::vector<int> ColumnHeights(const level::LevelDataJson& data) {
  std::vector<int> heights;
  for (const level::VerticalHoleExitJson& column : data.ListVerticalHoleExitJsons) {
    heights.push_back(static_cast<int>(column.ListHoleExitJson.size()));
  }
  return heights;
}

/// One entry per cup that the level's people fill.
std::vector<int> CupColors(const level::LevelDataJson& data, const std::vector<int>& colorsUsed) {
  const ColorCounts people = CountPeople(data);
  std::vector<int> colors;
  for (int color : colorsUsed) {
    // The division drops a remainder. Two colours with 24 people each give one cup each, though
    // their 48 people make three cups of 16; FillsColumns then reports the mismatch.
    if (IsColor(color)) colors.insert(colors.end(), people[color] / level::kHumansPerCup, color);
  }
  return colors;
}

// The replay sees only the solution, so it would pass layouts for a board that no longer exists.
bool RequireSamePeople(const level::LevelDataJson& data, const Solution& solution) {
  ColorCounts taken{};
  for (const StepData& step : solution) taken[step.humanColor] += step.HumanCount();
  // Only the totals per colour are compared, which is all that the replay depends on besides the
  // order of the moves.
  if (taken == CountPeople(data)) return true;
  engine::LogError("The groups have changed since the last solution: run the solver again.");
  return false;
}

}  // namespace

bool CreateBaseHoleExit(level::LevelDataJson& data) {
  std::vector<level::VerticalHoleExitJson>& columns = data.ListVerticalHoleExitJsons;
  // Cleared before the checks, so a refusal leaves no old columns behind.
  columns.clear();
  const int groups = level::CountGroups(data);
  if (groups == 0 || groups % kGroupsPerCup != 0) {
    engine::Log("So group human : {}  thua/thieu human", groups);
    return false;
  }

  int& amount = data.amountColumnHoleExit;
  // `amount` is a reference, so the corrected number is stored in the level: 0 becomes 2, and 5
  // becomes 3.
  amount = amount <= 0 ? kDefaultColumns : std::min(amount, level::kMaxColumns);
  columns.resize(amount);
  for (int cup = 0; cup < groups / kGroupsPerCup; ++cup) {
    // Cups are dealt in turn, so heights differ by one at most: 5 cups over 2 columns give 3 and
    // 2.
    columns[cup % amount].ListHoleExitJson.emplace_back();
  }
  return true;
}

std::optional<ResultSimulate> ReplayLayout(const Solution& solution, ColorColumns layout) {
  ExitArea area;
  for (const std::vector<int>& colors : layout) {
    std::vector<HoleExit>& cups = area.holeExits.emplace_back().cups;
    cups.reserve(colors.size());
    for (int color : colors) cups.push_back({.holeColor = color});
  }
  ResultSimulate result{std::move(layout)};
  for (const StepData& step : solution) {
    if (!area.HoleExitSimulate(step.HumanCount(), step.humanColor)) return std::nullopt;
    // The area carries over from move to move. Two slots in use after a move add to entry 1; a
    // move that leaves the queue empty is not counted.
    if (const int used = SlotUsage(area.slots); used > 0) ++result.UsageCount[used - 1];
  }
  return result;
}

bool AutoPickColorHoleExit(level::LevelDataJson& data, const ResultSimulate& layout) {
  const auto isAsTall = [](int height, const std::vector<int>& colors) {
    return height == std::ssize(colors);
  };
  // Both the number of columns and each height must match, because the copying below writes into
  // the existing cups without a bound of its own.
  if (!std::ranges::equal(ColumnHeights(data), layout.ColorHole, isAsTall)) {
    engine::LogError("This layout was made for other columns: search again.");
    return false;
  }
  for (std::size_t column = 0; column < layout.ColorHole.size(); ++column) {
    std::ranges::transform(layout.ColorHole[column],
                           data.ListVerticalHoleExitJsons[column].ListHoleExitJson.begin(),
                           [](int color) { return level::HoleExitJson{color}; });
  }
  data.UseQueue = layout.FullQueueMoves();
  return true;
}

// Keeps a reference to the generator, which must outlive the search.
ExitLayoutSearch::ExitLayoutSearch(engine::Random& random, std::optional<CSVWriter> reports)
    : random_(random), reports_(std::move(reports)) {}

LayoutOutcome ExitLayoutSearch::CreateHoleExitFromAmountGroupHuman(
    level::LevelDataJson& data, const std::optional<Solution>& solution,
    const std::vector<int>& colorsUsed, int levelId) {
  if (!RequireSolution(solution) || !RequireSamePeople(data, *solution)) return {};
  // A refusal here leaves no columns, so the first run gives nothing and the loop ends at once.
  CreateBaseHoleExit(data);
  if (reports_) reports_->Delete(fmt::format("Level{}", levelId));

  LayoutOutcome outcome;
  const std::size_t seenBefore = seenHoleSignatures_.size();
  outcome.hadTried = seenBefore > 0;
  // Nothing ends the loop, as no retry could help; an empty list only counts as a failed run.
  while (auto results = SimulateAllHoleExits(data, *solution, colorsUsed)) {
    // A retry comes back empty when the earlier runs have used up the patterns, or when none
    // keeps the solution; it keeps the layouts found before it.
    if (!results->empty()) outcome.results = std::move(*results);
    outcome.found = !outcome.results.empty() && outcome.results.front().FullQueueMoves() > 0;
    if (outcome.found) break;
    // The count carries over between searches. If one succeeds after 10 failed runs, the next
    // gives up at its 41st failure.
    if (++countCreateHoleExit_ >= kMaxFailedRuns) {
      countCreateHoleExit_ = 0;
      break;
    }
  }
  // Every pattern drawn adds one signature, so the growth of the set is the number tried.
  outcome.tried = seenHoleSignatures_.size() - seenBefore;
  data.MaxUseQueue = outcome.found ? outcome.results.front().FullQueueMoves() : 0;
  engine::Log("MAX maxUsage: {}", data.MaxUseQueue);
  return outcome;
}

std::optional<std::vector<ResultSimulate>> ExitLayoutSearch::SimulateAllHoleExits(
    const level::LevelDataJson& data, const Solution& solution, const std::vector<int>& colorsUsed,
    int maxSamples) {
  const std::vector<int> colors = CupColors(data, colorsUsed);
  const std::vector<int> heights = ColumnHeights(data);
  const std::vector<Pattern> patterns =
      GeneratePatterns(colors, heights, seenHoleSignatures_, maxSamples, random_);
  engine::Log("PERMUTATION: {}", patterns.size());
  // Separates cups that cannot match the columns from a run that merely found no layout, which
  // returns an empty list.
  if (colors.empty() || !FillsColumns(colors, heights)) return std::nullopt;

  std::vector<ResultSimulate> results;
  for (const Pattern& pattern : patterns) {
    if (auto result = ReplayLayout(solution, CutIntoColumns(pattern, heights))) {
      results.push_back(std::move(*result));
    }
  }
  // Callers read the hardest layout from the front; equal ones stay in the order drawn.
  std::ranges::stable_sort(results, std::greater{}, &ResultSimulate::FullQueueMoves);
  return results;
}

}  // namespace solver
