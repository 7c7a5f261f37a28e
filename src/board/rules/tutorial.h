#pragma once

#include <optional>

#include "board/pieces/group_human.h"
#include "board/rules/setting.h"
#include "player/booster.h"

namespace board {

/// The booster that becomes available on that level.
std::optional<player::Booster> BoosterIntroducedAt(int level);

/// Teaches by pointing. While the hand shows, only what it points at takes a tap.
class Tutorial {
 public:
  explicit Tutorial(const Setting& setting) : setting_(setting) {}

  /// The hand of level 1, or a booster's introduction.
  void CheckEnableTutorialAndIntroduce();
  /// Points at a target for a blender that has just been armed for the first time, if the level
  /// has that target.
  void PointForBooster(player::Booster booster);
  void DeActiveTutorialHand();

  bool IsShowingTutorialHand() const { return hand_ != nullptr; }
  /// The booster for which the hand shows, if it shows for one.
  std::optional<player::Booster> PointsFor() const { return booster_; }
  bool Allows(const Hole& hole) const { return !hand_ || hole_ == &hole; }
  bool Allows(const GroupHuman& group) const;

 private:
  bool PointAtHole(std::size_t index, bool isLit);
  bool PointAtGroups();
  void ShowHand(engine::Vec2 at, const std::optional<engine::Rect>& light);

  const Setting& setting_;
  engine::Node* hand_ = nullptr;
  const Hole* hole_ = nullptr;
  Groups groups_;
  std::optional<player::Booster> booster_;
};

}  // namespace board
