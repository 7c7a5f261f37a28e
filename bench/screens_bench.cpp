#include <benchmark/benchmark.h>

#include "screens/home/home_controller.h"
#include "screens/home/tab_home_controller.h"
#include "support/played_game.h"

namespace screens {
namespace {

// Nearly all of it is the decrypting and parsing of six level files. The budget is 3 ms.
void RebuildHomeTab(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  support::PlayedGame game;
  game.StartAtHome(level);
  if (const level::LevelResult file = game.Context().levels.Load(level); !file.level) {
    state.SkipWithError(file.error.c_str());
  }
  for (auto _ : state) game.Game().Home()->TabHome().SetUpTabHome();
}
BENCHMARK(RebuildHomeTab)->Arg(48)->Arg(400)->Unit(benchmark::kMillisecond);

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
