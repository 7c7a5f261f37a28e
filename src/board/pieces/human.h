#pragma once

#include <optional>
#include <vector>

#include "board/model/grid.h"
#include "engine/graphics/image.h"
#include "engine/scene/animator.h"

namespace board {

class EffectPools;
class HoleView;

/// How a character looks and moves. Its position is in the grid's units.
class Human final : public engine::Component {
 public:
  /// A character stands this far above the middle of its cell.
  static constexpr engine::Vec2 kLift{0, 8};

  /// What a walk needs. All of it outlives the walk.
  struct Walk {
    const Grid& grid;
    HoleView& holeTarget;
    EffectPools& effects;
    /// First step first, ending on the hole's border.
    std::vector<GridPoint> pathToHole;
    bool isHaveSfx;
  };

  Human(engine::Node& node, int colorId, bool isHidden);

  /// Puts it on a cell at once, or lets it slide there.
  void StandOn(const Grid& grid, GridPoint cell, float seconds = 0);
  GridPoint Index() const { return index_; }

  /// Walks, jumps into the hole, splashes and fades.
  engine::Routine MoveAlongPath(Walk walk);
  /// Bounces until it is taken away.
  void Cheer();
  /// Flies to the point; `FadeOutHuman` is left to the caller.
  engine::Routine HumanMoveToPos(engine::Vec2 target, float seconds);
  engine::Routine FadeOutHuman();
  /// Swaps the hidden look for its own in a puff of smoke.
  void SetSpriteHumanAfterUnlockSecret(EffectPools& effects);

 private:
  enum class Facing { Right, Left, Back, Up };

  engine::Routine WalkTo(engine::Vec2 target, float speed);
  engine::Routine Jump(const Walk& walk);
  engine::Routine Reveal();
  void LookToDirection(GridPoint from, GridPoint to);
  void Animate(std::string_view trigger);
  void ShowPicture(std::string_view picture);
  void Leave();

  int colorId_;
  GridPoint index_;
  std::optional<Facing> facing_;
  /// What the animations pose, so that they never fight with the walk.
  engine::Image& body_;
  engine::Animator<engine::Node>* animator_ = nullptr;
  engine::Task slide_;
  engine::Task reveal_;
};

}  // namespace board
