/*
 * Leads the player out of a lost level by way of two panels: one offers to continue for coins or
 * an ad, the other to go home or retry. `Show` picks the first panel while the board can still
 * continue, else the second. Continuing ends in `Revive`, which closes the popup and repairs the
 * board. Closing the first panel, going home and retrying all pass through `GiveUp`, which settles
 * the loss once per showing; `hasGivenUp_` and `hasWarned_` carry that state between presses and
 * are reset by `Show`.
 */
#include "screens/gameplay/results/popup_lose_controller.h"

#include <fmt/core.h>

#include "board/game_controller.h"
#include "engine/flow/tween.h"
#include "events/events.h"
#include "player/lives_state.h"
#include "screens/common/offer_buttons.h"
#include "screens/gameplay/event_stake.h"
#include "screens/gameplay/popup_parts.h"
#include "screens/gameplay/results/hold_to_see_board.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "services/services.h"
#include "ui/shop/pack_card.h"
#include "ui/sound_controller.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using board::TypeLose;
using engine::Node;
using ui::Tone;

constexpr float kSeeBoardSeconds = 0.15f;

struct Cause {
  std::string_view title;
  std::string_view picture;
  std::string_view remedy;
};

/// By `TypeLose`.
constexpr std::array<Cause, 2> kCauses{{
    {"NO SPACE", "gameplay/no_space", "Add an extra queue and keep playing!"},
    {"BOMB EXPLODED", "gameplay/bomb_exploded", "Clear the bomb away and keep playing!"},
}};

}  // namespace

// The first panel is the one the base class made, the second is added beside it. Both are kept by
// reference, because `SetPopupPanel` later changes which of them the base class works with.
PopupLoseController::PopupLoseController(Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui),
      scene_(scene),
      context_(scene.GetContext()),
      allowance_(context_.preferences, context_.clock, player::RewardedPurpose::Revive),
      popupContinue_(PopupPanel()),
      popupLost_(AddPopupPanel()) {
  BuildContinuePanel();
  BuildLostPanel();
}

void PopupLoseController::BuildContinuePanel() {
  const ui::Panel panel = ui::AddPanel(popupContinue_, {.at = {0, 215},
                                                        .size = {940, 950},
                                                        .title = kCauses[0].title,
                                                        .titleTone = Tone::Red,
                                                        .footer = 250});
  textTitleContinueLose_ = &panel.title;
  cause_ = &ui::AddImage(panel.paper, kCauses[0].picture, {0, 45}, {644, 414});
  // Stands in nearly the same place as the picture of the cause, so only one of the two is to be
  // shown at a time.
  stake_ = &panel.paper.AddChild().At(0, 50).Scale(1.7f).Add<EventStakeView>();
  ui::Sway(stake_->GetNode());
  description_ = &ui::AddText(panel.paper, "", ui::BodyStyle(), {0, -228}, {800, 70});

  Node& buttons = AddRow(panel.footer);
  btnWatchAdsContinue_ = &AddFreeButton(buttons, context_, "LoseWatchAd", "Free");
  btnWatchAdsContinue_->OnClick([this] { OnButtonWatchAdsContinue(); });
  buttons
      .Spawn<CoinPriceButton>(
          context_,
          ui::ButtonLook{.name = "LoseContinue", .size = kOfferButton, .label = "Continue"},
          priceContinue)
      .OnClick([this] { ContinueLevel(); });
  ui::AddCloseButton(panel.frame, context_.ui, "LoseClose").OnClick([this] { OnButtonClose(); });

  packSlot_ = &popupContinue_.AddChild().At(0, -465);
  // From under the pack to the bottom edge, however tall the screen is.
  Node& rest = popupContinue_.AddChild().Fill({.top = 640});
  // `Fill` measures its inset from the top edge. Moving the upper anchor to the middle makes the
  // 640 count from the centre instead, as the pack's -465 does.
  rest.anchorMax.y = 0.5f;
  rest.Add<HoldToSeeBoard>([this] { SeeingBoard(); }, [this] { EndSeeBoard(); });
}

void PopupLoseController::BuildLostPanel() {
  const ui::Panel panel = ui::AddPanel(
      popupLost_, {.size = {880, 930}, .title = "Level Failed", .titleTone = Tone::Red});
  ui::AddImage(panel.paper, "gameplay/lost", {0, 50}, {644, 414});
  textLost_ = &ui::AddText(panel.paper, "", ui::BodyStyle(), {0, -225}, {740, 70});

  Node& buttons = AddRow(panel.footer);
  ui::AddButton(buttons, context_.ui,
                {.name = "LoseHome",
                 .size = kFooterButton,
                 .tone = Tone::Gold,
                 .label = "Home",
                 .icon = "icon/home"})
      .OnClick([this] { GoHome(); });
  // Kept as a node so that the button can be taken out of the row when no retry is allowed.
  btnRetryLostPanel_ =
      &ui::AddButton(
           buttons, context_.ui,
           {.name = "LoseRetry", .size = kFooterButton, .label = "Retry", .icon = "icon/restart"})
           .OnClick([this] { RetryLevel(); })
           .GetNode();
}

void PopupLoseController::Show() {
  // Each loss is warned of and paid for anew, also when the same level is lost again after a
  // revival.
  hasWarned_ = false;
  hasGivenUp_ = false;
  context_.ui.sound.OnTaptic(engine::TypeTaptic::Medium);
  // Before the texts, since it may end the run that they would warn of.
  context_.events.treasureIsland.CheckAndResetDailyEventData();
  CheckTextDesAndUIInPopup();
  btnWatchAdsContinue_->Present(allowance_.Offer(context_.services.tuning.Num_Rewarded_Fail));
  CheckListPackSuggest();

  // The panel must be chosen before the base class opens the popup. If the board cannot continue,
  // the player never sees the offer, and `GiveUp` is first called from the second panel.
  SetPopupPanel(scene_.Board().CanContinue() ? popupContinue_ : popupLost_);
  ZBBasePopUp::Show();
  scene_.ActiveObjectCoin();
}

// Changes panels while the popup stays up. It must not go through `Show`, which would clear
// `hasGivenUp_` and let the next press pay for the loss again; the opening and `isShowingPopup`
// are therefore handled here.
void PopupLoseController::ShowLostPanel() {
  SetPopupPanel(popupLost_);
  Open(kScaleTime, engine::kDefaultEase);
  isShowingPopup = true;
  scene_.HideCoinDisplay();
}

void PopupLoseController::Hide() {
  scene_.HideCoinDisplay();
  ZBBasePopUp::Hide();
}

// Besides setting the texts, this undoes what a warning in `OnButtonClose` may have left from an
// earlier loss: its title, the hidden picture and the visible stake.
void PopupLoseController::CheckTextDesAndUIInPopup() {
  // Without a recorded cause the loss counts as a lack of space, and `Revive` treats it the same
  // way.
  const TypeLose type = scene_.Board().GetTypeLose().value_or(TypeLose::NoSpaceQueue);
  const Cause& cause = kCauses[static_cast<std::size_t>(type)];
  textTitleContinueLose_->SetText(cause.title);
  cause_->SetPicture(cause.picture);
  cause_->GetNode().SetActive(true);
  description_->SetText(cause.remedy);
  stake_->Show(std::nullopt);

  // A run has no second try.
  const bool isInRun = scene_.Exit().IsInIslandRun();
  btnRetryLostPanel_->SetActive(!isInRun);
  textLost_->SetText(isInRun ? "Your Treasure Island run ends here."
                             : "So close! Give it another go.");
}

// A running sale takes precedence over the pack that is otherwise suggested after a loss, and only
// a sale gets a countdown.
void PopupLoseController::CheckListPackSuggest() {
  services::Services& services = context_.services;
  events::PackagesSaleController& sale = context_.events.packagesSale;
  const bool isSale = sale.CheckActiveButtonPackagesSale();
  const services::Product& pack =
      isSale ? services::ProductOf(services::ProductFamily::Sale, sale.CurrentPackageSale())
             : services.offers.GetPackAfterLoss();

  ui::PackCardLook look{.position = "Lose", .saleTag = services.offers.SaleTag()};
  // The capture refers to the controller in `context_.events`, not to the local name, so the card
  // can go on calling it after this method has returned.
  if (isSale) look.countdown = [&sale] { return sale.GetCountdownTime(); };
  // The slot is reused at each showing; the old card must go, or the new one would be added to it.
  packSlot_->DestroyChildren();
  packSlot_->Spawn<ui::PackCard>(context_.ui, services.purchases, pack, look);
}

void PopupLoseController::ContinueLevel() {
  // Tests and pays in one step. If it fails, nothing is hidden, and the offer is still there when
  // the shop closes.
  if (context_.wallet.TrySpend(priceContinue)) {
    Revive("Coin_Buy_Continue");
  } else {
    scene_.ShowPopupNoti("Not Enough Coin");
    scene_.OpenShop();
  }
}

void PopupLoseController::OnButtonWatchAdsContinue() {
  context_.services.ads.ShowRewardedVideo([this] {
    // Recorded when the reward comes, not when the button is pressed, so a press that brings no
    // reward costs nothing of the allowance.
    allowance_.RecordUse();
    Revive("Reward_Buy_Continue");
  });
}

void PopupLoseController::Revive(std::string_view analyticsEvent) {
  Hide();
  board::GameController& board = scene_.Board();
  // The cause decides the repair: a bomb is dealt with as such, anything else gets an extra place
  // in the queue.
  if (board.GetTypeLose() == TypeLose::BombExplode) {
    board.ReviveAfterBombExplode();
  } else {
    board.ReviveAndAddQueuePlace();
  }
  scene_.ReportEvent(analyticsEvent);
}

void PopupLoseController::SeeingBoard() {
  // Both fades share `fading_`, so that a release halfway replaces the fade to 0 and the two do
  // not pull against each other.
  Restart(fading_, engine::FadeTo(GetNode(), 0, kSeeBoardSeconds));
  scene_.HideCoinDisplay();
}

// Also runs after a press too short for `SeeingBoard`. The fade then goes from 1 to 1 and changes
// nothing to be seen.
void PopupLoseController::EndSeeBoard() {
  Restart(fading_, engine::FadeTo(GetNode(), 1, kSeeBoardSeconds));
  scene_.RestoreObjectCoin();
}

// With an event at stake, the first press only warns.
void PopupLoseController::OnButtonClose() {
  const std::optional<EventStake> stake = EventAtStake(context_.events);
  // With a stake, the first press finds false, leaves true behind and goes on to the warning; the
  // second finds true and closes. Without a stake the flag is not touched.
  if (!stake || std::exchange(hasWarned_, true)) {
    ClosePanelContinue();
    return;
  }
  textTitleContinueLose_->SetText("ARE YOU SURE?");
  cause_->GetNode().SetActive(false);
  stake_->Show(stake);
  description_->SetText(fmt::format("You will lose your {}!", stake->name));
}

// The loss is settled before the second panel opens, so its buttons find it already paid.
void PopupLoseController::ClosePanelContinue() {
  if (GiveUp()) ShowLostPanel();
}

void PopupLoseController::GoHome() {
  if (!GiveUp()) return;
  Hide();
  scene_.Board().GoHome();
}

void PopupLoseController::RetryLevel() {
  if (!GiveUp()) return;
  Hide();
  // Asked only after `GiveUp`, so that the answer takes account of what this loss has cost.
  if (context_.lives.CanPlay()) {
    scene_.Board().ReloadLevel();
  } else {
    scene_.ShowBuyLife();
  }
}

// Every way out passes here, and only the first pays. False when that has ended a Treasure Island
// run, which takes the player home by itself.
bool PopupLoseController::GiveUp() {
  // Closing the first panel and then pressing "Retry" calls this twice; the second call finds true
  // and skips the payment.
  if (!std::exchange(hasGivenUp_, true)) scene_.Exit().GiveUpLostLevel();
  // Checked on every call, not just the paying one. The callers stop on false, so that they do not
  // start a second way out while the exit is already leaving.
  if (!scene_.Exit().IsLeaving()) return true;
  Hide();
  return false;
}

}  // namespace screens
