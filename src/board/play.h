#pragma once

#include <optional>

#include "board/rules/blenders.h"
#include "board/rules/distribution.h"
#include "board/rules/ending.h"
#include "board/rules/moves.h"
#include "board/rules/sweeps.h"
#include "board/rules/timeline.h"
#include "board/rules/tutorial.h"

namespace board {

class Hud;

/// One attempt at a level: its board, its rules, and what each tap and booster press means now.
/// Destroying its node ends all that is under way.
class Play final : public engine::Component {
 public:
  Play(engine::Node& node, const Dependencies& outside, EffectPools& effects, Hud& hud,
       const level::LevelDataJson& record);

  /// Runs the timed actions that have come due.
  void Advance(float frameSeconds);
  bool IsSettled() const;

  void Tap(engine::Vec2 canvasPoint);
  void OnButtonUseBooster(player::Booster booster);
  /// A hand shown for a blender that the offer did not arm would hold back every tap: it goes, and
  /// counts as shown.
  void OnBuyBoosterClosed(player::Booster booster);
  /// Runs one of the ending's revives, and then a bomb that came due while there was no space.
  void Revive(void (Ending::*revive)());

  const LevelData& Level() const { return setting_.level; }
  Ending& GetEnding() { return ending_; }
  Tutorial& GetTutorial() { return tutorial_; }
  bool IsStartGame() const { return isStartGame_; }

 private:
  void TapHole(Hole& hole);
  void PickGroup(GroupHuman& group);
  /// Disarms a blender that is armed and not yet picked, and closes its hint.
  void DeActiveTutorialBooster();

  Setting setting_;
  Hud& hud_;
  Timeline timeline_;
  Distribution distribution_;
  Ending ending_;
  Sweeps sweeps_;
  Moves moves_;
  Blenders blenders_;
  Tutorial tutorial_;
  bool isStartGame_ = false;
  /// The blender that the next tap is for.
  std::optional<player::Booster> armed_;
  /// Runs while the Extra Queue booster opens its place; the board takes no taps meanwhile.
  engine::Task addingQueuePlace_;
};

}  // namespace board
