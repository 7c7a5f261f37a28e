#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "player/data_service.h"

namespace engine {
class Preferences;
}

namespace screens {
class SceneController;
}

namespace app {

/// What a run starts from: the two play scenes loaded behind the loading screen, the note that the
/// first launch has been handled, and the JSON file store.
class SystemController {
 public:
  static constexpr std::string_view kFirstTimePlayGameKey = "FirstTimePlayGame";

  /// Without a data folder the JSON file store keeps nothing.
  SystemController(engine::Preferences& preferences, const std::string& dataFolder,
                   bool initGameplayWhenStart);
  ~SystemController();

  /// "Home", and "Gameplay" as well when `initGameplayWhenStart`, both behind the loading screen.
  void LoadSceneWhenStart(screens::SceneController& sceneController) const;
  /// Notes the first launch, once.
  void FirstTimePlayHandle();

  /// False when there is no data folder, or as `player::JsonDataService::SaveData`.
  [[nodiscard]] bool SaveDataToJson(std::string_view relativePath,
                                    const nlohmann::json& sourceData) const;
  /// Null when there is no data folder or no such file; throws as
  /// `player::JsonDataService::LoadData`.
  nlohmann::json LoadDataFromJson(std::string_view relativePath) const;

  /// False leaves the gameplay screen out: the home screen alone, from which no level starts.
  const bool initGameplayWhenStart;

 private:
  engine::Preferences& preferences_;
  std::unique_ptr<player::IDataService> dataService_;
};

}  // namespace app
