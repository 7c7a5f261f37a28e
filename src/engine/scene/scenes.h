#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Named subtrees below its node, each built on request in a later frame, one scene a frame.
/// A load or unload is done when its task no longer runs.
class Scenes final : public Component {
 public:
  using Builder = std::function<void(Node& root)>;

  using Component::Component;

  void Register(std::string name, Builder build);

  /// The scene's root fills the canvas. `Single` first unloads every other scene. A scene that is
  /// unknown or already loaded is left as it is.
  Task LoadAsync(std::string name, LoadSceneMode mode);
  Task UnloadAsync(std::string name);
  bool IsLoaded(std::string_view name) const;

 private:
  struct Scene {
    std::string name;
    Builder build;
    Ref<Node> root;
  };

  Routine Load(std::string name, LoadSceneMode mode, Task previous);

  std::vector<Scene> scenes_;
  Task lastLoad_;
};

}  // namespace engine
