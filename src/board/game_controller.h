#pragma once

#include <memory>
#include <optional>

#include "board/dependencies.h"
#include "board/snapshot.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "player/booster.h"

namespace board {

class EffectPools;
class Hud;
class Play;

enum class TypeLose { NoSpaceQueue = 0, BombExplode = 1 };

/// The level in play, with its backdrop, banner, buttons and booster bar. It lays itself out in
/// its node's rectangle and follows that: `parent.AddChild().Fill().Add<GameController>(...)`.
///
/// Every operation is safe at any moment; one that does not apply does nothing.
class GameController final : public engine::Component {
 public:
  GameController(engine::Node& node, Dependencies dependencies);
  ~GameController() override;

  /// Starts the level that the player is on, and counts the play. One that cannot be read goes
  /// home with a notice instead.
  void LoadLevel(bool isLoadNewLevel);
  void ReloadLevel() { LoadLevel(false); }
  /// Clears the board, and ends everything that was under way on it.
  void ResetDataLevel();
  void GoHome();
  void OnButtonResetLevel();

  bool HasLevel() const { return play_ != nullptr; }
  Outcome GetOutcome() const;
  bool IsWin() const { return GetOutcome() == Outcome::Won; }
  bool IsLose() const { return GetTypeLose().has_value(); }
  /// Nothing unless the level is lost.
  std::optional<TypeLose> GetTypeLose() const;
  /// Whether a hole has been tapped, which spent the level's life.
  bool IsStartGame() const;
  /// Whether the level is lost in a way that a revive can mend.
  bool CanContinue() const;

  // Each of the three clears the loss itself.
  void ReviveAndAddQueuePlace();
  void ReviveAfterBombExplode();
  /// Empties the two fullest queue places and the spill into cups, and opens the fifth place.
  void UseFailPack();

  /// What a press on that booster's button does. The buttons follow the wallet by themselves.
  void OnButtonUseBooster(player::Booster booster);
  /// The offer of that booster has closed. A hand that points for it while it is not armed goes,
  /// so that the board takes taps again.
  void OnBuyBoosterClosed(player::Booster booster);
  /// Dims everything but the button of the booster that this level introduces.
  void ActiveFocusOverlayUIBooster();

  /// For buttons of the host that a tutorial dims like the board's own.
  engine::Node& HudLayer() const;

  // The developer panel.
  void CheatNextLevel();
  void CheatNext25Level();
  void CheatPreLevel();
  void CheatPre25Level();
  void CheatWinLevel();

  // For tests and tools.
  /// Whether all walks, pours, countdowns and result routines have ended, or wait only for a popup
  /// that hides the board to close (`Host::IsBoardCovered`).
  bool IsSettled() const;
  std::optional<Snapshot> TakeSnapshot() const;
  /// Where on the canvas to press the hole at that index of the file; nothing once it is gone.
  std::optional<engine::Vec2> PointOfHole(int fileIndex) const;
  std::optional<engine::Vec2> PointOfCell(int x, int y) const;
  /// What a press on that point of the canvas does, once no button or popup has taken it.
  void Tap(engine::Vec2 canvasPoint);

  /// While set, the board takes no taps. Popups set and clear it; a level reset clears it.
  bool isPauseGame = false;

 private:
  void Update(float frameSeconds) override;
  void CheckNewFeatureLevel(int level);
  void CheckNoAdsOffer();
  void SkipLevels(int count);

  Dependencies dependencies_;
  engine::Node& levelParent_;
  std::unique_ptr<EffectPools> effects_;
  Hud& hud_;
  Play* play_ = nullptr;
};

}  // namespace board
