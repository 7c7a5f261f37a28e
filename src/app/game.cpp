/*
 * Builds one run of the game and joins its parts through signals. The constructor creates the
 * rules and services, registers a builder for each scene and starts the loader; the builders fill
 * `home_` and `gameplay_` along with the same pointers in `context_`. When loading is done, the
 * home screen is switched in and purchases get the object that grants and shows them. Beside this,
 * a routine ticks the lives, and each reported purchase is logged and sent to the backend with the
 * player's state.
 */
#include "app/game.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "screens/common/popup_message.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/home/home_controller.h"
#include "screens/loading/loading_screen_ui.h"
#include "screens/loading/scene_controller.h"
#include "ui/sound_controller.h"

namespace app {
namespace {

using engine::Node;
namespace CONSTANT = player::CONSTANT;

/// What is absent or of another kind than `fallback` reads as that.
template <class T>
T Setting(const nlohmann::json& settings, const char* key, T fallback) {
  // `find` gives `end()` on anything but an object, so null settings yield the fallback too. Kinds
  // must match exactly: with a fallback of `false`, a setting of `1` is a number and not a
  // boolean, and reads as `false`.
  const auto found = settings.find(key);
  const bool isUsable = found != settings.end() && found->type() == nlohmann::json(fallback).type();
  return isUsable ? found->get<T>() : fallback;
}

// Failures count within one run only.
engine::Preferences& ResetFailCounters(engine::Preferences& preferences) {
  // The same object is returned, so that the reset can stand inside the initialiser of `events_`,
  // before `Events` is constructed with these preferences.
  preferences.SetInt(CONSTANT::CountFailLevel, 0);
  preferences.SetInt(CONSTANT::CountFailLevelForPackageSale, 0);
  return preferences;
}

}  // namespace

Game::Game(engine::Stage& stage, const engine::Device& device, const GameSetup& setup)
    : device_(device),
      systemController_(device.preferences, setup.dataFolder, setup.initGameplayWhenStart),
      random_(setup.seed),
      levels_(device.assets),
      wallet_(device.preferences),
      lives_(device.preferences, device.clock),
      backend_(stage.GetScheduler(), device, setup.settings, setup.system),
      serverController_(backend_.Client()),
      soundNode_(stage.Root()),
      ui_{stage,
          soundNode_->Add<ui::SoundController>(device.audio, device.haptics, device.preferences),
          {}},
      services_(device, stage.GetScheduler(), random_, wallet_, setup.providers,
                services::ReadSettings(setup.settings)),
      // The last run's failures must not start a sale.
      events_({ResetFailCounters(device.preferences), device.clock, random_, stage.GetScheduler(),
               wallet_, lives_}),
      context_{.ui = ui_,
               .preferences = device.preferences,
               .clock = device.clock,
               .wallet = wallet_,
               .lives = lives_,
               .levels = levels_,
               .services = services_,
               .events = events_,
               .privacyPolicyUrl = Setting(setup.settings, "privacyPolicyUrl", std::string()),
               .isHack = Setting(setup.settings, "IsHack", false)},
      root_(stage.Root()),
      scope_(stage.GetScheduler()) {
  // Whatever the platform has put on the stage, such as a store's sheet, stays in front.
  root_->SendToBack();
  // Set before the scenes are requested, so that no screen can ask the library for a level first.
  if (setup.levelJson) levels_.ServeForEveryLevel(*setup.levelJson);
  scope_.Start(UpdateLifeTimer());
  scope_.Listen(services_.purchases.purchaseReported,
                [this](const auto& id, const auto& position) { ReportPurchase(id, position); });
  AddScenes();

  // The listener below keeps a bare reference to `message`, which lives under `root_`. `scope_` is
  // declared after `root_` and is therefore destroyed before it.
  auto& message = root_->Spawn<screens::PopupMessage>(ui_);
  scope_.Listen(device.events.problemReported,
                [&message](const std::string& problem) { message.Tell(problem); });
}

void Game::AddScenes() {
  auto& scenes = root_->AddChild().Fill().Add<engine::Scenes>();
  // Each builder sets the member and the pointer in `context_` together, so that this class and
  // the screens agree on which screen exists. Both stay null until the builder runs.
  scenes.Register("Home", [this](Node& scene) {
    context_.home = home_ = &scene.Spawn<screens::HomeController>(context_);
  });
  scenes.Register("Gameplay", [this](Node& scene) {
    context_.gameplay = gameplay_ = &scene.Spawn<screens::SceneGameplayController>(context_);
  });

  auto& loadingScreen = root_->Spawn<screens::LoadingScreenUI>();
  auto& loader = root_->Add<screens::SceneController>(scenes, &loadingScreen);
  // Connected before the first scene is requested, so that the signal cannot be missed.
  scope_.Listen(loader.loadingDone, [this] { OnLoadingDone(); });
  systemController_.LoadSceneWhenStart(loader);
}

void Game::OnLoadingDone() {
  isLoaded_ = true;
  // The loading screen's pictures are not seen again.
  root_->GetStage().ReleaseUndrawnPictures();
  ResetFailCounters(device_.preferences);
  // `gameplay_` is null when the run leaves that scene out. `home_` needs no such check, because
  // "Home" is requested in every run.
  if (gameplay_) gameplay_->SwitchToDifferentScene();
  home_->SwitchToSceneHome(/*isCheck=*/false);
  // Purchases wait until there are screens to show them.
  purchaseGrants_.emplace(context_, *home_, gameplay_);

  // A new player goes straight into the first level.
  if (device_.preferences.GetInt(SystemController::kFirstTimePlayGameKey) == 0) {
    home_->OnButtonPlay();
  }
  // Must follow the check above, because it sets the key to 1: the other way round, no new player
  // would be sent into the first level. On later runs it returns without writing.
  systemController_.FirstTimePlayHandle();
}

backend::PlayerState Game::StateForBackend() const {
  using player::Booster;
  return {.level = wallet_.Currentlevel(),
          .coin = wallet_.Coin(),
          .boosterAddQueuePlace = wallet_.CountBooster(Booster::AddQueuePlace),
          .boosterGetHumanAroundHole = wallet_.CountBooster(Booster::GetHumanAroundHole),
          .boosterGetHumanSameColor = wallet_.CountBooster(Booster::GetHumanSameColor),
          .loseStreak = device_.preferences.GetInt(CONSTANT::LogLoseStreak),
          .winStreak = device_.preferences.GetInt(CONSTANT::LogWinStreak),
          .treasureIslandStep = events_.treasureIsland.CurrentStep(),
          .currentWinStreak = events_.winStreak.NumberCurrentWinStreak()};
}

void Game::ReportPurchase(const std::string& productId, const std::string& positionBuy) {
  // One snapshot serves both the log and the backend, so that the two report the same numbers.
  const backend::PlayerState state = StateForBackend();
  engine::Log(
      "level : {}  Id_IAP : {}  Coin : {}   CountBooster1 : {}   CountBooster2 : {}"
      "    CountBooster3 : {}   LogLoseStreak : {}   LogWinStreak : {}"
      "   CurrentTreasureIsland : {}   CurrentWinStreak100 : {}    PositionBuy : {}",
      state.level, productId, state.coin, state.boosterAddQueuePlace,
      state.boosterGetHumanAroundHole, state.boosterGetHumanSameColor, state.loseStreak,
      state.winStreak, state.treasureIslandStep, state.currentWinStreak, positionBuy);
  serverController_.OnLogCurrentStateUser(productId, positionBuy, state);
}

engine::Routine Game::UpdateLifeTimer() {
  while (true) {
    // Ticks before it waits, so that the lives need not wait a second for their first update. The
    // loop has no end of its own.
    lives_.Tick();
    co_await engine::Seconds(1);
  }
}

}  // namespace app
