#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "level/aes_encryption_helper.h"
#include "level/level_names.h"
#include "screens/home/home_controller.h"
#include "screens/home/tab_home_controller.h"
#include "support/played_game.h"

namespace screens {
namespace {

/// The packaged files, with a large level of every rule in place of each level file that is not
/// there yet, encrypted as the pack's are.
class LevelPackAssets final : public engine::Assets {
 public:
  explicit LevelPackAssets(const engine::Assets& packaged)
      : packaged_(packaged),
        standIn_(level::AESEncryptionHelper::Encrypt(
            engine::ReadFile(QUENDRIX_SOURCE_DIR "/tests/board/levels/every_rule.json")
                .value_or(""))) {}

  std::optional<std::string> Read(std::string_view path) const override {
    std::optional<std::string> bytes = packaged_.Read(path);
    if (!bytes && path.starts_with(level::ENCRYPTED_LEVEL_FOLDER_PATH_NORMAL)) bytes = standIn_;
    return bytes;
  }

 private:
  const engine::Assets& packaged_;
  std::string standIn_;
};

/// The real game on a data folder of its own, reading its levels through `LevelPackAssets`.
class GameOnLevelPack : public support::GameSurroundings, public playtest::Driver {
 public:
  GameOnLevelPack()
      : Driver({.start =
                    [this](platform::Runtime& runtime, const playtest::Options& options) {
                      return std::make_unique<Run>(runtime, providers, options.seed);
                    }},
               {.dataDir = dataFolder.Path(), .windowSize = engine::Vec2{540, 960}}) {}

  app::Game& Game() { return static_cast<Run&>(GetProgram()).game; }

 private:
  struct Run : playtest::Program {
    Run(platform::Runtime& runtime, support::FakeProviders& providers, std::uint64_t seed)
        : assets(runtime.GetDevice().assets),
          device{assets,
                 runtime.GetDevice().audio,
                 runtime.GetDevice().haptics,
                 runtime.GetDevice().preferences,
                 runtime.GetDevice().clock,
                 runtime.GetDevice().events},
          settings(runtime.GetStorage().LoadSettings()),
          game(runtime.GetStage(), device, {providers.All(), settings, seed}) {}

    LevelPackAssets assets;
    engine::Device device;
    nlohmann::json settings;
    app::Game game;
  };
};

// Nearly all of it is the decrypting and parsing of six level files. The budget is 3 ms.
void RebuildHomeTab(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  GameOnLevelPack game;
  game.Preferences().SetInt("FirstTimePlayGame", 1);
  game.Preferences().SetInt("CurrentLevel", level);
  if (!game.WaitUntil([&game] { return game.Game().IsLoaded(); })) {
    state.SkipWithError("loading hangs");
  }
  if (const level::LevelResult file = game.Game().Context().levels.Load(level); !file.level) {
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
