/*
 * Shows ice as a picture with a number and melts it a point at a time until it bursts into shards.
 * `MinusIce` lowers the count and redraws after each point, and the redraw that finds 0 hides the
 * block and spawns the particles.
 */
#include "board/pieces/ice.h"

#include "board/effects/particle_looks.h"
#include "board/pieces/draw_order.h"
#include "engine/flow/tween.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

constexpr int kThickFrom = 16;
constexpr int kCrackedFrom = 8;
constexpr engine::Color kOutline = engine::Color::Hex(0x1c5fa8);

// A group's ice is thick from 16 up, cracked from 8 to 15 and thin below that; a hole's looks the
// same at any count.
std::string_view PictureOf(Ice::Shape shape, int count) {
  if (shape == Ice::Shape::Hole) return "board/ice_hole";
  if (count >= kThickFrom) return "board/ice_thick";
  return count >= kCrackedFrom ? "board/ice_cracked" : "board/ice_thin";
}

engine::Text& AddCount(engine::Node& block, Ice::Shape shape) {
  if (shape == Ice::Shape::Group) {
    return ui::AddText(block, "", ui::NumberStyle(54, kOutline), {}, {96, 80});
  }
  // In a corner: the middle of a hole may have a count of its own.
  const ui::Plate badge = ui::AddBadge(block, "", ui::Tone::Blue, {-70, 56}, 88);
  badge.node.order = draw_order::kMarker;
  return badge.text;
}

}  // namespace

Ice::Ice(engine::Node& node, Shape shape, int count)
    : Component(node),
      shape_(shape),
      count_(count),
      block_(ui::AddImage(node, PictureOf(shape, count))),
      text_(AddCount(block_.GetNode(), shape)) {
  text_.GetNode().order = draw_order::kLabel;
  text_.SetNumber(count);
}

engine::Routine Ice::MinusIce(int amount, float time) {
  Restart(shiver_, engine::Shake(block_.GetNode(), 3, 0.4f));
  // Melting more than is left ends early: with 3 points and an amount of 16, the third step breaks
  // the ice and no wait follows it.
  for (int step = 0; step < amount && count_ > 0; ++step) {
    --count_;
    UpdateTextCountIce();
    // Waits are shares of the full amount, so 16 points over 0.8 seconds go 0.05 seconds apart.
    if (count_ > 0) co_await engine::Seconds(time / static_cast<float>(amount));
  }
}

void Ice::UpdateTextCountIce() {
  block_.SetPicture(PictureOf(shape_, count_));
  text_.SetNumber(count_);
  if (count_ == 0) Break();
}

void Ice::Break() {
  block_.GetNode().SetActive(false);
  // The shards hang on the component's own node, since the block has just been switched off.
  GetNode().Spawn<engine::Particles>(IceShards(block_.NaturalSize())).GetNode().order =
      draw_order::kFront;
}

}  // namespace board
