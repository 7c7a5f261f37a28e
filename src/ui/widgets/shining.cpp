/*
 * Runs an endless gleam, a sweep and then a pause, from enabling to disabling, if the node has an
 * image.
 */
#include "ui/widgets/shining.h"

#include "engine/flow/tween.h"

namespace ui {
namespace {

constexpr float kWidth = 0.2f;
constexpr float kShiningSeconds = 1;
constexpr float kPauseSeconds = 3;

}  // namespace

void Shining::OnEnable() {
  if (image_) Start(Shine());
}

void Shining::OnDisable() {
  StopAll();
  // Stopping can leave the gleam halfway across; zero width takes it away.
  if (image_) image_->shineWidth = 0;
}

engine::Routine Shining::Shine() {
  image_->shineWidth = kWidth;
  for (;;) {
    co_await engine::Tween(kShiningSeconds, engine::Ease::Linear,
                           [this](float t) { image_->shineProgress = t; });
    co_await engine::Seconds(kPauseSeconds);
  }
}

}  // namespace ui
