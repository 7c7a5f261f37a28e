/*
 * Queues loads by handing each one the task of the load before it, and looks a scene up by name
 * only when its turn comes, so that it may be registered after its load was asked for. Unloads do
 * not join that queue.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

namespace engine {

void Scenes::Register(std::string name, Builder build) {
  scenes_.push_back({std::move(name), std::move(build), {}});
}

Task Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
  return lastLoad_ = Start(Load(std::move(name), mode, lastLoad_));
}

Task Scenes::UnloadAsync(std::string name) {
  return Delay(0, [this, name = std::move(name)] {
    const auto scene = std::ranges::find(scenes_, name, &Scene::name);
    if (scene != scenes_.end() && scene->root) scene->root->Destroy();
  });
}

bool Scenes::IsLoaded(std::string_view name) const {
  const auto scene = std::ranges::find(scenes_, name, &Scene::name);
  return scene != scenes_.end() && scene->root;
}

Routine Scenes::Load(std::string name, LoadSceneMode mode, Task previous) {
  while (previous.IsRunning()) co_await NextFrame();
  co_await NextFrame();

  const auto wanted = std::ranges::find(scenes_, name, &Scene::name);
  if (wanted == scenes_.end() || wanted->root) co_return;
  for (const Scene& scene : scenes_) {
    if (mode == LoadSceneMode::Single && scene.root) scene.root->Destroy();
  }
  // Set before the builder runs, so `IsLoaded` already answers true inside it.
  wanted->root = GetNode().AddChild(name).Fill();
  wanted->build(*wanted->root);
}

}  // namespace engine
