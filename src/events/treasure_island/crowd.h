#pragma once

#include <array>
#include <optional>

#include "events/profile/avatar_view.h"

namespace events {

/// A huddle of avatars that stands for the field of players, on its node's origin. The first slots
/// are at the front, and the last to leave the field.
class Crowd final : public engine::Component {
 public:
  static constexpr int kSlots = 11;
  static constexpr float kAvatarSide = 88;

  /// The avatar and frame that a slot shows.
  struct Face {
    int avatarId = 0;
    int frameId = 0;
    /// The player's own, whatever the ids.
    bool isOwn = false;
    bool operator==(const Face&) const = default;
  };

  Crowd(engine::Node& node, const player::UserController& user);

  /// Switches every slot off, then shows the first `count` with faces drawn at random, but for
  /// `ownSlot`, which shows the player's own. The others keep the faces that they showed.
  void Draw(int count, std::optional<int> ownSlot = std::nullopt);
  engine::Node& Slot(int index) const { return avatars_[index]->GetNode(); }
  /// What the slot shows, or showed last.
  Face FaceOf(int index) const { return faces_[index]; }
  /// Gives `avatar` the face that the slot shows or last showed.
  void CopyFace(int index, AvatarView& avatar) const;

 private:
  const player::UserController& user_;
  std::array<AvatarView*, kSlots> avatars_{};
  std::array<Face, kSlots> faces_;
  /// Over the player's own avatar.
  engine::Node* youTag_;
};

}  // namespace events
