/*
 * Assembles a hole's picture from its record and animates its changes: the blades and cover while
 * it works, the layer popping off, the key flying to a locked hole. Parts that a record may lack
 * are held as pointers and stay null without it, so the calls that update a count rely on the hole
 * having one. What belongs to the blender hangs under `body_`, which takes the punches, while ice,
 * bomb, lock and key hang on the node itself and keep still.
 */
#include "board/pieces/hole_view.h"

#include "board/effects/effect_pools.h"
#include "board/pieces/blender.h"
#include "board/pieces/bomb_view.h"
#include "board/pieces/draw_order.h"
#include "board/pieces/hole.h"
#include "board/pieces/ice.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Vec2;

constexpr Vec2 kCoverAt{0, 10};
constexpr Vec2 kBadgeAt{0, -60};
// Under a layer, the hole's own fruit peeps out at a corner.
constexpr Vec2 kCoveredBadgeAt{76, -62};
constexpr float kKeyFlightSeconds = 0.65f;

Node& AddFruited(Node& parent, std::string_view picture, int colorId, Vec2 at = {}) {
  return ui::AddImage(parent, ui::Fruited(picture, colorId), at).GetNode();
}

/// Swells, fades and is gone.
Routine PopOff(Node& node) {
  // The starting scale is captured once, so the swelling is relative: a layer at 0.8 grows to
  // 1.12. The node is switched off at the end, not removed.
  co_await engine::Tween(0.3f, Ease::OutQuad, [&node, from = node.scale.x](float t) {
    node.Scale(from * (1 + 0.4f * t)).opacity = 1 - t;
  });
  node.SetActive(false);
}

}  // namespace

HoleView::HoleView(Node& node, const level::HoleJson& record)
    : Component(node),
      colorId_(record.ColorIdHole),
      body_(node.AddChild()),
      blender_(body_.Spawn<Blender>(ui::Fruited("board/hole", colorId_))),
      cover_(AddFruited(body_, "board/lid", colorId_, kCoverAt)),
      badge_(AddFruited(body_, "board/badge", colorId_, kBadgeAt)) {
  node.order = draw_order::kHole;
  badge_.order = draw_order::kHole + 1;
  cover_.SetActive(record.ClosedHole > 0);
  if (record.ClosedHole > 0) {
    closedText_ = &ui::AddText(body_, "", ui::NumberStyle(72, ui::kFruits.at(colorId_).dark),
                               {0, 16}, {116, 90});
    UpdateTextBlockedHole(record.ClosedHole);
  }
  if (HasLayer(record)) AddLayer(record.UpColorId, record.CountUpColor);
  if (record.CountIce > 0) {
    ice_ = &node.Spawn<Ice>(Ice::Shape::Hole, record.CountIce);
    ice_->GetNode().order = draw_order::kHole + 3;
  }
  if (record.CountDownBomb > 0) {
    bomb_ = &node.AddChild().At(74, 62).Add<BombView>(colorId_, record.CountDownBomb);
  }
}

// The pill with the count is a child of the layer's node, so it pops off with it. The hole's own
// badge moves aside here and returns in `UpdateTextLayerHole`.
void HoleView::AddLayer(int colorId, int count) {
  Node& layer = body_.AddChild().At(0, 17).Scale(0.8f);
  layer_ = &layer.Add<Blender>(ui::Fruited("board/hole", colorId));
  const ui::Plate pill = ui::AddPill(layer, "", ui::Tone::Grey, {-14, -66}, {150, 70});
  AddFruited(pill.node, "board/badge", colorId, {-52, 0}).Scale(1.25f);
  layerText_ = &pill.text;
  layerText_->SetFontSize(62);
  layerText_->GetNode().Anchor(engine::anchor::kCenter).At(26, 0).Size(76, 70);
  layerText_->SetNumber(count);
  badge_.At(kCoveredBadgeAt);
}

// In the space of the node's parent, and unaffected by a punch, which moves just `body_`.
Vec2 HoleView::Bowl() const { return GetNode().position + Blender::kBowl; }

// Both blenders get the trigger, so the hole's own blades are already in step when the layer above
// them pops off.
void HoleView::SetTrigger(std::string_view trigger) {
  blender_.SetTrigger(trigger);
  if (layer_) layer_->SetTrigger(trigger);
  if (!cover_.IsActive()) return;
  // The cover lets the blades show until the last character is in.
  coverFade_.Stop();
  if (trigger == player::CONSTANT::Trigger_HoleActive) {
    Start(engine::FadeTo(cover_, 0.15f, 0.15f));
  } else {
    // Kept in `coverFade_` because it waits 1.1 seconds: if the blades start again meanwhile, the
    // next call must stop it, or the cover would close over them.
    coverFade_ = Start(engine::FadeTo(cover_, 1, 0.25f).After(1.1f));
  }
}

void HoleView::AddAnimPunchToSequence() { Restart(punch_, engine::Punch(body_, 0.1f, 0.3f)); }

void HoleView::UpdateTextBlockedHole(int count) { closedText_->SetNumber(count); }

// Reaching 0 starts the layer's exit, so 0 should arrive once. `Hole::ForceMinusCountLayerHole`
// sees to that by returning early when no layer is left.
void HoleView::UpdateTextLayerHole(int count) {
  layerText_->SetNumber(count);
  if (count > 0) return;
  Start(PopOff(layer_->GetNode()));
  Start(engine::MoveTo(badge_, kBadgeAt, 0.3f, Ease::OutBack));
}

// The jump ends where it began. Only the opacity is cleared, so the node stays active.
Routine HoleView::HopAway() {
  constexpr float kHop = 30;
  Node& node = GetNode();
  co_await engine::JumpTo(node, node.position, kHop, 0.2f);
  node.opacity = 0;
}

void HoleView::ActiveHoleHaveKey(int lockColorId) {
  cover_.SetActive(true);
  key_ = &AddFruited(GetNode(), "board/key", lockColorId, {0, 14}).Rotate(20);
  key_->order = draw_order::kHole + 2;
  // A cover's count keeps the middle.
  if (closedText_) key_->At(-58, -44).Scale(0.7f);
}

// The badge rises to one order above the lock, which would otherwise share its order. The hidden
// blades come back in `Unlock`.
void HoleView::ActiveLock() {
  if (lock_) return;
  lock_ = &AddFruited(GetNode(), "board/lock", colorId_);
  lock_->order = draw_order::kHole + 1;
  blender_.HideBlades();
  badge_.order = draw_order::kHole + 2;
}

// Needs `ActiveHoleHaveKey` on this hole and, if `locked` is given, `ActiveLock` on that one. With
// a lock it takes 0.65 + 0.2 + 0.3 = 1.15 seconds; without one the key just pops off where it is.
Routine HoleView::DeliverKey(HoleView* locked, EffectPools& effects) {
  // The key leaves this hole, which may vanish while it flies.
  Node& key = *key_;
  // The flight aims at the locked node's `position`, which fits the key's new parent as long as
  // both holes are children of the same node.
  key.SetParentInPlace(*GetNode().Parent());
  key.order = draw_order::kFront;
  if (locked) {
    Start(engine::RotateTo(key, 270, kKeyFlightSeconds));
    co_await engine::JumpTo(key, locked->GetNode().position, 120, kKeyFlightSeconds);
  }
  // A closed hole keeps its cover, which still carries the count; otherwise the cover was there
  // for the key alone.
  if (!closedText_) cover_.SetActive(false);
  if (locked) {
    effects.SpawnFXStarKeyLock(locked->GetNode());
    Start(engine::Shake(*locked->lock_, 6, 0.2f));
    // The lock finishes its 0.2 second shake before it starts to pop off.
    co_await engine::Seconds(0.2f);
    locked->Unlock();
  }
  co_await PopOff(key);
}

void HoleView::Unlock() {
  Start(PopOff(*lock_));
  blender_.GrowBlades();
}

}  // namespace board
