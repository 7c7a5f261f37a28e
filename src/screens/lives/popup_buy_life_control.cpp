/*
 * Sells lives in a popup, either a refill for coins or one life for a rewarded ad. Both ways check
 * for room first, then take the payment, then add the lives, and meet in `FinishPurchase`, which
 * closes the popup and may ask the host to start play. Notices, the shop, the offer pack and the
 * reaction to closing are left to the host. Opening refreshes the text, the ad button and the pack
 * suggestion, so changes made while the popup was closed are picked up.
 */
#include "screens/lives/popup_buy_life_control.h"

#include "engine/widgets/layout.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "screens/common/offer_buttons.h"
#include "screens/lives/lives_display.h"
#include "services/services.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr engine::Vec2 kButtonSize{370, 160};
constexpr float kUnlimitedFontSize = 70;
// How far the panel moves up to make room for a pack.
constexpr float kLiftForPack = 160;

void AddHeartScene(Node& paper, Context& context) {
  ui::AddRays(paper, {0, 105}, 520, ui::ShadesOf(Tone::Red).light.WithAlpha(0.55f));
  ui::Bob(ui::AddIcon(paper, "fruit/happy_strawberry", {-260, 40}, 170).GetNode(), 8);
  ui::Bob(ui::AddIcon(paper, "fruit/body_peach", {260, 40}, 170).GetNode(), 8, 2.4f, 0.5f);
  paper.Spawn<LivesDisplay>(context, LivesDisplay::Look{.heartAt = {0, 105},
                                                        .heartSide = 340,
                                                        .countdownAt = {15, -215},
                                                        .countdownSize = {360, 92},
                                                        .countdownIndent = 40});
  // The pill is 360 wide around x 15, so its left end lies at -165. The clock sits over that end,
  // and the countdown's indent of 40 keeps the text away from it.
  ui::AddIcon(paper, "icon/clock", {-155, -210}, 116);
}

}  // namespace

PopupBuyLifeControl::PopupBuyLifeControl(Node& node, Context& context, BuyLifeHost& host,
                                         bool isPopupInGameplay)
    : ZBBasePopUp(node, context.ui),
      context_(context),
      host_(host),
      isPopupInGameplay_(isPopupInGameplay),
      allowance_(context.preferences, context.clock, player::RewardedPurpose::Life),
      panel_(
          ui::AddPanel(PopupPanel(), {.size = {880, 980}, .title = "More Lives", .footer = 260})),
      parentRectPack_(PopupPanel().AddChild().At(0, -540).Size(900, 330)) {
  AddHeartScene(panel_.paper, context);
  textDesTimeLife_ = &ui::AddText(panel_.paper, "", ui::BodyStyle(54), {0, -115}, {700, 70});

  Node& buttons = panel_.footer.AddChild();
  buttons.Add<engine::Layout>(
      engine::LayoutSettings{.axis = engine::Axis::Horizontal, .spacing = 36});
  btnWatchAds_ = &buttons.Spawn<RewardedAdButton>(
      context,
      ui::ButtonLook{
          .name = "LifeWatchAd", .size = kButtonSize, .tone = Tone::Gold, .label = "+1 Life"},
      kUnlimitedFontSize);
  btnWatchAds_->OnClick([this] { OnButtonWatchAdsAndGetLife(); });
  buttons
      .Spawn<CoinPriceButton>(
          context, ui::ButtonLook{.name = "LifeRefill", .size = kButtonSize, .label = "Refill"},
          priceRefill)
      .OnClick([this] { RefillLife(); });
  ui::AddCloseButton(panel_.frame, context.ui, "LifeClose").OnClick([this] { Hide(); });

  Listen(context.lives.changed, [this] { CheckTextDesTimeLife(); });
}

void PopupBuyLifeControl::Show() {
  // Cleared at each opening, so that a press of play from an earlier visit can't start a level. A
  // caller must therefore set the flag after this call, not before it.
  isClickButtonPlayRecently = false;
  CheckTextDesTimeLife();
  btnWatchAds_->Present(allowance_.Offer(context_.services.tuning.Num_Rewarded_Life));
  CheckPackSuggest();
  ZBBasePopUp::Show();
}

// In gameplay the host is told before the base class starts to hide. Lives from a purchase are
// added before `FinishPurchase` calls this, so `CanPlay` already counts them.
void PopupBuyLifeControl::Hide() {
  // Unlimited play bought meanwhile, with the pack that this popup suggests, plays on.
  if (isPopupInGameplay_) host_.OnBuyLifeHidden(!context_.lives.CanPlay());
  ZBBasePopUp::Hide();
}

void PopupBuyLifeControl::RefillLife() {
  if (!CheckRoomForLife()) return;
  // Payment comes before the refill, so a failed payment gives nothing. Outside gameplay the popup
  // then closes before the shop opens; in gameplay it stays, because `Hide` would report a player
  // without lives to the host as out of lives.
  if (!context_.wallet.TrySpend(priceRefill)) {
    if (!isPopupInGameplay_) Hide();
    host_.OpenShop();
    host_.ShowPopupNoti("Not Enough Coin");
    return;
  }
  context_.lives.RefillLife();
  FinishPurchase("Coin_Buy_RefillLife");
}

void PopupBuyLifeControl::OnButtonWatchAdsAndGetLife() {
  if (!CheckRoomForLife()) return;
  // The allowance and the life change only inside the callback, so merely starting a video uses up
  // nothing. The callback holds `this`, so the popup must still exist when it runs.
  context_.services.ads.ShowRewardedVideo([this] {
    allowance_.RecordUse();
    context_.lives.AddLife(1);
    FinishPurchase("Reward_Buy_Life");
  });
}

bool PopupBuyLifeControl::CheckRoomForLife() {
  const bool isFull = context_.lives.IsFull();
  if (isFull) host_.ShowPopupNoti("Max Lives");
  return !isFull;
}

void PopupBuyLifeControl::FinishPurchase(std::string_view analyticsEvent) {
  // Hiding first means that the host gets `OnBuyLifeHidden` before `PlayWithNewLives`. Outside
  // gameplay, play starts only if the play button led here.
  Hide();
  if (isPopupInGameplay_ || isClickButtonPlayRecently) host_.PlayWithNewLives();
  context_.services.analytics.OnEvent(analyticsEvent);
}

void PopupBuyLifeControl::CheckTextDesTimeLife() {
  textDesTimeLife_->SetText(context_.lives.IsFreePlayActive() ? "Infinity Time Life"
                                                              : "Next Life in");
}

void PopupBuyLifeControl::CheckPackSuggest() {
  // With 899 coins in gameplay the pack is suggested and the panel rises by 160; with 900 the
  // refill is affordable and there is no pack. The position is set in both cases, since the panel
  // may still be lifted from an earlier opening.
  const bool suggests = isPopupInGameplay_ && context_.wallet.Coin() < priceRefill;
  panel_.frame.At(0, suggests ? kLiftForPack : 0);
  if (suggests) host_.SuggestPack(parentRectPack_);
}

}  // namespace screens
