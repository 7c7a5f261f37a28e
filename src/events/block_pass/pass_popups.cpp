/*
 * Builds the season pass's two popups, one that offers the golden ticket and one that sums up a
 * finished season. Their constructors lay out the nodes once and hook up the buttons. The first
 * needs no data later and hides itself when the pass reports that a ticket was bought. The second
 * is filled anew by `ShowFor`, which keeps the season's result until the claim button hands it on
 * through `claimed`; nothing here pays it out.
 */
#include "events/block_pass/pass_popups.h"

#include <fmt/core.h>

#include "events/block_pass/pass_parts.h"
#include "player/lives_state.h"
#include "services/store/products.h"
#include "ui/shop/item_purchase.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

// The text box is 560 wide around x = 75, so it starts at -205 and clears the icon, whose right
// edge is at -290 + 64 = -226.
void AddBenefit(Node& paper, float y, std::string_view picture, std::string_view text) {
  Node& row = ui::AddImage(paper, "theme/well", {0, y}, {760, 150}).GetNode();
  ui::AddIcon(row, picture, {-290, 2}, 128);
  engine::TextStyle style = ui::BodyStyle(46, ui::kInk);
  style.align = engine::TextAlign::Left;
  ui::AddText(row, text, style, {75, 0}, {560, 130});
}

// The first case that fits wins. A season with both a kept ticket and 500 coins speaks only of the
// ticket, though `ShowFor` still lists the coins among the prizes.
std::string_view MessageOf(const SeasonEnd& end) {
  if (end.keepsTicket) return "You filled the Bonus Case! The new Golden Ticket is yours.";
  if (end.coins > 0) return "Your bonus stars have turned into coins. A new season begins!";
  if (end.oldStateBlockPass > 0)
    return "Any rewards you left behind are yours. A new season begins!";
  return "A new season begins, with a whole track of fresh rewards!";
}

}  // namespace

PopupBuyGoldenTicket::PopupBuyGoldenTicket(Node& node, const ViewContext& context,
                                           BlockPassController& pass)
    : ZBBasePopUp(node, context.ui) {
  const ui::Panel panel = ui::AddPanel(
      PopupPanel(), {.size = {920, 1330}, .title = "Golden Ticket", .tone = Tone::Violet});
  ui::AddCloseButton(panel.frame, context.ui, "GoldenTicketClose").OnClick([this] { Hide(); });
  AddTicketScene(panel.paper, {0, 290});

  using player::LivesState;
  AddBenefit(panel.paper, 30, "reward/chest_gold",
             fmt::format("Unlock all {} golden rewards of this season", kPassTiers));
  AddBenefit(panel.paper, -135, "icon/heart",
             fmt::format("Hold {} lives instead of {}, and get {} right now",
                         LivesState::kMaxLifes + LivesState::kGoldenTicketLifes,
                         LivesState::kMaxLifes, LivesState::kGoldenTicketLifes));
  AddBenefit(panel.paper, -300, "pass/bonus_case", "Earn bonus coins after the last tier");
  ui::AddText(panel.paper, "Lasts until the season ends", ui::LabelStyle(42, ui::kCocoa),
              {0, -436});

  panel.footer.Spawn<ui::ItemPurchase>(
      context.ui, context.purchases, ui::ButtonLook{.name = "GoldenTicketBuy", .size = {460, 150}},
      services::ProductGoldenTicket, "SeasonPass");
  // Follows the pass's signal, not the press of the buy button, so the popup stays open until the
  // ticket is really granted. The signal can also come while the popup is closed, hence the check.
  Listen(pass.ticketBought, [this] {
    if (IsShowingPopup()) Hide();
  });
}

PopupRewardEndBlockPass::PopupRewardEndBlockPass(Node& node, ui::Context& context)
    : ZBBasePopUp(node, context) {
  const ui::Panel panel = ui::AddPanel(
      PopupPanel(), {.size = {860, 1000}, .title = "Season Over", .tone = Tone::Violet});
  constexpr Vec2 kPrizesAt{0, 90};
  ui::AddRays(panel.paper, kPrizesAt, 500);
  prizes_ = &panel.paper.Spawn<ui::RewardRow>(kPrizesAt, Vec2{700, 360});
  ui::AddSparkles(panel.paper, kPrizesAt, {600, 320});
  message_ = &ui::AddText(panel.paper, "", ui::BodyStyle(), {0, -220}, {700, 170});

  ui::AddButton(panel.footer, context,
                {.name = "SeasonEndClaim", .size = {400, 150}, .label = "Claim"})
      .OnClick([this] {
        // Hiding comes first, so a listener that opens another popup does so after this one was
        // told to close.
        Hide();
        claimed.Emit(end_);
      });
}

void PopupRewardEndBlockPass::ShowFor(const SeasonEnd& end) {
  // A copy, because the claim button emits it long after this call has returned.
  end_ = end;
  std::vector<ui::RewardItem> prizes;
  if (end.coins > 0) prizes.push_back({ui::CoinHeapPicture(3), std::to_string(end.coins)});
  if (end.keepsTicket) prizes.push_back({"icon/ticket", ""});
  // With neither coins nor a ticket an open chest stands in, so the row is never empty.
  if (prizes.empty()) prizes.push_back({"reward/chest_open_violet", ""});
  prizes_->Show(prizes);
  message_->SetText(MessageOf(end));
  Show();
}

}  // namespace events
