#include "board/exits/vertical_hole_exit.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/exits/hole_exit.h"
#include "board/layout.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kFrontHeight = 80;
constexpr float kRowPitch = 104;
// A cup's height above its middle.
constexpr float kHeadroom = 68;
constexpr float kFrontScale = 1.08f;
constexpr float kBehindScale = 0.92f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 1100;

}  // namespace

VerticalHoleExit::VerticalHoleExit(Node& node, const level::VerticalHoleExitJson& record)
    : Component(node) {
  for (const level::HoleExitJson& cup : record.ListHoleExitJson) {
    Node& cupNode = node.AddChild().Anchor(engine::anchor::kBottom);
    cupNode.order = -static_cast<int>(HoleExits.size());
    HoleExits.push_back(&cupNode.Add<HoleExit>(cup.ColorIdHoleExit));
  }
  standing_ = HoleExits;
  node.Add<SizeWatcher>([this](Vec2 size) {
    rowsInView_ =
        1 + static_cast<std::size_t>(std::max(0.0f, size.y - kFrontHeight - kHeadroom) / kRowPitch);
    Respace(0);
  });
}

HoleExit* VerticalHoleExit::Front() const {
  const auto front = std::ranges::find(HoleExits, false, &HoleExit::isExited);
  return front == HoleExits.end() ? nullptr : *front;
}

void VerticalHoleExit::RemoveHoleExit0(float timeDelay) {
  if (HoleExit* front = Front()) QueueRemoval(*front, timeDelay);
}

void VerticalHoleExit::CheckRemoveHoleExit(float timeDelay) {
  for (auto cup = HoleExits.rbegin(); cup != HoleExits.rend(); ++cup) {
    if ((*cup)->AmountHumanLeftCanGoHole() == 0) QueueRemoval(**cup, timeDelay);
  }
  std::erase_if(HoleExits, [](const HoleExit* cup) { return cup->isExited; });
}

void VerticalHoleExit::QueueRemoval(HoleExit& cup, float timeDelay) {
  if (!std::exchange(cup.isExited, true)) queueHoleRemove_.push_back({&cup, timeDelay});
}

std::optional<float> VerticalHoleExit::LastRemovalDelay() const {
  if (queueHoleRemove_.empty()) return std::nullopt;
  return queueHoleRemove_.back().timeDelay;
}

void VerticalHoleExit::Advance(float frameSeconds, EffectPools& effects) {
  for (ActionRemoveHoleExit& removal : queueHoleRemove_) {
    if (removal.timeDelay > 0) removal.timeDelay -= frameSeconds;
  }
  if (queueHoleRemove_.empty() || queueHoleRemove_.front().timeDelay > 0) return;
  if (slide_.IsRunning()) return;

  HoleExit* cup = queueHoleRemove_.front().holeExit;
  queueHoleRemove_.pop_front();
  std::erase(HoleExits, cup);
  std::erase(standing_, cup);
  effects.sound.PlaySingle(ui::AudioClipPreset::sfx_CupMove, 0.5f);
  slide_ = Start(SlideOut(*cup));
  Respace(player::CONSTANT::TimeScrollVertical);
}

bool VerticalHoleExit::IsSettled() const {
  return queueHoleRemove_.empty() && !IsBusy() &&
         std::ranges::none_of(standing_, &HoleExit::IsBusy);
}

engine::Routine VerticalHoleExit::SlideOut(HoleExit& cup) {
  Node& node = cup.GetNode();
  node.order = 1;
  Start(engine::RotateTo(node, 10, kSlideSeconds));
  co_await engine::MoveTo(node, node.position + Vec2{kSlideDistance, 0}, kSlideSeconds,
                          engine::Ease::InQuad);
  node.SetActive(false);
}

void VerticalHoleExit::Respace(float seconds) {
  for (std::size_t row = 0; row < standing_.size(); ++row) {
    Node& node = standing_[row]->GetNode();
    const Vec2 at{0, kFrontHeight + kRowPitch * static_cast<float>(row)};
    const float scale = row == 0 ? kFrontScale : kBehindScale;
    const bool isInView = row < rowsInView_;
    if (seconds > 0 && isInView) {
      Start(engine::MoveTo(node, at, seconds));
      Start(engine::ScaleTo(node, scale, seconds, engine::Ease::OutBack));
      Start(engine::FadeTo(node, 1, seconds));
    } else {
      node.At(at).Scale(scale).opacity = isInView ? 1 : 0;
    }
  }
}

}  // namespace board
