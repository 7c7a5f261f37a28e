/*
 * Turns a reward into icons that burst out and fly to the target. Play decides which icons the
 * reward earns and where each begins; Launch takes one from the pool and runs two animations on it
 * side by side, one for its size and one for its path.
 */
#include "ui/reward_fly_in.h"

#include "engine/flow/tween.h"
#include "engine/scene/stage.h"
#include "ui/theme/reward_row.h"

namespace ui {
namespace {

constexpr float kFlightSeconds = 1;
constexpr int kScatter = 45;
constexpr float kIconSide = 150;

}  // namespace

RewardFlyIn::RewardFlyIn(engine::Node& node, const engine::Node& target)
    : Component(node), target_(target), icons_({[](engine::Node& parent) -> engine::Image& {
        return AddIcon(parent, "", {}, kIconSide);
      }}) {}

void RewardFlyIn::Play(const player::Reward& reward) {
  const auto scattered = [&random = GetStage().EffectsRandom()] {
    const auto draw = [&random] { return static_cast<float>(random.Range(-kScatter, kScatter)); };
    return engine::Vec2{draw(), draw()};
  };

  GetNode().BringToFront();
  if (reward.coins > 0) Launch(kCoinPicture, {});
  for (const player::Booster booster : player::kBoosters) {
    for (int i = 0; i < reward.CountOf(booster); ++i) Launch(BoosterPicture(booster), scattered());
  }
  if (reward.freePlayMinutes > 0) Launch(kFreePlayPicture, scattered());
}

void RewardFlyIn::Launch(std::string_view picture, engine::Vec2 from) {
  engine::Image& icon = icons_.Spawn(GetNode());
  icon.SetPicture(picture);
  engine::Node& node = icon.GetNode().At(from).Scale(0.4f);
  // The two scalings take 0.25 + 0.7 = 0.95 seconds, so the icon is at its smallest just before
  // the flight ends at 1.
  Start(engine::ScaleTo(node, 1.2f, kFlightSeconds * 0.25f, engine::Ease::OutBack)
            .Then(engine::ScaleTo(node, 0.5f, kFlightSeconds * 0.7f, engine::Ease::InQuad)));
  // The target's position is read once, at launch: a target that moves afterwards is not followed.
  Start(engine::MoveTo(node, node.PositionOf(target_), kFlightSeconds).Then([&node] {
    node.SetActive(false);
  }));
}

}  // namespace ui
