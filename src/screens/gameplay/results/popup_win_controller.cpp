/*
 * Builds the popup of a won level and carries the player on from it. Show fits the panel to the
 * stored level, opens it, starts the confetti and feeds the piggy bank. Both buttons end in
 * NextLevel, which stores a destination and hides the popup. The next level or the island step
 * starts at once, while the trip home for a claim notice waits until OnCompleteHide finds that
 * destination.
 */
#include "screens/gameplay/results/popup_win_controller.h"

#include <fmt/core.h>

#include "board/game_controller.h"
#include "engine/device/preferences.h"
#include "events/events.h"
#include "screens/gameplay/popup_parts.h"
#include "screens/gameplay/results/confetti_control.h"
#include "screens/gameplay/results/win_progress.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "services/services.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;
namespace CONSTANT = player::CONSTANT;

constexpr ui::PanelLook kPanel{.at = {0, -60}, .size = {860, 960}, .title = "Well Done!"};
// The pace of the coin effect in play; the one below is for the home screen.
constexpr int kWinCoinRate = 20;
constexpr int kClaimNoticeCoinRate = 15;

Node& AddCoinReward(Node& parent) {
  Node& reward = parent.AddChild();
  AddShowpiece(reward, ui::CoinHeapPicture(0), {0, 70}, 290);
  ui::AddText(reward, fmt::format("+{}", CONSTANT::DefaultCoinWinGame),
              ui::TitleStyle(104, Tone::Gold), {0, -80});
  return reward;
}

// One waiting event is enough, and the caller does not learn which it was.
bool HasRewardToClaim(const events::Events& events) {
  return events.blockPass.CheckHaveItemCanClaim() || events.treasureChain.CheckNotiAttention() ||
         events.winStreak.CheckAttentionWinStreakEvent();
}

}  // namespace

PopupWinController::PopupWinController(Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui),
      scene_(scene),
      context_(scene.GetContext()),
      confettiWin_(AddConfettiBurst(PopupPanel())),
      confettiWinLoop_(AddConfettiRain(PopupPanel())) {
  // The height of the panel's top edge: -60 + 960 / 2 = 420.
  AddCheeringFruit(PopupPanel(), kPanel.at.y + kPanel.size.y / 2);
  const ui::Panel panel = ui::AddPanel(PopupPanel(), kPanel);

  // One parent for both rewards, so that SetUpUIWin can move and scale whichever shows.
  prize_ = &panel.paper.AddChild();
  objectCoinReward_ = &AddCoinReward(*prize_);
  piggyBank_ = &prize_->Spawn<PiggyBankProgressView>();
  newFeature_ = &panel.paper.AddChild().At(0, -225).Add<FeatureProgressView>();

  Node& buttons = AddRow(panel.footer);
  btnWatchAds_ =
      &ui::AddButton(buttons, context_.ui,
                     {.name = "WinWatchAd", .tone = Tone::Gold, .label = "x2", .icon = "icon/ad"})
           .OnClick([this] { OnButtonWatchAds(); })
           .GetNode();
  ui::AddButton(buttons, context_.ui, {.name = "WinNext", .label = "Next"}).OnClick([this] {
    NextLevel();
  });
}

void PopupWinController::Show() {
  context_.ui.sound.OnTaptic(engine::TypeTaptic::Success);
  context_.events.treasureIsland.CheckAndResetDailyEventData();
  SetUpUIWin();
  ZBBasePopUp::Show();
  confettiWin_.SetActive(true);
  confettiWinLoop_.SetActive(true);
  FeedPiggyBank();
}

void PopupWinController::SetUpUIWin() {
  const services::Tuning& tuning = context_.services.tuning;
  const int level = context_.wallet.Currentlevel();
  // A zero in the tuning turns the ad offer off at every level; otherwise it begins at
  // LevelShowInter itself.
  btnWatchAds_->SetActive(tuning.Rewarded_Win != 0 && level >= tuning.LevelShowInter);

  const std::optional<FeatureProgress> progress = ProgressToNextFeature(level);
  newFeature_->Play(progress);
  // With no feature left to announce, the prize has the paper to itself.
  prize_->At(0, progress ? 55 : -50).Scale(progress ? 1 : 1.35f);
}

// The stored level is already the next one, hence the strict comparison. Were the unlock level 10,
// winning level 9 would store 10 and show plain coins, while winning level 10 would store 11 and
// feed the bank.
void PopupWinController::FeedPiggyBank() {
  const bool hasBank = context_.wallet.Currentlevel() > CONSTANT::LevelUnlockPiggyBank;
  objectCoinReward_->SetActive(!hasBank);
  piggyBank_->GetNode().SetActive(hasBank);
  if (!hasBank) return;

  events::PiggyBankController& bank = context_.events.piggyBank;
  // Read before the bank is fed: the view takes the new amount from the bank itself, but can no
  // longer find the old one there.
  const int coinsBefore = bank.CurrentCoinPiggyBank();
  bank.AddCurrentCoinPiggyBank();
  piggyBank_->Play(coinsBefore, bank);
}

// The choice comes first: a level loaded behind the home screen would count as played, and use up
// its one-time popups.
void PopupWinController::NextLevel() {
  // Must be set before Hide, as OnCompleteHide reads it.
  destination_ = ChooseDestination();
  Hide();
  if (destination_ == Destination::Island) scene_.Exit().WinIslandStep();
  if (destination_ == Destination::NextLevel) scene_.LoadLevelGame();
}

void PopupWinController::OnButtonWatchAds() {
  // The popup stays open until the callback runs. The coins go into the wallet before NextLevel,
  // so the effect that follows the hiding counts up to a sum already there.
  context_.services.ads.ShowRewardedVideo([this] {
    context_.wallet.AddCoins(CONSTANT::DefaultCoinWinGame);
    NextLevel();
    scene_.ReportEvent("Reward_Buy_xWin");
  });
}

// An island run outranks a waiting reward. The preference counts as 1 when it was never stored, so
// a new player may be told; OnCompleteHide sets it to 0, and later wins then go to the next level
// until it is 1 again.
PopupWinController::Destination PopupWinController::ChooseDestination() const {
  if (scene_.Exit().IsInIslandRun()) return Destination::Island;
  const bool mayTell = context_.preferences.GetInt(CONSTANT::ClaimedRewardAfterNotice, 1) == 1;
  return mayTell && HasRewardToClaim(context_.events) ? Destination::ClaimNotice
                                                      : Destination::NextLevel;
}

// The confetti rain lasts through the closing and stops here. Without a claim notice, the coin
// effect plays only if the board holds a level.
void PopupWinController::OnCompleteHide() {
  confettiWinLoop_.SetActive(false);
  ZBBasePopUp::OnCompleteHide();
  if (destination_ == Destination::ClaimNotice) {
    scene_.Board().GoHome();
    context_.home->SetTextGoldWithEffectInHome(kClaimNoticeCoinRate);
    context_.preferences.SetInt(CONSTANT::ClaimedRewardAfterNotice, 0);
  } else if (scene_.Board().HasLevel()) {
    scene_.SetTextGoldWithEffectInGameplay(kWinCoinRate, /*isEffectWinGame=*/true);
  }
}

}  // namespace screens
