/*
 * Derives liveness from attachment, the component's own switch and its node's visibility, and
 * calls a hook only when the result flips.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace engine {

Component::Component(Node& node) : Scope(node.GetStage().GetScheduler()), node_(node) {}

Stage& Component::GetStage() const { return node_.GetStage(); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool isLive = isAttached_ && isEnabled_ && node_.IsShown();
  // Stored before the hooks run, so they see the new state.
  if (std::exchange(isLive_, isLive) == isLive) return;
  if (!isLive) {
    OnDisable();
    return;
  }
  GetStage().Enlist(*this);
  OnEnable();
}

}  // namespace engine
