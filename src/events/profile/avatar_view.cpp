/*
 * Stacks two pictures of equal size, a portrait and its frame, and picks both by number. The
 * overload for a user forwards that user's two ids to the other one.
 */
#include "events/profile/avatar_view.h"

#include <fmt/core.h>

#include "player/user_controller.h"

namespace events {

// Both children fill the node, so `side` alone sets the size of the two pictures. The avatar is
// added first and the frame second, and that order decides how they are layered.
AvatarView::AvatarView(engine::Node& node, engine::Vec2 at, float side)
    : Component(node.At(at).Size(side, side)),
      avatar_(node.AddChild().Fill().Add<engine::Image>("")),
      frame_(node.AddChild().Fill().Add<engine::Image>("")) {}

void AvatarView::Show(int avatarId, int frameId) {
  // The ids go into the picture names as they are, so numbering starts at 0 and a range check is
  // left to the caller.
  avatar_.SetPicture(fmt::format("profile/avatar_{}", avatarId));
  frame_.SetPicture(fmt::format("profile/frame_{}", frameId));
}

void AvatarView::Show(const player::UserController& user) { Show(user.AvatarId(), user.FrameId()); }

}  // namespace events
