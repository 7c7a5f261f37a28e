/*
 * Shows a bomb's remaining moves and reacts as they run down. The constructor and each tick pass
 * through the same display step, which picks the number's colour and switches the throb, so a bomb
 * that starts with a low count throbs at once. Defusing ends the throb and hides the whole node
 * after the farewell animation.
 */
#include "board/pieces/bomb_view.h"

#include "board/pieces/draw_order.h"
#include "engine/flow/tween.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Vec2;

constexpr Vec2 kBallCenter{-4, -8};
constexpr int kUrgentFrom = 3;

}  // namespace

// `ball_` has to be initialised first, since the pictures, the text and the throb are all built on
// it.
BombView::BombView(engine::Node& node, int colorId, int count)
    : Component(node),
      ball_(node.AddChild()),
      border_(
          ui::AddImage(ball_, ui::Fruited("board/bomb_border", colorId), kBallCenter).GetNode()),
      spark_(
          ui::AddImage(ui::AddImage(ball_, "board/bomb").GetNode(), "icon/star", {40, 43}, {30, 30})
              .GetNode()),
      text_(ui::AddText(ball_, "", ui::NumberStyle(54), kBallCenter, {68, 70})),
      throb_(ui::Pulse(ball_, 0.16f, 0.6f)) {
  node.order = draw_order::kMarker;
  text_.GetNode().order = draw_order::kLabel;
  ui::Spin(spark_, 1.2f);
  ShowCount(count);
}

void BombView::Tick(int count) {
  ShowCount(count);
  // The punch plays on the outer node and the throb on `ball_`, so the two can overlap without
  // writing to the same node.
  Restart(punch_, engine::Punch(GetNode(), 0.35f, 0.35f));
}

void BombView::ShowCount(int count) {
  const bool isUrgent = count <= kUrgentFrom;
  text_.SetNumber(count);
  text_.color = isUrgent ? ui::ShadesOf(ui::Tone::Red).light : engine::kWhite;
  throb_.SetEnabled(isUrgent);
}

// The fade and the two moves run side by side and both last 0.3 seconds (0.1 + 0.2), so the node
// is switched off just when the ball has become transparent.
void BombView::Defuse() {
  border_.SetActive(false);
  spark_.SetActive(false);
  throb_.SetEnabled(false);
  Start(engine::FadeTo(ball_, 0, 0.3f, engine::Ease::InQuad));
  Start(engine::MoveTo(ball_, {0, 25}, 0.1f)
            .Then(engine::MoveTo(ball_, {0, -50}, 0.2f, engine::Ease::InQuad))
            .Then([this] { GetNode().SetActive(false); }));
}

}  // namespace board
