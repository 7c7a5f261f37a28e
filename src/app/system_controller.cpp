/*
 * Decides what a run loads first, remembers across runs that the first launch has been handled,
 * and passes JSON records on to a file store. The store exists only when a data folder was given,
 * so both JSON methods check for it.
 */
#include "app/system_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "player/json_data_service.h"
#include "screens/loading/scene_controller.h"

namespace app {

SystemController::SystemController(engine::Preferences& preferences, const std::string& dataFolder,
                                   bool initGameplayWhenStart)
    : initGameplayWhenStart(initGameplayWhenStart),
      preferences_(preferences),
      dataService_(dataFolder.empty() ? nullptr
                                      : std::make_unique<player::JsonDataService>(dataFolder)) {}

SystemController::~SystemController() = default;

void SystemController::LoadSceneWhenStart(screens::SceneController& sceneController) const {
  sceneController.LoadSceneAdditive("Home", /*showLoadingScreen=*/true);
  if (initGameplayWhenStart)
    sceneController.LoadSceneAdditive("Gameplay", /*showLoadingScreen=*/true);
}

void SystemController::FirstTimePlayHandle() {
  // Any value but 0 counts as handled, so later calls leave the key alone and log nothing.
  if (preferences_.GetInt(kFirstTimePlayGameKey) != 0) return;
  preferences_.SetInt(kFirstTimePlayGameKey, 1);
  engine::Log("First time!");
}

bool SystemController::SaveDataToJson(std::string_view relativePath,
                                      const nlohmann::json& sourceData) const {
  // Without a store the check stops here: the result is false and nothing is written.
  return dataService_ && dataService_->SaveData(relativePath, sourceData);
}

nlohmann::json SystemController::LoadDataFromJson(std::string_view relativePath) const {
  return dataService_ ? dataService_->LoadData(relativePath) : nullptr;
}

}  // namespace app
