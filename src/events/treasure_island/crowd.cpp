#include "events/treasure_island/crowd.h"

#include "engine/scene/stage.h"
#include "player/user_controller.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace events {
namespace {

using engine::Vec2;

// Low, so that the huddle on one stone leaves the numbers of the stones ahead in sight.
constexpr Vec2 kPlaces[Crowd::kSlots] = {{0, 22},    {-80, 29},  {80, 29},  {-38, 75},
                                         {38, 75},   {-112, 71}, {112, 71}, {0, 117},
                                         {-74, 114}, {74, 114},  {36, 155}};
// Above the head, where the avatars behind are drawn under it.
constexpr Vec2 kTagPlace{0, 50};

}  // namespace

Crowd::Crowd(engine::Node& node, const player::UserController& user)
    : Component(node), user_(user) {
  ui::AddImage(node, "theme/shadow", {}, {270, 70});
  // From the back to the front, so that the front slots are drawn over the others.
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    avatars_[slot] = &node.Spawn<AvatarView>(kPlaces[slot], kAvatarSide);
    ui::Bob(Slot(slot), 3, 1.4f, static_cast<float>(slot) * 0.37f);
  }
  youTag_ = &ui::AddPill(Slot(0), "You", ui::Tone::Gold, kTagPlace, {76, 34}).node;
  youTag_->SetActive(false);
}

void Crowd::Draw(int count, std::optional<int> ownSlot) {
  engine::Random& random = GetStage().EffectsRandom();
  youTag_->SetActive(false);
  for (int slot = 0; slot < kSlots; ++slot) {
    Slot(slot).SetActive(slot < count);
    if (slot >= count) continue;
    if (slot == ownSlot) {
      faces_[slot] = {.avatarId = user_.AvatarId(), .frameId = user_.FrameId(), .isOwn = true};
      youTag_->SetParent(Slot(slot));
      youTag_->SetActive(true);
    } else {
      // The avatar first, then the frame.
      const int avatarId = random.Range(0, player::kAvatarCount);
      faces_[slot] = {.avatarId = avatarId, .frameId = random.Range(0, player::kFrameCount)};
    }
    CopyFace(slot, *avatars_[slot]);
  }
}

void Crowd::CopyFace(int index, AvatarView& avatar) const {
  avatar.Show(faces_[index].avatarId, faces_[index].frameId);
}

}  // namespace events
