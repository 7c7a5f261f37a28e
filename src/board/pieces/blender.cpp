/*
 * Draws a bowl whose blades and blurred whirl are posed together by one function of turns and
 * blur. The animator's clips call it while the blender runs or winds down, and the constructor
 * calls it once for the rest pose. Growing the blades touches their scale alone, so it can overlap
 * a clip, which writes rotation and opacity.
 */
#include "board/pieces/blender.h"

#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Node;
using Rotor = Blender::Rotor;
using namespace player::CONSTANT;

constexpr float kRestDegrees = -20;

void Turn(Rotor& rotor, float turns, float blur) {
  rotor.blades.rotation = kRestDegrees - 360 * turns;
  rotor.whirl.Rotate(-240 * turns).opacity = blur;
}

// One run takes the whirl through 1.5 * 240 = 360 degrees, back to where it began, and the blades
// through 540.
void Run(Rotor& rotor, float t) { Turn(rotor, 1.5f * t, 1); }

// Whole turns bring the blades back to the rest angle: 4 turns end at -1460, which is -20 again.
// The easing starts at twice its mean speed, about 4.4 turns a second over 1.8 seconds, close to
// the run's 4.3.
template <int kTurns>
void WindDown(Rotor& rotor, float t) {
  Turn(rotor, kTurns * engine::Eased(engine::Ease::OutQuad, t), 1 - t);
}

constexpr std::array<engine::AnimationClip<Rotor>, 3> kClips{{
    {Trigger_HoleActive, 0.35f, Run, Trigger_HoleActive},
    {Trigger_HoleSlowStop, 1.8f, WindDown<4>, {}},
    {Trigger_HoleSlowStopShort, 1.3f, WindDown<3>, {}},
}};

Rotor AddRotor(Node& node, std::string_view picture) {
  ui::AddImage(node, picture);
  // The blades turn in a plane that is seen at a slant.
  Node& plane = node.AddChild().At(Blender::kBowl);
  // The squash belongs to the parent, so it flattens the blades after they have turned, and
  // `GrowBlades` can scale them without undoing it.
  plane.scale = {1, 0.7f};
  Node& whirl = ui::AddImage(plane, "board/whirl").GetNode();
  Rotor rotor{ui::AddImage(plane, "board/blades").GetNode(), whirl};
  Turn(rotor, 0, 0);
  return rotor;
}

}  // namespace

Blender::Blender(Node& node, std::string_view picture)
    : Component(node),
      rotor_(AddRotor(node, picture)),
      animator_(node.Add<engine::Animator<Rotor>>(rotor_, kClips)) {}

void Blender::GrowBlades() {
  rotor_.blades.Scale(0.3f).SetActive(true);
  Start(engine::ScaleTo(rotor_.blades, 1, 0.3f, engine::Ease::OutBack));
}

}  // namespace board
