#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/backend_link.h"
#include "app/purchase_grants.h"
#include "app/system_controller.h"
#include "backend/game/server_controller.h"
#include "engine/device/device.h"
#include "engine/scene/owned_node.h"
#include "events/events.h"
#include "level/level_library.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "screens/context.h"
#include "services/services.h"
#include "ui/context.h"

namespace screens {
class HomeController;
class SceneGameplayController;
}  // namespace screens

namespace app {

/// What a run of the game is given beside the stage and the device.
struct GameSetup {
  /// What they refer to outlives the game.
  services::Providers providers;
  /// The whole settings object. Read only while the game is constructed.
  const nlohmann::json& settings;
  std::uint64_t seed = 0;
  /// The plain JSON text of a level that is served for whichever level is loaded.
  std::optional<std::string> levelJson;
  /// For the backend's device report.
  engine::SystemInfo system;
  /// False leaves the gameplay screen out: the home screen alone, from which no level starts.
  bool initGameplayWhenStart = true;
  /// Where the JSON file store keeps its files. Without one it keeps none.
  std::string dataFolder;
};

/// One run of the game: owns every rule, service and screen, and joins them. It shows the loading
/// screen at once, builds the two screens behind that in the next frames, and leaves the stage
/// empty when it ends.
class Game {
 public:
  Game(engine::Stage& stage, const engine::Device& device, const GameSetup& setup);

  /// Whether the loading screen has gone.
  bool IsLoaded() const { return isLoaded_; }

  /// Its JSON file store keeps records in the data folder, beside the preferences; nothing in the
  /// game keeps one there yet.
  SystemController& GetSystemController() { return systemController_; }

  // For tests and tools.
  /// The wallet, the lives, the services, the events and all else that the screens work with.
  screens::Context& Context() { return context_; }
  /// Each is null until its scene has been built.
  screens::HomeController* Home() const { return home_; }
  screens::SceneGameplayController* Gameplay() const { return gameplay_; }

 private:
  void AddScenes();
  void OnLoadingDone();
  backend::PlayerState StateForBackend() const;
  void ReportPurchase(const std::string& productId, const std::string& positionBuy);
  engine::Routine UpdateLifeTimer();

  // Each member may refer to those above it.
  engine::Device device_;
  SystemController systemController_;
  engine::Random random_;
  level::LevelLibrary levels_;
  player::GameResourceData wallet_;
  player::LivesState lives_;
  BackendLink backend_;
  backend::ZubenoServerController serverController_;
  engine::OwnedNode soundNode_;
  ui::Context ui_;
  services::Services services_;
  events::Events events_;
  screens::Context context_;
  engine::OwnedNode root_;
  screens::HomeController* home_ = nullptr;
  screens::SceneGameplayController* gameplay_ = nullptr;
  /// Purchases wait for the screens, which show them.
  std::optional<PurchaseGrants> purchaseGrants_;
  bool isLoaded_ = false;
  engine::Scope scope_;
};

}  // namespace app
