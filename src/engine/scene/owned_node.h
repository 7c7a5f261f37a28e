#pragma once

#include "engine/scene/stage.h"

namespace engine {

/// A subtree that is deleted with this handle, at once. An object that builds onto a stage keeps
/// one after the members that its components refer to, so that none of them outlives those.
/// It must not end during a frame.
class OwnedNode {
 public:
  /// Fills the parent.
  explicit OwnedNode(Node& parent) : node_(parent.AddChild().Fill()) {}
  OwnedNode(const OwnedNode&) = delete;
  OwnedNode& operator=(const OwnedNode&) = delete;
  ~OwnedNode() {
    Stage& stage = node_.GetStage();
    node_.Destroy();
    stage.EndFrame();
  }

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace engine
