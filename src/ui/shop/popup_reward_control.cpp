/*
 * Presents what was bought and, on closing, tells listeners how fast to count the coins up. The
 * panel is built once; ShowPopup and ShowCoins each set the rate, rebuild the stage, pass the
 * texts and items to Fill and then show the popup. The rate waits in coinRate_ until the popup has
 * finished hiding.
 */
#include "ui/shop/popup_reward_control.h"

#include "ui/shop/pack_card.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace ui {
namespace {

using engine::Node;
using engine::Vec2;

// With extras the prize ends at 170 - 380 / 2 = -20, clear of the item row, whose top is at -170 +
// 190 / 2 = -75. The larger one reaches down to 110 - 500 / 2 = -140, so it needs that row empty.
constexpr Vec2 kPrizeAt{0, 170};
constexpr float kPrizeSide = 380;
constexpr Vec2 kAlonePrizeAt{0, 110};
constexpr float kAlonePrizeSide = 500;
constexpr std::string_view kThanks = "Thank you for your purchase!";
/// Coins a second of the count-up after a piggy bank's coins.
constexpr int kPiggyCoinRate = 40;

Panel AddRewardPanel(Node& parent) {
  return AddPanel(parent, {.size = {880, 1060}, .title = "You Got", .tone = Tone::Blue});
}

}  // namespace

PopupRewardControl::PopupRewardControl(Node& node, Context& context) : ZBBasePopUp(node, context) {
  const Panel panel = AddRewardPanel(PopupPanel());
  title_ = &panel.title;
  // A node of its own lets the picture be replaced without touching the row and the message.
  stage_ = &panel.paper.AddChild();
  items_ = &panel.paper.Spawn<RewardRow>(Vec2{0, -170}, Vec2{720, 190}, true);
  message_ = &AddText(panel.paper, "", BodyStyle(46), {0, -300}, {700, 120});
  AddButton(panel.footer, context, {.name = "RewardClaim", .size = {400, 150}, .label = "Claim"})
      .OnClick([this] { Hide(); });
}

void PopupRewardControl::ShowPopup(services::TypePurchase typePurchase) {
  const services::Product& product = services::ProductOf(typePurchase);
  coinRate_ = product.coinRate;
  stage_->DestroyChildren();
  const bool isNoAdsOnly = product.family == services::ProductFamily::NoAds;
  // ExtrasOf would return the no-ads mark here, which the picture and the message already convey.
  std::vector<RewardItem> extras = isNoAdsOnly ? std::vector<RewardItem>() : ExtrasOf(product);
  // A prize without extras has the paper to itself.
  const bool isAlone = extras.empty();
  AddPackPicture(*stage_, product, isAlone ? kAlonePrizeAt : kPrizeAt,
                 isAlone ? kAlonePrizeSide : kPrizeSide);
  Fill(product.title, extras,
       isNoAdsOnly ? "No more ads between levels,\nforever!" : (isAlone ? kThanks : ""));
  Show();
}

void PopupRewardControl::ShowCoins(int amountCoin) {
  coinRate_ = amountCoin > 0 ? kPiggyCoinRate : 0;
  stage_->DestroyChildren();
  AddRays(*stage_, kAlonePrizeAt, kAlonePrizeSide);
  Sway(AddIcon(*stage_, CoinHeapPicture(4), kAlonePrizeAt, kAlonePrizeSide * 0.8f).GetNode());
  AddText(*stage_, std::to_string(amountCoin), TitleStyle(110),
          kAlonePrizeAt - Vec2{0, kAlonePrizeSide * 0.36f});
  // Passing no items keeps those of an earlier purchase from staying in the row.
  Fill("Piggy Bank", {}, kThanks);
  Show();
}

void PopupRewardControl::Fill(std::string_view title, std::span<const RewardItem> items,
                              std::string_view message) {
  title_->SetText(title);
  items_->Show(items);
  message_->SetText(message);
  // The sparkles belong to the stage, so Fill must run after the stage is cleared.
  AddSparkles(*stage_, {0, 150}, {kPrizeSide, kPrizeSide * 0.7f});
}

void PopupRewardControl::OnCompleteHide() {
  ZBBasePopUp::OnCompleteHide();
  // The rate is reset before any listener runs, so one that opens the popup again can set a new
  // rate without losing it.
  closed.Emit(std::exchange(coinRate_, 0));
}

}  // namespace ui
