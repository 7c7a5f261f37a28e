#include <benchmark/benchmark.h>

#include "level/level_names.h"
#include "screens/home/home_controller.h"
#include "screens/home/tab_home_controller.h"
#include "support/played_game.h"

namespace screens {
namespace {

// The row of levels reads each level file once. A rebuild at the same level reads none (step 0);
// one after a win reads the one new file at the row's end (step 1), and one after a jump reads six
// (step 6). The iterations are counted so that the row never comes back to files it has read. The
// budget is 3 ms.
void RebuildHomeTab(benchmark::State& state) {
  const int firstLevel = static_cast<int>(state.range(0));
  const int step = static_cast<int>(state.range(1));
  support::PlayedGame game;
  game.StartAtHome(firstLevel);
  if (const level::LevelResult file =
          game.Context().levels.Load(level::FileNumberOfLevel(firstLevel));
      !file.level) {
    state.SkipWithError(file.error.c_str());
  }
  int level = firstLevel;
  for (auto _ : state) {
    level += step;
    game.Context().wallet.SetCurrentlevel(level);
    game.Game().Home()->TabHome().SetUpTabHome();
  }
}
BENCHMARK(RebuildHomeTab)->Args({48, 0})->Args({400, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildHomeTab)->Args({48, 1})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildHomeTab)->Args({48, 6})->Iterations(58)->Unit(benchmark::kMillisecond);

// From an empty data folder to the loading screen's pixels, with the renderer's start-up. Writing
// them out as a PNG stands in for showing them, and is slower. The budget is 500 ms.
void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    support::PlayedGame game;
    game.Shot(game.dataFolder / "first.png");
  }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace screens
