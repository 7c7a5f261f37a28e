#pragma once

#include <array>

#include "events/profile/avatar_view.h"

namespace events {

/// A huddle of avatars that stands for the field of players, on its node's origin. The last slots
/// are at the back; the first, front and centre, is always the player.
class Crowd final : public engine::Component {
 public:
  static constexpr int kSlots = 11;
  static constexpr float kAvatarSide = 88;

  Crowd(engine::Node& node, const player::UserController& user);

  /// Shows the first `count` slots, with new faces.
  void Draw(int count);
  engine::Node& Slot(int index) const { return avatars_[index]->GetNode(); }
  /// Gives `avatar` the face that the slot shows or last showed.
  void CopyFace(int index, AvatarView& avatar) const;

 private:
  struct Face {
    int avatarId = 0;
    int frameId = 0;
  };

  const player::UserController& user_;
  std::array<AvatarView*, kSlots> avatars_{};
  std::array<Face, kSlots> faces_;
};

}  // namespace events
