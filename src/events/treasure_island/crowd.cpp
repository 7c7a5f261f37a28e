#include "events/treasure_island/crowd.h"

#include "engine/scene/stage.h"
#include "player/user_controller.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace events {
namespace {

using engine::Vec2;

constexpr Vec2 kPlaces[Crowd::kSlots] = {{0, 26},    {-80, 34},  {80, 34},  {-38, 88},
                                         {38, 88},   {-112, 84}, {112, 84}, {0, 138},
                                         {-74, 134}, {74, 134},  {36, 182}};
constexpr float kOwnSide = 106;

}  // namespace

Crowd::Crowd(engine::Node& node, const player::UserController& user)
    : Component(node), user_(user) {
  ui::AddImage(node, "theme/shadow", {}, {270, 70});
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    avatars_[slot] = &node.Spawn<AvatarView>(kPlaces[slot], slot == 0 ? kOwnSide : kAvatarSide);
    ui::Bob(Slot(slot), 3, 1.4f, static_cast<float>(slot) * 0.37f);
  }
  ui::AddPill(Slot(0), "You", ui::Tone::Gold, {0, -50}, {76, 34});
}

void Crowd::Draw(int count) {
  engine::Random& random = GetStage().EffectsRandom();
  for (int slot = 0; slot < kSlots; ++slot) {
    Slot(slot).SetActive(slot < count);
    if (slot >= count) continue;
    faces_[slot] = slot == 0 ? Face{user_.AvatarId(), user_.FrameId()}
                             : Face{random.Range(0, player::kAvatarCount),
                                    random.Range(0, player::kFrameCount)};
    CopyFace(slot, *avatars_[slot]);
  }
}

void Crowd::CopyFace(int index, AvatarView& avatar) const {
  avatar.Show(faces_[index].avatarId, faces_[index].frameId);
}

}  // namespace events
