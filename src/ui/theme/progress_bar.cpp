#include "ui/theme/progress_bar.h"

#include <algorithm>

#include "engine/flow/tween.h"

namespace ui {
namespace {

// Of the bar's height: the rim of the track that shows around the fill.
constexpr float kRimShare = 0.08f;

}  // namespace

ProgressBar::ProgressBar(engine::Node& node, engine::Vec2 at, engine::Vec2 size, Tone tone)
    : Component(node.At(at).Size(size)),
      fill_(AddImage(node, Toned("theme/bar_fill", tone), {size.y * kRimShare, 0})),
      label_(AddText(node, "", NumberStyle(size.y * 0.66f), {}, {size.x - size.y, size.y})) {
  auto& track = node.Add<engine::Image>("theme/bar_track");
  track.borderScale = fill_.borderScale = size.y / track.NaturalSize().y;
  fill_.GetNode().Anchor(engine::anchor::kLeft).Pivot(engine::anchor::kLeft);
  Show(0);
}

void ProgressBar::SetFill(float share) {
  filling_.Stop();
  Show(share);
}

void ProgressBar::FillTo(float share, float seconds, engine::Action done) {
  engine::Routine filling =
      engine::Tween(seconds, engine::kDefaultEase,
                    [this, from = share_, share](float t) { Show(engine::Lerp(from, share, t)); });
  Restart(filling_, done ? std::move(filling).Then(std::move(done)) : std::move(filling));
}

void ProgressBar::Show(float share) {
  share_ = std::isnan(share) ? 0 : engine::Clamp01(share);
  const engine::Vec2 room = GetNode().LocalRect().Grown(-GetNode().size.y * kRimShare).Size();
  // A capsule cannot be shorter than it is high, so the first sliver is cut from a round one.
  const float width = room.x * share_;
  fill_.GetNode().Size(std::max(width, room.y), room.y);
  fill_.fillAmount = std::min(1.0f, width / room.y);
}

}  // namespace ui
