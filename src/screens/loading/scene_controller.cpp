/*
 * Gathers scene loads into a batch, watches them each frame and announces when they are all done.
 * A load joins the task list and starts the watch; `Update` first runs the timed part of the bar
 * if the loading screen is up, then polls the tasks and hands over to `DoneLoading`. The two
 * `Async` calls bypass the list, so their callers must follow the returned tasks themselves.
 */
#include "screens/loading/scene_controller.h"

#include <algorithm>

#include "screens/loading/loading_screen_ui.h"

namespace screens {
namespace {

using engine::LoadSceneMode;

// The rest of the bar is kept for the moment when the scenes are really there.
constexpr float kTimedShareOfBar = 0.95f;

}  // namespace

void SceneController::MainStreamAsyncLoad(std::string sceneName, bool showLoadingScreen,
                                          LoadSceneMode loadSceneMode) {
  if (showLoadingScreen && loadingScreenUI_) {
    loadingScreenShowing_ = true;
    loadingScreenUI_->Show();
  }
  asyncLoadList_.push_back(scenes_.LoadAsync(std::move(sceneName), loadSceneMode));
  // Only the first load of a batch resets the clock; `exchange` returns true for those that join
  // later.
  if (!std::exchange(isLoading_, true)) timeCount_ = 0;
}

void SceneController::LoadScene(std::string sceneName, bool showLoadingScreen) {
  MainStreamAsyncLoad(std::move(sceneName), showLoadingScreen, LoadSceneMode::Single);
}

void SceneController::LoadSceneAdditive(std::string sceneName, bool showLoadingScreen) {
  MainStreamAsyncLoad(std::move(sceneName), showLoadingScreen, LoadSceneMode::Additive);
}

engine::Task SceneController::AsyncLoadAdditiveScene(std::string sceneName) {
  return scenes_.LoadAsync(std::move(sceneName), LoadSceneMode::Additive);
}

engine::Task SceneController::AsyncUnload(std::string sceneName) {
  return scenes_.UnloadAsync(std::move(sceneName));
}

bool SceneController::CheckMainStreamLoaded() const {
  // `none_of` is true for an empty list, so emptiness has to be ruled out separately.
  return !asyncLoadList_.empty() && std::ranges::none_of(asyncLoadList_, &engine::Task::IsRunning);
}

void SceneController::Update(float frameSeconds) {
  if (!isLoading_) return;
  if (loadingScreenShowing_ && timeCount_ < minLoadTime) {
    timeCount_ += frameSeconds;
    // With a minimum of 3 seconds, the bar stands at 0.475 after 1.5 seconds and stops near 0.95
    // until the tasks are done.
    loadingScreenUI_->UpdateProgress(timeCount_ * kTimedShareOfBar / minLoadTime);
  } else if (CheckMainStreamLoaded()) {
    Start(DoneLoading());
  }
}

// The full bar is on screen for one frame.
engine::Routine SceneController::DoneLoading() {
  // The batch is closed before the wait, so a load requested during that frame begins a new batch
  // with its own clock.
  isLoading_ = false;
  loadingScreenShowing_ = false;
  asyncLoadList_.clear();
  if (loadingScreenUI_) loadingScreenUI_->UpdateProgress(1);
  co_await engine::NextFrame();

  // The flag is true again if a new load asked for the loading screen during the wait; the screen
  // then has to stay up for it.
  if (loadingScreenUI_ && !loadingScreenShowing_) loadingScreenUI_->Hide();
  loadingDone.Emit();
}

}  // namespace screens
