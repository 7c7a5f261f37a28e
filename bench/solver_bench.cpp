#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/exit_layout.h"
#include "solver/group_fill.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"

namespace solver {
namespace {

constexpr int kFillRepetitions = 21;

/// The large board, filled in the same way on every machine, and its solution.
struct FullLevel {
  FullLevel() {
    engine::Random random(1);
    CountingStopwatch stopwatch(50);
    Validate validate(stopwatch);
    data.amountColumnHoleExit = level::kMaxColumns;
    while (!AutoFillGroupHuman(data, ColorsUsed(data), 2, validate, random)) {
    }
    solution = validate.WinPath().value();
    CreateBaseHoleExit(data);
  }

  level::LevelDataJson data = EmptyLargeLevel();
  Solution solution;
};

// One cup too many makes the level unwinnable, so the search has to try everything.
void SolverSearch(benchmark::State& state) {
  FullLevel full;
  engine::Random random(1);
  const auto layouts = ExitLayoutSearch(random).SimulateAllHoleExits(full.data, full.solution,
                                                                     ColorsUsed(full.data));
  AutoPickColorHoleExit(full.data, layouts.value().at(layouts->size() - 1));
  full.data.ListVerticalHoleExitJsons[0].ListHoleExitJson.emplace_back();
  const MapData map = ConvertData(full.data).value();

  SteadyStopwatch stopwatch;
  Validate validate(stopwatch);
  double nodes = 0;
  for (auto _ : state) {
    validate.ValidateLevel(map);
    nodes += validate.Counters().nodeCount;
  }
  state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
}
BENCHMARK(SolverSearch)->Unit(benchmark::kMillisecond);

// The argument is the shape size. Each repetition fills from a seed of its own.
void SolverGroupFill(benchmark::State& state) {
  static std::uint64_t seed = 0;
  engine::Random random(++seed);
  SteadyStopwatch stopwatch;
  Validate validate(stopwatch);
  for (auto _ : state) {
    level::LevelDataJson data = EmptyLargeLevel();
    state.counters["filled"] = AutoFillGroupHuman(
        data, ColorsUsed(data), static_cast<int>(state.range(0)), validate, random);
  }
}
BENCHMARK(SolverGroupFill)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->Repetitions(kFillRepetitions)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void SolverSampleAndReplay(benchmark::State& state) {
  const FullLevel full;
  engine::Random random(1);
  for (auto _ : state) {
    const auto results = ExitLayoutSearch(random).SimulateAllHoleExits(full.data, full.solution,
                                                                       ColorsUsed(full.data));
    state.counters["layouts"] = static_cast<double>(results.value().size());
  }
}
BENCHMARK(SolverSampleAndReplay)->Unit(benchmark::kMillisecond);

/// What one press of key A samples at most on a board of eight cups of two colours, whose 70
/// orderings never fill the queue slots: every run of the press that it repeats.
void SolverSampleFewCups(benchmark::State& state) {
  const Pattern colors = {0, 0, 0, 0, 1, 1, 1, 1};
  for (auto _ : state) {
    engine::Random random(1);
    Signatures seen;
    for (int run = 0; run < ExitLayoutSearch::kMaxFailedRuns; ++run) {
      benchmark::DoNotOptimize(
          GeneratePatterns(colors, {4, 4}, seen, ExitLayoutSearch::kMaxSamples, random));
    }
  }
}
BENCHMARK(SolverSampleFewCups)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solver
