#pragma once

#include "engine/core/ref.h"
#include "engine/flow/scope.h"

namespace engine {

class Graphic;
class Node;
class Stage;

/// Behaviour or a picture on a node, which owns it. Made by `Node::Add` or `Node::Spawn`; its
/// constructor takes the node first, and is where it builds its children.
///
/// The hooks run only while it is enabled and its node is shown. Its routines and listeners go on
/// while it is hidden: they end when it is destroyed, or by `StopAll`.
class Component : public Scope, public Referable {
 public:
  explicit Component(Node& node);
  virtual ~Component() = default;

  Node& GetNode() const { return node_; }
  Stage& GetStage() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled_; }
  /// Enabled, on a node that is shown.
  bool IsLive() const { return isLive_; }

 protected:
  /// Each time it becomes live, the first time right after its constructor.
  virtual void OnEnable() {}
  /// Once, before its first `Update`.
  virtual void OnStart() {}
  /// Each frame, before the routines. An override does not call the base.
  virtual void Update(float /*frameSeconds*/) { hasUpdate_ = false; }
  /// Each frame, after the routines. An override does not call the base.
  virtual void LateUpdate() { hasLateUpdate_ = false; }
  /// Each time it stops being live, by `Node::Destroy` too; not when the whole stage ends.
  virtual void OnDisable() {}

 private:
  friend class Node;
  friend class Painter;
  friend class Stage;

  virtual const Graphic* AsGraphic() const { return nullptr; }

  void RefreshLive();
  bool NeedsFrames() const { return isLive_ && (hasUpdate_ || hasLateUpdate_); }

  Node& node_;
  bool isEnabled_ = true;
  bool isLive_ = false;
  bool isAttached_ = false;
  bool isStarted_ = false;
  bool isListed_ = false;
  // The base hooks clear these at their first call, so a component without a hook costs no frame
  // time.
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
};

}  // namespace engine
