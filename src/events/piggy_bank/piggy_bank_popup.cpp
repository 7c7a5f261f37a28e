/*
 * Builds a side button and a popup that both mirror one bank, and redraws them together from the
 * bank's getters. The bank's signals drive it: a change redraws, and a purchase closes the popup
 * and hands the paid coins to the host. Whether the bank is full decides which half of the popup
 * shows, either the falling coin and the play button or the tag and the purchase button. The
 * widgets are built once in the constructor and later just switched on and off.
 */
#include "events/piggy_bank/piggy_bank_popup.h"

#include <fmt/core.h>

#include "events/host.h"
#include "player/constants.h"
#include "services/store/products.h"
#include "ui/shop/item_purchase.h"
#include "ui/theme/motion.h"
#include "ui/theme/progress_bar.h"
#include "ui/theme/reward_row.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr Vec2 kPiggyAt{0, 170};
constexpr float kPiggySide = 520;
/// The way of the coin that keeps dropping into a bank that has room.
constexpr Vec2 kCoinFrom{90, 430};
constexpr Vec2 kCoinTo{80, 200};
// Shared by the coin's fall and the piggy's pulse, so a change here alters both together.
constexpr float kCoinSeconds = 1.3f;

// Follows the current tier, so the result goes stale with a purchase and has to be asked for
// again.
std::string_view ProductIdOf(const PiggyBankController& bank) {
  return services::ProductOf(services::ProductFamily::PiggyBank, bank.CurrentStatePiggyBank()).id;
}

}  // namespace

// Tiers count from 0 but the pictures from 1: tier 0 gives "reward/piggy_1", tier 2 gives
// "reward/piggy_3".
std::string PiggyPicture(const PiggyBankController& bank) {
  return fmt::format("reward/piggy_{}", bank.CurrentStatePiggyBank() + 1);
}

// The small bar is spawned inside the side button's face, so `button_` must stay declared before
// `barInButton_`; members are initialized in the order of their declaration.
PiggyBankPopup::PiggyBankPopup(Node& node, const ViewContext& context, PiggyBankController& bank)
    : ZBBasePopUp(node, context.ui),
      bank_(bank),
      button_(context.rightButtons.Spawn<ui::SideButton>(context.ui, "PiggyBank", "")),
      barInButton_(button_.Face().Spawn<ui::ProgressBar>(Vec2{0, -66}, Vec2{176, 50})) {
  barInButton_.Label().GetNode().size.x = 160;

  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {880, 1280}, .title = "Piggy Bank"});
  ui::AddCloseButton(panel.frame, context.ui, "PiggyClose").OnClick([this] { Hide(); });
  BuildPiggy(panel.paper);
  bar_ = &panel.paper.Spawn<ui::ProgressBar>(Vec2{20, -170}, Vec2{640, 88});
  ui::AddIcon(panel.paper, ui::kCoinPicture, {-296, -170}, 124);
  message_ = &ui::AddText(panel.paper, "", ui::BodyStyle(), {0, -345}, {700, 190});

  constexpr Vec2 kButtonSize{460, 150};
  ui::ThemeButton& play = ui::AddButton(
      panel.footer, context.ui, {.name = "PiggyPlay", .size = kButtonSize, .label = "Play"});
  // Binds the host itself, not the context that refers to it, so the handler does not depend on
  // how long the context lives.
  play.OnClick([this, &host = context.host] {
    Hide();
    host.OnButtonPlay();
  });
  buttonPlay_ = &play.GetNode();
  itemPurchase_ = &panel.footer.Spawn<ui::ItemPurchase>(
      context.ui, context.purchases, ui::ButtonLook{.name = "PiggyBuy", .size = kButtonSize},
      ProductIdOf(bank), "PiggyBank");

  Listen(button_.clicked, [this] { Show(); });
  Listen(bank.changed, [this] { UpdateUIPiggyBank(); });
  // Comes ahead of the `changed` signal of the same purchase. The popup is closed first if it is
  // open, so that the reward popup does not come up while this one is showing.
  Listen(bank.bought, [this, &host = context.host](int coins) {
    if (IsShowingPopup()) Hide();
    host.ShowPopupRewardCoin(coins);
  });
  // Needs every widget pointer set, as it dereferences them without a check; keep it after the
  // last build step.
  UpdateUIPiggyBank();
}

void PiggyBankPopup::BuildPiggy(Node& paper) {
  ui::AddRays(paper, kPiggyAt, 640);
  fallingCoin_ = &ui::AddIcon(paper, ui::kCoinPicture, kCoinFrom, 96).GetNode();
  fallingCoin_->Add<engine::Loop>(kCoinSeconds, [](Node& coin, float t) {
    // Cubing t makes the coin start slowly and speed up like a fall: halfway through the loop it
    // has covered one eighth of the way, from y 430 to about 401.
    coin.At(engine::Lerp(kCoinFrom, kCoinTo, t * t * t));
    // Fades in over the first fifth of the loop, which hides the jump back to the start.
    coin.opacity = engine::Clamp01(t * 5);
    // One full cosine turn per loop: the width shrinks to nothing at a quarter, is mirrored at
    // half and is back at the end, which looks like a spinning coin.
    coin.scale.x = std::cos(t * 2 * engine::kPi);
  });
  piggy_ = &ui::AddIcon(paper, "", kPiggyAt, kPiggySide);
  ui::Pulse(piggy_->GetNode(), 0.03f, kCoinSeconds);
  ui::AddSparkles(paper, kPiggyAt, {600, 440});
  tagMax_ = &ui::AddBurst(paper, "FULL", Tone::Red, {270, 320}, 210).node;
  ui::Pulse(*tagMax_, 0.1f);
}

void PiggyBankPopup::Show() {
  // The player's level decides whether the side button is active, and the bank emits no signal
  // when that level changes, so the view is refreshed on opening as well.
  UpdateUIPiggyBank();
  ZBBasePopUp::Show();
}

void PiggyBankPopup::UpdateUIPiggyBank() {
  const bool isFull = bank_.IsCanBuyPiggyBank();
  const int coins = bank_.CurrentCoinPiggyBank();
  const int target = bank_.CurrentTargetCoin();
  for (ui::ProgressBar* bar : {&barInButton_, bar_}) {
    bar->SetTone(isFull ? Tone::Green : Tone::Gold);
    // The casts avoid integer division, which would give 0 until the bank is full; 300 of 1500
    // gives 0.2. The smallest target is 1500, so the divisor is not zero.
    bar->SetFill(static_cast<float>(coins) / static_cast<float>(target));
    bar->SetText(fmt::format("{}/{}", coins, target));
  }
  for (engine::Image* image : {&button_.Icon(), piggy_}) image->SetPicture(PiggyPicture(bank_));
  button_.GetNode().SetActive(bank_.IsActivePiggyBank());
  button_.SetAttention(isFull);

  tagMax_->SetActive(isFull);
  fallingCoin_->SetActive(!isFull);
  buttonPlay_->SetActive(!isFull);
  itemPurchase_->GetNode().SetActive(isFull);
  // A purchase moves the bank to its next tier, up to the last, so the button must be given that
  // tier's product; otherwise it would keep offering the one just bought.
  itemPurchase_->SetId(ProductIdOf(bank_));
  // Offered as a last resort, it can open before its coins start; then it says when they do.
  if (isFull) {
    // The target equals the coins in the bank here, because the count is clamped to it and the
    // bank is full.
    message_->SetText(fmt::format("The piggy is full! Buy it to take home all {} coins.", target));
  } else if (!bank_.IsActivePiggyBank()) {
    message_->SetText(
        fmt::format("From level {} on, every win drops {} coins into the piggy. Once it is full, "
                    "you can buy it!",
                    player::CONSTANT::LevelUnlockPiggyBank, PiggyBankController::kCoinsPerWin));
  } else {
    message_->SetText(
        fmt::format("Every win drops {} coins into the piggy. Once it is full, you can buy it!",
                    PiggyBankController::kCoinsPerWin));
  }
}

}  // namespace events
