/*
 * Moves one character about the board and poses its picture. The component's own node carries the
 * position, draw order and fade-out, while the image `body_` takes the rocking, the tumbling and
 * the reveal, so a pose and a walk can run together. A walk goes cell by cell, then jumps along a
 * curve into the bowl, punches the hole, splashes and fades. Walking and cheering both start with
 * `Leave`, which ends a slide or a reveal still under way.
 */
#include "board/pieces/human.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/pieces/draw_order.h"
#include "board/pieces/hole_view.h"
#include "engine/flow/tween.h"
#include "engine/scene/stage.h"
#include "player/constants.h"
#include "ui/sound_controller.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Node;
using engine::Routine;
using engine::Vec2;
using namespace player::CONSTANT;

constexpr std::string_view kCheer = "Cheer";
constexpr float kStrideSeconds = 0.3f;
// Shares of the jump: where it is heard, and from where it runs at double speed.
constexpr float kJumpSoundAt = 0.5f;
constexpr float kDiveAt = 0.7f;
// Around the middle of the bowl, in world units each way, so that it shrinks with the board.
constexpr float kLandingScatter = 0.25f;

/// Two hops to a stride, rocking from one foot to the other around a lean.
template <int kLean>
void Waddle(Node& body, float t) {
  // One clip is a full sine wave, so `height` peaks twice, once on each foot. For `Waddle<8>` at t
  // = 0.25, swing is 1: the body is 11 up and turned 17 degrees. At t = 0.75 it is 11 up again,
  // turned -1.
  const float swing = std::sin(t * 2 * engine::kPi);
  const float height = std::abs(swing);
  body.At(0, 11 * height).Rotate(kLean + 9 * swing);
  // A positive lean, used for walking left, mirrors the picture through a negative x scale,
  // because left and right share one side picture. The body narrows as it rises: 1.06 by 0.92 on
  // the ground, 0.96 by 1.08 at the top.
  body.scale = {(kLean > 0 ? -1 : 1) * (1.06f - 0.1f * height), 0.92f + 0.16f * height};
}

template <int kDegrees>
void Tumble(Node& body, float t) {
  // The pose is set outright and not added to the last one, so the height and lean that a stride
  // left on the body are gone from the first frame of the leap.
  body.At(0, 0).Rotate(kDegrees * t).Scale(1 + 0.4f * engine::Arc(t) - 0.15f * t);
}

constexpr engine::AnimationClip<Node> Stride(std::string_view trigger, void (*pose)(Node&, float)) {
  // The last field names the clip itself, so a stride repeats until another trigger is set; a leap
  // leaves it empty and plays once.
  return {trigger, kStrideSeconds, pose, trigger};
}

constexpr engine::AnimationClip<Node> Leap(std::string_view trigger, void (*pose)(Node&, float)) {
  return {trigger, 0.5f, pose, {}};
}

constexpr std::array kClips{
    Stride(Trigger_TurnRight, Waddle<-8>),
    Stride(Trigger_TurnLeft, Waddle<8>),
    Stride(Trigger_TurnBack, Waddle<0>),
    Stride(Trigger_TurnUp, Waddle<0>),
    Stride(kCheer, Waddle<0>),

    Leap(listTriggerJumpRight[0], Tumble<-40>),
    Leap(listTriggerJumpRight[1], Tumble<-150>),
    Leap(listTriggerJumpRight[2], Tumble<-270>),
    Leap(listTriggerJumpRight[3], Tumble<-400>),
    Leap(listTriggerJumpLeft[0], Tumble<40>),
    Leap(listTriggerJumpLeft[1], Tumble<150>),
    Leap(listTriggerJumpLeft[2], Tumble<270>),
    Leap(listTriggerJumpLeft[3], Tumble<400>),
    Leap(listTriggerJumpBack[0], Tumble<30>),
    Leap(listTriggerJumpBack[1], Tumble<-30>),
    Leap(listTriggerJumpBack[2], Tumble<360>),
    Leap(listTriggerJumpBack[3], Tumble<-360>),
    Leap(listTriggerJumpUp[0], Tumble<20>),
    Leap(listTriggerJumpUp[1], Tumble<-20>),
    Leap(listTriggerJumpUp[2], Tumble<180>),
    Leap(listTriggerJumpUp[3], Tumble<-180>),
};

struct FacingLook {
  std::string_view picture;
  std::string_view turn;
  const JumpTriggers& jumps;
};

/// By `Human::Facing`.
constexpr std::array<FacingLook, 4> kFacings{{
    {"board/fruit_side", Trigger_TurnRight, listTriggerJumpRight},
    {"board/fruit_side", Trigger_TurnLeft, listTriggerJumpLeft},
    {"board/fruit_back", Trigger_TurnBack, listTriggerJumpBack},
    {"board/fruit_front", Trigger_TurnUp, listTriggerJumpUp},
}};

}  // namespace

// A hidden character already has its colour in `colorId_`; just the picture withholds it.
Human::Human(Node& node, int colorId, bool isHidden)
    : Component(node),
      colorId_(colorId),
      body_(ui::AddImage(
          node, isHidden ? "board/fruit_hidden" : ui::Fruited("board/fruit_front", colorId))) {}

// The cell and the draw order change at once even when the move takes time, so during a slide
// `Index` already gives the cell it is heading for.
void Human::StandOn(const Grid& grid, GridPoint cell, float seconds) {
  index_ = cell;
  GetNode().order = draw_order::OfRow(cell.y);
  const Vec2 target = grid.PositionOf(cell) + kLift;
  if (seconds <= 0) {
    GetNode().position = target;
    return;
  }
  Restart(slide_, engine::MoveTo(GetNode(), target, seconds));
  // Growing runs outside `slide_`, so a character taken in mid-slide stops moving but still
  // reaches full size. One from a tunnel's mouth starts at half size.
  Start(engine::ScaleTo(GetNode(), 1, seconds, engine::Ease::OutBack));
}

// `walk` comes by value so that the coroutine keeps the path alive across its waits; `Jump` may
// borrow it because it is awaited here.
Routine Human::MoveAlongPath(Walk walk) {
  Leave();
  const float speed = SpeedHumanMove * walk.grid.UnitsPerWorldUnit();
  for (const GridPoint cell : walk.pathToHole) {
    LookToDirection(index_, cell);
    co_await WalkTo(walk.grid.PositionOf(cell) + kLift, speed);
    // The index moves on only after arrival, since `LookToDirection` needs the cell just left to
    // find the next heading.
    index_ = cell;
    GetNode().order = draw_order::OfWalker(cell.y);
    co_await engine::NextFrame();
  }
  co_await Jump(walk);

  walk.holeTarget.AddAnimPunchToSequence();
  // The splash is given the parent and not this node, which is about to shrink, fade and be
  // switched off.
  walk.effects.SpawnFXSplashBlood(*GetNode().Parent(), GetNode().position, colorId_);
  if (walk.isHaveSfx) walk.effects.sound.OnTaptic(engine::TypeTaptic::Medium);
  co_await FadeOutHuman();
}

Routine Human::WalkTo(Vec2 target, float speed) {
  Vec2& position = GetNode().position;
  while (position != target) {
    const float reach = speed * GetStage().GetScheduler().FrameSeconds();
    const float distance = engine::Distance(position, target);
    // The last step lands exactly on the target, which is what lets the `!=` in the loop come out
    // false. With 10 units to go and a reach of 4, the distance runs 10, 6, 2, 0. The division is
    // never by zero, as the loop is left once the points are equal.
    position = distance <= reach ? target : engine::Lerp(position, target, reach / distance);
    co_await engine::NextFrame();
  }
}

Routine Human::Jump(const Walk& walk) {
  engine::Random& random = GetStage().EffectsRandom();
  ShowPicture("board/fruit_happy");
  // Without a single step there is no facing, and the character jumps without a tumble.
  if (facing_) Animate(random.Pick(kFacings[static_cast<int>(*facing_)].jumps));

  const Vec2 start = GetNode().position;
  const float scatter = kLandingScatter * walk.grid.UnitsPerWorldUnit();
  const Vec2 end = walk.holeTarget.Bowl() +
                   Vec2{random.Range(-scatter, scatter), random.Range(-scatter, scatter)};
  // This is the control point of the curve and not a point on it: half-way, the character is at a
  // quarter of start, half of peak and a quarter of end. With x midway between both ends, the
  // sideways motion stays even.
  const Vec2 peak{(start.x + end.x) / 2,
                  end.y + random.Range(0.4f, 0.7f) * walk.grid.UnitsPerWorldUnit()};
  for (float p = 0; p < 1;) {
    const float before = p;
    // The first 0.7 of the curve runs at normal speed and the other 0.3 at double, so the jump
    // lasts about 0.7 + 0.15 = 0.85 of `TimeHumanJump`.
    const float rate = p < kDiveAt ? 1 : 2;
    p = std::min(1.0f, p + GetStage().GetScheduler().FrameSeconds() * rate / TimeHumanJump);
    // Comparing the progress before and after the step finds the one frame that crosses the mark,
    // so the sound plays once whatever the frame rate.
    if (walk.isHaveSfx && before < kJumpSoundAt && p >= kJumpSoundAt) {
      walk.effects.sound.PlaySingle(ui::AudioClipPreset::sfx_HumanJump, 0.3f);
    }
    GetNode().position = engine::Lerp(engine::Lerp(start, peak, p), engine::Lerp(peak, end, p), p);
    co_await engine::NextFrame();
  }
}

void Human::Cheer() {
  Leave();
  ShowPicture("board/fruit_happy");
  Animate(kCheer);
}

// This does not stop a slide itself. The blender calls `Cheer` first, and that has already gone
// through `Leave`.
Routine Human::HumanMoveToPos(Vec2 target, float seconds) {
  return engine::MoveTo(GetNode(), target, seconds);
}

Routine Human::FadeOutHuman() {
  // The shrinking runs beside the fade with the same length; the node is switched off, not
  // destroyed, once the fade is over.
  Start(engine::ScaleTo(GetNode(), 0.3f, TimeFadeCupVizez));
  co_await engine::FadeTo(GetNode(), 0, TimeFadeCupVizez);
  GetNode().SetActive(false);
}

void Human::SetSpriteHumanAfterUnlockSecret(EffectPools& effects) {
  effects.SpawnFXSmokeHidden(GetNode());
  // The task is kept so that `Leave` can cut the reveal short.
  reveal_ = Start(Reveal());
}

Routine Human::Reveal() {
  constexpr float kFaint = 0.3f;
  Node& body = body_.GetNode();
  co_await engine::ScaleTo(body, 1.15f, 0.1f);
  co_await engine::Tween(0.3f, engine::kDefaultEase, [&body](float t) {
    body.Scale(engine::Lerp(1.15f, kFaint, t)).opacity = engine::Lerp(1, kFaint, t);
  });
  // The picture is swapped when the body is smallest and faintest, at 0.3 of both, which hides the
  // change.
  ShowPicture("board/fruit_front");
  co_await engine::Tween(0.3f, engine::Ease::OutBack, [&body](float t) {
    // `OutBack` overshoots 1, which gives the scale its bounce, but the opacity has to be clamped.
    body.Scale(engine::Lerp(kFaint, 1, t)).opacity = engine::Clamp01(engine::Lerp(kFaint, 1, t));
  });
}

void Human::LookToDirection(GridPoint from, GridPoint to) {
  Facing facing = to.x < from.x ? Facing::Left : Facing::Right;
  // Up and down count only when the column stays the same. From (3, 2) to (3, 3) gives Back, to
  // (2, 2) Left, and a step onto the same cell falls through to Right.
  if (to.x == from.x && to.y != from.y) facing = to.y > from.y ? Facing::Back : Facing::Up;
  // Setting the trigger again for the same heading is avoided, so the stride runs on across cells.
  // An empty `facing_` differs from every heading, so the first step is always posed.
  if (std::exchange(facing_, facing) == facing) return;
  const FacingLook& look = kFacings[static_cast<int>(facing)];
  ShowPicture(look.picture);
  Animate(look.turn);
}

// Most characters stand still for most of a level, so the animator comes only with the first move.
void Human::Animate(std::string_view trigger) {
  if (!animator_) animator_ = &GetNode().Add<engine::Animator<Node>>(body_.GetNode(), kClips);
  animator_->SetTrigger(trigger);
}

void Human::ShowPicture(std::string_view picture) {
  body_.SetPicture(ui::Fruited(picture, colorId_));
}

// A character can be taken while it still slides out of a tunnel or drops its disguise.
void Human::Leave() {
  slide_.Stop();
  reveal_.Stop();
  // A reveal stopped half-way leaves the body faint. Its scale needs no reset here, because the
  // stride that follows sets it. The position is left alone too: the walk starts from wherever the
  // slide had got to.
  body_.GetNode().opacity = 1;
  GetNode().order = draw_order::OfWalker(index_.y);
}

}  // namespace board
