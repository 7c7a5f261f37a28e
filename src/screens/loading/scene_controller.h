#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace screens {

class LoadingScreenUI;

/// Loads scenes in batches behind the loading screen.
class SceneController final : public engine::Component {
 public:
  /// Without a loading screen a batch has no minimum time.
  SceneController(engine::Node& node, engine::Scenes& scenes, LoadingScreenUI* loadingScreenUI)
      : Component(node), scenes_(scenes), loadingScreenUI_(loadingScreenUI) {}

  /// A load that starts while a batch is watched joins it, and leaves its clock running.
  void MainStreamAsyncLoad(std::string sceneName, bool showLoadingScreen,
                           engine::LoadSceneMode loadSceneMode);
  void LoadScene(std::string sceneName, bool showLoadingScreen);
  void LoadSceneAdditive(std::string sceneName, bool showLoadingScreen);
  /// These two belong to no batch.
  engine::Task AsyncLoadAdditiveScene(std::string sceneName);
  engine::Task AsyncUnload(std::string sceneName);

  /// Whether there is a batch, and all of its loads are done.
  bool CheckMainStreamLoaded() const;

  /// A batch is over, and the loading screen has just been hidden.
  engine::Signal<> loadingDone;
  /// The shortest time that the loading screen stays up, in seconds.
  float minLoadTime = 3;

 private:
  void Update(float frameSeconds) override;
  engine::Routine DoneLoading();

  engine::Scenes& scenes_;
  LoadingScreenUI* loadingScreenUI_;
  std::vector<engine::Task> asyncLoadList_;
  float timeCount_ = 0;
  bool isLoading_ = false;
  bool loadingScreenShowing_ = false;
};

}  // namespace screens
