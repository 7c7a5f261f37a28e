#pragma once

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "board/game_controller.h"
#include "platform/runtime.h"
#include "platform/storage/storage.h"
#include "playtest/driver.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "support/fake_providers.h"
#include "support/temp_folder.h"

namespace support {

/// What must be there before the driver, and outlive it.
struct GameSurroundings {
  TempFolder dataFolder;
  /// The phone's services: `providers.adNetwork.Finish()`, `providers.store.Pay(id)`.
  FakeProviders providers;
  /// Where set, served for whichever level is loaded from the next start on.
  std::optional<std::string> levelJson;
  bool initGameplayWhenStart = true;
};

/// The real application on a data folder of its own, played by presses: see `playtest::Driver`.
class PlayedGame : public GameSurroundings, public playtest::Driver {
 public:
  using StoredValues = engine::Preferences::Values;

  explicit PlayedGame(engine::Vec2 windowSize = {540, 960})
      : Driver({.start =
                    [this](platform::Runtime& runtime, const playtest::Options& options) {
                      return std::make_unique<Run>(
                          runtime, app::GameSetup{providers.All(),
                                                  runtime.GetStorage().LoadSettings(),
                                                  options.seed,
                                                  levelJson,
                                                  {},
                                                  initGameplayWhenStart,
                                                  runtime.GetStorage().Folder().Path()});
                    }},
               {.dataDir = dataFolder.Path(), .windowSize = windowSize}) {}

  /// Starts as a player who has played before and is on that level, and waits for the home screen.
  void StartAtHome(int level, const StoredValues& stored = {}) {
    Preferences().SetInt("FirstTimePlayGame", 1);
    Preferences().SetInt("CurrentLevel", level);
    for (const auto& [key, value] : stored) Preferences().Set(key, value);
    WaitForLoading();
  }

  /// The same, then presses the play button.
  void StartInLevel(int level, const StoredValues& stored = {}) {
    StartAtHome(level, stored);
    Tap("Play");
  }

  /// Quits, lets so many seconds pass, and starts again on the same data folder.
  void Relaunch(double secondsAway = 0) {
    Restart();
    // Not `Skip`, which would start the game first.
    Clock().Advance(std::chrono::round<engine::Ticks>(std::chrono::duration<double>(secondsAway)));
    WaitForLoading();
  }

  void WaitForLoading() {
    if (!WaitUntil([this] { return Game().IsLoaded(); })) throw playtest::Error("loading hangs");
    Wait(kTransitionSeconds);
  }

  /// Presses a button, and waits until a popup or tab has opened or closed.
  void Tap(std::string_view button) {
    Press(button);
    Wait(kTransitionSeconds);
  }

  /// Presses the holes at these indexes of the level's file, and lets the board settle after each.
  void TapHoles(std::initializer_list<int> holes) {
    for (const int hole : holes) {
      Click(PixelOf(Board().PointOfHole(hole).value()));
      if (!WaitUntil([this] { return Board().IsSettled(); }))
        throw playtest::Error("the board hangs");
    }
    Wait(kTransitionSeconds);
  }

  int Stored(std::string_view key, int fallback = 0) { return Preferences().GetInt(key, fallback); }

  /// These end with the run: ask again after a `Relaunch`.
  app::Game& Game() { return static_cast<Run&>(GetProgram()).game; }
  screens::Context& Context() { return Game().Context(); }
  board::GameController& Board() { return Game().Gameplay()->Board(); }

 private:
  static constexpr double kTransitionSeconds = 0.35;

  struct Run : playtest::Program {
    Run(platform::Runtime& runtime, const app::GameSetup& setup)
        : game(runtime.GetStage(), runtime.GetDevice(), setup) {}

    app::Game game;
  };
};

}  // namespace support
