/*
 * Decides what taps and booster presses mean during one attempt at a level, and passes them to the
 * rules. `armed_` is the switch: when it is empty, a tapped hole calls characters to it; otherwise
 * the tap picks the armed booster's target. A booster is spent when its target is accepted, not
 * when it is armed, except for the extra queue place, which needs no target. The timeline and the
 * level move on through `Advance`.
 */
#include "board/play.h"

#include "board/effects/effect_pools.h"
#include "board/host.h"
#include "board/hud/booster_bar.h"
#include "board/hud/hud.h"
#include "board/level_data.h"
#include "engine/core/log.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "ui/sound_controller.h"
#include "ui/widgets/focus_overlay.h"

namespace board {

using player::Booster;

// The rules are handed one another here, each taking members declared before it. Reordering them
// in the class would pass on members that are not built yet.
Play::Play(engine::Node& node, const Dependencies& outside, EffectPools& effects, Hud& hud,
           const level::LevelDataJson& record)
    : Component(node),
      setting_{outside, node.AddChild().Fill().Add<LevelData>(record, LevelData::Tunnels::Open),
               effects, *this},
      hud_(hud),
      distribution_(setting_.level, timeline_, effects),
      ending_(setting_, distribution_),
      sweeps_(setting_, ending_),
      moves_(setting_, timeline_, distribution_, ending_, sweeps_),
      blenders_(setting_, distribution_, ending_, sweeps_),
      tutorial_(setting_) {
  Listen(hud.Boosters().hintClosed, [this] { DeActiveTutorialBooster(); });
  setting_.level.SetViewer([&host = outside.host] { return !host.IsBoardCovered(); });
}

void Play::Advance(float frameSeconds) {
  timeline_.Advance(frameSeconds);
  setting_.level.Advance(frameSeconds, setting_.effects);
}

// A win whose popup waits for held juice rests with it; all else has to have ended.
bool Play::IsSettled() const {
  const bool isWinResting =
      !ending_.IsWinComing() || (setting_.level.IsHeldFromView() && !setting_.level.IsBoardSeen());
  return timeline_.IsIdle() && !IsBusy() && isWinResting && setting_.level.IsSettled() &&
         !setting_.effects.IsBusy();
}

void Play::Tap(engine::Vec2 canvasPoint) {
  if (ending_.IsOver() || addingQueuePlace_.IsRunning() || hud_.Focus().IsActiveFocusOverlay()) {
    return;
  }
  const Cell* cell = setting_.level.CellAt(canvasPoint);
  // One booster is aimed at a group; any other tap needs a hole. With that booster armed, a tap on
  // a hole therefore falls to the last branch and disarms it, unless the tutorial hand is showing.
  const bool wantsGroup = armed_ == Booster::GetHumanSameColor;
  if (cell && wantsGroup && cell->groupHumanOnCell) {
    PickGroup(*cell->groupHumanOnCell);
  } else if (cell && !wantsGroup && cell->holeOnCell) {
    TapHole(*cell->holeOnCell);
  } else if (!tutorial_.IsShowingTutorialHand()) {
    DeActiveTutorialBooster();
  }
}

void Play::PickGroup(GroupHuman& group) {
  if (!tutorial_.Allows(group)) return;
  tutorial_.DeActiveTutorialHand();
  // Disarming comes before the blender looks at the group, so after a refusal the booster is
  // unspent but has to be armed again.
  DeActiveTutorialBooster();
  blenders_.OnUsingBoosterGetHumanSameColor(group);
}

void Play::TapHole(Hole& hole) {
  if (hole.CountIce() > 0 || !tutorial_.Allows(hole)) return;
  tutorial_.DeActiveTutorialHand();
  // The life goes with the first hole tap that passes the checks above, and `exchange` keeps later
  // taps from taking another. A closed or locked hole counts too.
  if (!std::exchange(isStartGame_, true)) setting_.outside.lives.UseLife();

  // This comes ahead of the checks for closed and locked holes, because the booster also works on
  // a closed hole and refuses a locked or spent one itself.
  if (armed_ == Booster::GetHumanAroundHole) {
    DeActiveTutorialBooster();
    blenders_.OnUsingBoosterGetHumanAroundHole(hole);
    return;
  }
  setting_.effects.sound.PlaySingle(ui::AudioClipPreset::sfx_ClickHole, 0.3f);
  setting_.effects.sound.OnTaptic(engine::TypeTaptic::Light);
  if (hole.IsHoleClosedWorking || hole.isSpent) return;
  if (hole.LockHole) {
    engine::Log("hole locked");
    return;
  }
  moves_.CheckPathsToHoleForEachHuman(hole);
}

void Play::OnButtonUseBooster(Booster booster) {
  const bool isExtraQueue = booster == Booster::AddQueuePlace;
  const bool isIntroduced = hud_.Focus().IsActiveFocusOverlay();
  hud_.Focus().Hide();
  // The hand comes before the count is looked at: with none left it points beside the offer, and
  // a booster bought there is used on its target.
  if (isIntroduced && !isExtraQueue) tutorial_.PointForBooster(booster);

  // The extra queue place waits only for its own opening, so it can be used while a blender is
  // armed; a blender waits for any armed or working one.
  const bool isBusy =
      isExtraQueue ? addingQueuePlace_.IsRunning() : armed_ || blenders_.IsWorking();
  if (ending_.IsOver() || isBusy) return;
  player::GameResourceData& wallet = setting_.outside.wallet;
  if (wallet.CountBooster(booster) <= 0) {
    setting_.outside.host.ShowBuyBooster(booster);
    return;
  }

  if (isExtraQueue) {
    // The order matters: a place already added returns before the wallet is touched, so a second
    // press costs nothing.
    if (setting_.level.IsUsedBoosterAddQueuePlace() || !wallet.TryUseBooster(booster)) return;
    setting_.level.UseBoosterAddQueuePlace();
    // The delay does nothing when it ends. It is there for `IsRunning`, which holds back taps and
    // further presses meanwhile.
    addingQueuePlace_ = Delay(player::CONSTANT::TimeUseBoosterAddQueuePlace, [] {});
  } else {
    armed_ = booster;
    hud_.Boosters().ShowHint(booster, /*hasCloseButton=*/!tutorial_.IsShowingTutorialHand());
  }
  setting_.effects.sound.PlayDefaultButtonSound();
}

void Play::OnBuyBoosterClosed(Booster booster) {
  // When the purchase armed the booster, the hand stays to show where to use it.
  if (tutorial_.PointsFor() == booster && armed_ != booster) tutorial_.DeActiveTutorialHand();
}

void Play::DeActiveTutorialBooster() {
  armed_.reset();
  hud_.Boosters().HideHint();
}

void Play::Revive(void (Ending::*revive)()) {
  // The outcome is read before the revive runs, since the revive may change it.
  const bool hadNoSpace = ending_.GetOutcome() == Outcome::NoSpace;
  (ending_.*revive)();
  if (hadNoSpace) sweeps_.CheckBombInAllHole(/*isMinusBomb=*/false);
}

}  // namespace board
