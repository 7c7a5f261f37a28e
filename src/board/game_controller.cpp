/*
 * Runs the board screen around at most one `Play`, held in `play_`. `LoadLevel` clears the
 * previous one, reads the wallet's current level and builds the next; `Update` then advances it
 * and passes presses on. Buttons, revives and boosters are forwarded to it and do nothing while
 * there is none. The effect pools and the `Hud` are shared by successive plays, so
 * `ResetDataLevel` has to bring them back to rest between levels.
 */
#include "board/game_controller.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/features.h"
#include "board/host.h"
#include "board/hud/booster_bar.h"
#include "board/hud/hud.h"
#include "board/level_data.h"
#include "board/play.h"
#include "board/rules/play_counters.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/device/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "level/level_names.h"
#include "level/validation.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "ui/sound_controller.h"
#include "ui/widgets/focus_overlay.h"

namespace board {
namespace {

using engine::Vec2;
using namespace player::CONSTANT;

constexpr int kInterstitialsPerNoAdsOffer = 10;
constexpr int kLongSkip = 25;

// Gives nothing when the source reports an error or the record fails validation. A source that
// serves no level must set its error, since the record is read as soon as no fault is found.
std::optional<level::LevelDataJson> ReadLevel(const LevelSource& levels, int fileNumber) {
  engine::Log("LoadLevel  -- {}", level::EncryptedLevelPath(fileNumber));
  level::LevelResult result = levels(fileNumber);
  // A source need not have validated what it serves.
  const auto fault = result.level ? level::FindFault(*result.level) : result.error;
  if (fault) {
    engine::LogError("Level file {} cannot be played: {}", fileNumber, *fault);
    return std::nullopt;
  }
  const level::LevelDataJson& record = *result.level;
  engine::Log(
      " list group human : {} --- list hole : {} --- list verticle : {} --- posY : {} --- list "
      "tunel : {} --- list ob : {}",
      record.ListGroupHuman.size(), record.listHoles.size(),
      record.ListVerticalHoleExitJsons.size(), record.posLocalYGridCell, record.listTunnels.size(),
      record.listObstacles.size());
  // `record` refers into `result`, so the logging has to come before this move.
  return std::move(result.level);
}

}  // namespace

// Later initialisers read `dependencies_`, as the parameter has been moved from; that member must
// therefore be declared ahead of those that use it.
GameController::GameController(engine::Node& node, Dependencies dependencies)
    : Component(node),
      dependencies_(std::move(dependencies)),
      levelParent_(node.AddChild().Fill()),
      effects_(std::make_unique<EffectPools>(node.AddChild(), dependencies_.ui.sound)),
      hud_(node.AddChild().Fill().Add<Hud>(dependencies_, *this)) {
  Listen(dependencies_.ui.pauseChanged, [this](bool isPaused) { isPauseGame = isPaused; });
}

// Defined here because `unique_ptr` needs the complete `EffectPools` type to delete it.
GameController::~GameController() = default;

void GameController::LoadLevel(bool isLoadNewLevel) {
  ResetDataLevel();
  Host& host = dependencies_.host;
  // Also catches a skip back past the start: 25 levels back from level 10 asks for -15, and level
  // 1 is loaded.
  if (dependencies_.wallet.Currentlevel() < 1) dependencies_.wallet.SetCurrentlevel(1);
  const int level = dependencies_.wallet.Currentlevel();
  const auto record = ReadLevel(dependencies_.levels, level::FileNumberOfLevel(level));
  // Leaves before the play is counted or reported, so a level that cannot be read adds to neither.
  if (!record) {
    GoHome();
    host.ShowNotice("This level can't be loaded");
    return;
  }

  Play& play = levelParent_.AddChild().Fill().Add<Play>(dependencies_, *effects_, hud_, *record);
  // Set before the tutorial check, because calls such as `ActiveFocusOverlayUIBooster` have no
  // effect while `play_` is null.
  play_ = &play;
  hud_.SetUpUIDifficultLevel(level, record->Difficult);
  engine::Log("load done level");

  CheckNewFeatureLevel(level);
  play.GetTutorial().CheckEnableTutorialAndIntroduce();
  // A reload of the same level does not bring up the offer.
  if (isLoadNewLevel) CheckNoAdsOffer();
  CountPlay(dependencies_.preferences);
  host.UpdatePlayLevelUserProperty(level);
  if (level <= kLastReportedLevel) host.ReportEvent(fmt::format("Play_{}", level));
}

void GameController::CheckNewFeatureLevel(int level) {
  // Matches the exact level only. A jump from level 1 to 26 passes the features of levels 8, 13,
  // 18 and 24 without announcing them.
  const auto* feature = std::ranges::find(DataNewFeature, level, &DataFeature::levelUnlock);
  if (feature == DataNewFeature.end()) return;
  // The name is part of the stored key, for example `OpenFeature_Tunnel`, so renaming a feature
  // would announce it again to players who have seen it.
  const std::string key = fmt::format("OpenFeature_{}", feature->nameFeature);
  if (dependencies_.preferences.GetInt(key) == 1) return;
  dependencies_.preferences.SetInt(key, 1);
  dependencies_.host.ShowNewFeature(*feature);
}

void GameController::CheckNoAdsOffer() {
  const int shown = dependencies_.preferences.GetInt(CountShowInterAds, kDefaultCountShowInterAds);
  // A count of 9 is still too low, 10 is enough. Where ads have been removed, the count is left as
  // it is; it returns to 0 only when the offer is shown.
  if (shown < kInterstitialsPerNoAdsOffer || dependencies_.host.HasRemovedAds()) return;
  dependencies_.preferences.SetInt(CountShowInterAds, 0);
  dependencies_.host.ShowNoAdsOffer();
}

void GameController::ResetDataLevel() {
  // `play_` is null before the node is destroyed, so a call that comes back in meanwhile finds no
  // play.
  if (play_) std::exchange(play_, nullptr)->GetNode().Destroy();
  effects_->Reset();
  hud_.Boosters().HideHint();
  hud_.Focus().Hide();
  // Left set, it would make `Tap` ignore every press in the next level.
  isPauseGame = false;
  dependencies_.host.HideCoinDisplay();
}

void GameController::GoHome() {
  ResetDataLevel();
  dependencies_.host.SwitchToHome();
}

void GameController::OnButtonResetLevel() {
  if (!play_) return;
  Host& host = dependencies_.host;
  dependencies_.ui.sound.PlayDefaultButtonSound();
  // During free play with no event at stake, the level reloads without asking, even after it has
  // ended; a lost one is given up first. Otherwise the button acts only while the outcome is open:
  // without a life it shows a notice, and with one it asks for confirmation, but only once the
  // game has started.
  if (dependencies_.lives.IsFreePlayActive() && !host.IsEventAtStake()) {
    if (IsLose()) host.GiveUpLostLevel();
    ReloadLevel();
  } else if (GetOutcome() != Outcome::Playing) {
    return;
  } else if (!dependencies_.lives.CanPlay()) {
    host.ShowNotice("OUT OF LIFE");
  } else if (IsStartGame()) {
    host.ShowConfirmRestart();
  }
}

void GameController::Update(float frameSeconds) {
  if (!play_) return;
  // Not held back here by `isPauseGame`, which stops only the taps.
  play_->Advance(frameSeconds);
  const std::optional<Vec2> press = GetStage().GetInput().WorldPress();
  if (press && GetNode().CanvasRect().Contains(*press)) Tap(*press);
}

void GameController::Tap(Vec2 canvasPoint) {
  if (play_ && !isPauseGame) play_->Tap(canvasPoint);
}

Outcome GameController::GetOutcome() const {
  // With no play the answer is `Playing` as well, so a caller that needs the difference has to
  // test `play_` first, as `OnButtonResetLevel` does.
  return play_ ? play_->GetEnding().GetOutcome() : Outcome::Playing;
}

std::optional<TypeLose> GameController::GetTypeLose() const {
  if (GetOutcome() == Outcome::NoSpace) return TypeLose::NoSpaceQueue;
  if (GetOutcome() == Outcome::Bomb) return TypeLose::BombExplode;
  return std::nullopt;
}

bool GameController::IsStartGame() const { return play_ && play_->IsStartGame(); }

bool GameController::CanContinue() const { return play_ && play_->GetEnding().CanContinue(); }

// The three revivals differ only in the `Ending` member that they hand to `Play::Revive`.
void GameController::ReviveAndAddQueuePlace() {
  if (play_) play_->Revive(&Ending::ReviveAndAddQueuePlace);
}

void GameController::ReviveAfterBombExplode() {
  if (play_) play_->Revive(&Ending::ReviveAfterBombExplode);
}

void GameController::UseFailPack() {
  if (play_) play_->Revive(&Ending::UseFailPack);
}

void GameController::OnButtonUseBooster(player::Booster booster) {
  if (play_) play_->OnButtonUseBooster(booster);
}

void GameController::OnBuyBoosterClosed(player::Booster booster) {
  if (play_) play_->OnBuyBoosterClosed(booster);
}

void GameController::ActiveFocusOverlayUIBooster() {
  const auto booster = BoosterIntroducedAt(dependencies_.wallet.Currentlevel());
  // Needs a booster that is introduced at exactly the current level; at other levels nothing is
  // focused.
  if (play_ && booster) hud_.Focus().Show(hud_.Boosters().NodeOf(*booster));
}

engine::Node& GameController::HudLayer() const { return hud_.Area(); }

void GameController::CheatNextLevel() {
  // Only the single step forward clears the fail counts; the other skips leave them.
  ResetFailCounts(dependencies_.preferences);
  SkipLevels(1);
}

void GameController::CheatNext25Level() { SkipLevels(kLongSkip); }

void GameController::CheatPreLevel() { SkipLevels(-1); }

void GameController::CheatPre25Level() { SkipLevels(-kLongSkip); }

void GameController::CheatWinLevel() {
  if (play_) play_->GetEnding().CheatWinLevel(IsStartGame());
}

void GameController::SkipLevels(int count) {
  player::GameResourceData& wallet = dependencies_.wallet;
  // Saturates, so a skip near the limit of `int` stops there instead of overflowing.
  wallet.SetCurrentlevel(engine::SaturatingAdd(wallet.Currentlevel(), count));
  LoadLevel(/*isLoadNewLevel=*/true);
}

// No play counts as settled, so waiting for this on the home screen ends at once.
bool GameController::IsSettled() const { return !play_ || play_->IsSettled(); }

std::optional<Snapshot> GameController::TakeSnapshot() const {
  if (!play_) return std::nullopt;
  return SnapshotOf(play_->Level(), GetOutcome());
}

std::optional<Vec2> GameController::PointOfHole(int fileIndex) const {
  if (!play_) return std::nullopt;
  for (const Hole* hole : play_->Level().ListHoles) {
    // `fileIndex` is compared with the hole's own field, not its position in the list. The point
    // lies two cells along both axes from the anchor.
    if (hole->fileIndex == fileIndex) return play_->Level().PointOf(hole->anchor + GridPoint{2, 2});
  }
  return std::nullopt;
}

std::optional<Vec2> GameController::PointOfCell(int x, int y) const {
  if (!play_ || !play_->Level().grid.At({x, y})) return std::nullopt;
  return play_->Level().PointOf({x, y});
}

}  // namespace board
