#pragma once

#include "engine/graphics/image.h"

namespace player {
class UserController;
}

namespace events {

/// A round portrait in its frame.
class AvatarView final : public engine::Component {
 public:
  AvatarView(engine::Node& node, engine::Vec2 at, float side);

  /// Ids below `player::kAvatarCount` and `player::kFrameCount`.
  void Show(int avatarId, int frameId);
  void Show(const player::UserController& user);

 private:
  engine::Image& avatar_;
  engine::Image& frame_;
};

}  // namespace events
