#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "level/level_names.h"
#include "level/validation.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"
#include "support/played_game.h"

namespace app {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

constexpr const char* kPlainPack = QUENDRIX_SOURCE_DIR "/assets/LevelsQuendrix/";
/// For each level in order, the holes of its file in an order that wins it.
constexpr const char* kSolutions = QUENDRIX_SOURCE_DIR "/tests/levels/solutions.json";

/// The plain file of the pack with the most groups, and of those the most holes and obstacles:
/// the most fruit to walk and the most to draw.
std::optional<std::string> ReadFullestLevel() {
  std::optional<std::string> fullest;
  std::tuple<int, std::size_t, std::size_t> most{-1, 0, 0};
  for (const std::string& name : level::ListStringLevelLoad()) {
    std::optional<std::string> json = engine::ReadFile(kPlainPack + name + ".json");
    if (!json) continue;
    const level::LevelResult parsed = level::ParseValidLevel(*json);
    if (!parsed.level) continue;
    const level::LevelDataJson& record = *parsed.level;
    const std::tuple size{level::CountGroups(record), record.listHoles.size(),
                          record.listObstacles.size()};
    if (size > most) {
      most = size;
      fullest = std::move(json);
    }
  }
  return fullest;
}

/// A field of /proc/self/status in kB, such as "VmRSS" or "VmHWM".
double StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kilobytes = 0;
  while (status >> name) {
    if (name == field + ":") {
      status >> kilobytes;
      return kilobytes;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

/// The real game, which the driver runs frame by frame, drawn into a picture of the window's size
/// as a window would show it.
class DrawnGame : public support::GameSurroundings, public playtest::Driver {
 public:
  /// Serves that level for every level, or else plays the pack.
  explicit DrawnGame(std::optional<std::string> level = std::nullopt)
      : Driver({.start =
                    [this](platform::Runtime& runtime, const playtest::Options& options) {
                      runtime_ = &runtime;
                      return std::make_unique<Run>(
                          runtime, GameSetup{providers.All(), runtime.GetStorage().LoadSettings(),
                                             options.seed, levelJson});
                    }},
               {.dataDir = dataFolder.Path(), .windowSize = engine::Vec2{kWidth, kHeight}}) {
    levelJson = std::move(level);
  }

  /// Starts a player who has played before on that level, draws the loading screen and home, and
  /// waits for the level to be shown.
  bool StartInLevel(int level) {
    Preferences().SetInt("FirstTimePlayGame", 1);
    Preferences().SetInt("CurrentLevel", level);
    RunFrames(1);
    Draw();
    if (!WaitUntil([this] { return Game().IsLoaded(); })) return false;
    Wait(0.5);
    Draw();
    Press("Play");
    Wait(1.0);
    return Board().HasLevel();
  }

  /// Whether a level is on and takes taps.
  bool IsInPlay() {
    board::GameController& board = Board();
    return board.HasLevel() && board.GetOutcome() == board::Outcome::Playing && !board.isPauseGame;
  }

  /// Goes on into the next level as a player would: Next on the win popup, Play at home, and the
  /// close button of whatever opens on the way, drawing each screen on the way. False when that
  /// does not lead into a level.
  bool EnterNextLevel() {
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps && !IsInPlay(); ++step) {
      const std::vector<std::string> buttons = Buttons();
      const auto has = [&buttons](std::string_view name) {
        return std::ranges::find(buttons, name) != buttons.end();
      };
      const auto close = std::ranges::find_if(
          buttons, [](std::string_view name) { return name.ends_with("Close"); });
      if (has("WinNext")) {
        Press("WinNext");
      } else if (close != buttons.end()) {
        Press(*close);
      } else if (has("Play")) {
        Press("Play");
      } else {
        return false;
      }
      Wait(1.5);
      Draw();
    }
    return IsInPlay();
  }

  /// Draws the frame and waits until it has been drawn.
  void Draw() {
    if (!offscreen_) {
      undrawnKilobytes_ = StatusKilobytes("VmRSS");
      offscreen_.emplace(kWidth, kHeight, runtime_->GetStorage().Assets());
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(offscreen_->Renderer().Native(), &info);
      rendererName_ = info.name;
    }
    runtime_->Draw(offscreen_->Renderer(), offscreen_->Glyphs(), {0, 0, kWidth, kHeight});
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(offscreen_->Renderer().Native(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel,
                         sizeof pixel);
  }

  /// The process's memory before the first drawing, which made the renderer and loaded textures.
  double UndrawnKilobytes() const { return undrawnKilobytes_; }
  /// The SDL renderer that draws, once something has been drawn.
  const std::string& RendererName() const { return rendererName_; }

  /// Taps a hole of the level's file as a finger would, without the two frames of a click.
  void TapHole(int hole) {
    if (const auto point = Board().PointOfHole(hole)) Board().Tap(*point);
  }

  app::Game& Game() { return static_cast<Run&>(GetProgram()).game; }
  board::GameController& Board() { return Game().Gameplay()->Board(); }

 private:
  struct Run : playtest::Program {
    Run(platform::Runtime& runtime, const GameSetup& setup)
        : game(runtime.GetStage(), runtime.GetDevice(), setup) {}
    app::Game game;
  };

  platform::Runtime* runtime_ = nullptr;
  std::optional<platform::Offscreen> offscreen_;
  std::string rendererName_;
  double undrawnKilobytes_ = 0;
};

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

// A whole frame of the fullest level in play: the game's update, the drawing of all of it, and the
// wait until the picture is there. A blender is tapped every half second, so that fruit walk, jump
// and pour in most frames; a level that ends is started again in an untimed frame. The bar is 8 ms
// at the 99th percentile, at 540 x 960 on software OpenGL.
void WholeFrameFullestLevel(benchmark::State& state) {
  const std::optional<std::string> level = ReadFullestLevel();
  if (!level) return state.SkipWithError("no level file in the pack");
  const int holes = static_cast<int>(level::ParseLevel(*level).level->listHoles.size());
  DrawnGame game(*level);
  if (!game.StartInLevel(1)) return state.SkipWithError("the level does not start");
  game.Draw();  // The first frame loads the textures and compiles the driver's shaders.

  constexpr int kFramesPerTap = 30;
  int frame = 0;
  int hole = 0;
  std::vector<double> milliseconds;
  std::vector<double> updateMilliseconds;
  for (auto _ : state) {
    if (game.Board().GetOutcome() != board::Outcome::Playing) {
      game.Board().ReloadLevel();
      game.RunFrames(1);
    }
    if (frame++ % kFramesPerTap == 0) game.TapHole(hole++ % holes);
    const auto start = std::chrono::steady_clock::now();
    game.RunFrames(1);
    const std::chrono::duration<double> updated = std::chrono::steady_clock::now() - start;
    game.Draw();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    milliseconds.push_back(took.count() * 1000);
    updateMilliseconds.push_back(updated.count() * 1000);
  }
  state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["max_ms"] = Percentile(milliseconds, 1.0);
  // The game's own part, before the drawing.
  state.counters["update_p99_ms"] = Percentile(updateMilliseconds, 0.99);
  state.SetLabel(game.RendererName());
}
BENCHMARK(WholeFrameFullestLevel)->UseManualTime()->Iterations(1200)->Unit(benchmark::kMillisecond);

// The memory of the whole process while the game plays the pack's levels one after another in one
// run, drawn through SDL's software renderer. The blenders of each level are tapped in the winning
// order of the pack's solutions, and the
// buttons lead on to the next level as a player's presses would (a level that something still holds
// up is loaded afresh by the board). Each is drawn once it has settled, and so is each screen and
// popup on the way to the next. `peak_mb` is the most that the process has held; `growth_mb` is
// what it holds after the last level beyond what it held after the tenth. The bars are 120 MB at
// the peak, and no growth.
void MemoryOverLevels(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const int levels = static_cast<int>(state.range(0));
  const std::optional<std::string> solutionsJson = engine::ReadFile(kSolutions);
  if (!solutionsJson) return state.SkipWithError("no solutions of the pack");
  const auto solutions = nlohmann::json::parse(*solutionsJson).get<std::vector<std::vector<int>>>();
  if (std::ssize(solutions) < levels) return state.SkipWithError("too few solutions");
  for (auto _ : state) {
    DrawnGame game;
    // A player who has been shown the boosters, whose introductions would take the winning taps.
    for (const char* introduced : {"IntroduceBooster0", "IntroduceBooster1", "IntroduceBooster2"}) {
      game.Preferences().SetInt(introduced, 1);
    }
    if (!game.StartInLevel(1)) return state.SkipWithError("the level does not start");
    state.counters["undrawn_mb"] = game.UndrawnKilobytes() / 1024;
    int won = 0;
    double afterTenth = 0;
    for (int played = 1; played <= levels; ++played) {
      if (!game.EnterNextLevel()) {
        game.Board().LoadLevel(/*isLoadNewLevel=*/true);
        game.Wait(1.0);
      }
      for (const int hole : solutions[played - 1]) {
        game.TapHole(hole);
        if (!game.WaitUntil([&game] { return game.Board().IsSettled(); })) {
          const std::string error =
              fmt::format("the board hangs in level {}, showing {} with the buttons {}", played,
                          fmt::join(game.Texts(), "|"), fmt::join(game.Buttons(), "|"));
          return state.SkipWithError(error.c_str());
        }
      }
      won += game.Board().IsWin() ? 1 : 0;
      game.Wait(2.0);
      game.Draw();
      if (played == 10) afterTenth = StatusKilobytes("VmRSS");
    }
    state.counters["levels_won"] = won;
    state.counters["level_reached"] = game.Preferences().GetInt("CurrentLevel");
    state.counters["rss_mb"] = StatusKilobytes("VmRSS") / 1024;
    state.counters["peak_mb"] = StatusKilobytes("VmHWM") / 1024;
    state.counters["growth_mb"] = (StatusKilobytes("VmRSS") - afterTenth) / 1024;
    state.SetLabel(game.RendererName());
  }
}
BENCHMARK(MemoryOverLevels)->Arg(413)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace app
