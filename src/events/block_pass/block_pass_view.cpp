/*
 * Ties the season pass to the home screen: it spawns the side button, the panel and the two
 * popups, and routes their signals between them. A season's end goes from the controller to the
 * reward popup, and from its claim to the panel's claim run.
 */
#include "events/block_pass/block_pass_view.h"

#include "events/block_pass/block_pass_panel.h"
#include "events/block_pass/pass_popups.h"
#include "events/host.h"

namespace events {
namespace {

constexpr int kSeasonEndCoinRate = 50;

}  // namespace

BlockPassView::BlockPassView(engine::Node& node, const ViewContext& context,
                             BlockPassController& pass, const player::UserController& user)
    : Component(node),
      host_(context.host),
      pass_(pass),
      button_(context.leftButtons.Spawn<ui::SideButton>(context.ui, "SeasonPass", "icon/ticket")),
      panel_(context.popups.Spawn<BlockPassPanel>(context.ui, pass, user)),
      popupBuyGoldenTicket_(context.popups.Spawn<PopupBuyGoldenTicket>(context, pass)),
      popupRewardEnd_(context.popups.Spawn<PopupRewardEndBlockPass>(context.ui)) {
  button_.isSilent = true;  // The panel sounds.
  Listen(button_.clicked, [this] { panel_.OpenBlockPass(); });
  Listen(panel_.ticketWanted, [this] { popupBuyGoldenTicket_.Show(); });
  Listen(popupRewardEnd_.claimed, [this](const SeasonEnd& end) { OnSeasonEndClaimed(end); });
  Listen(pass.changed, [this] { Refresh(); });
  Listen(pass.ticked, [this] { Refresh(); });
  Refresh();
}

// Called each second too, since the caption and the season's state change with time alone.
void BlockPassView::Refresh() {
  button_.GetNode().SetActive(pass_.IsActiveBlockPass());
  button_.SetCaption(BlockPassController::FormatCountdownShort(pass_.RemainingTime()));
  button_.SetAttention(pass_.CheckHaveItemCanClaim());
}

void BlockPassView::Update(float /*frameSeconds*/) {
  // Taking the end also empties it, so later frames do not show the popup again.
  if (const auto end = pass_.TakeSeasonEnd()) popupRewardEnd_.ShowFor(*end);
}

// The panel opens first, because opening paints the new season's rows, which the run then
// overwrites, and a closed panel would show no claims.
void BlockPassView::OnSeasonEndClaimed(const SeasonEnd& end) {
  if (end.coins > 0) host_.SetTextGoldWithEffectInHome(kSeasonEndCoinRate);
  panel_.OpenBlockPass();
  panel_.StartAnimClaimRewards(end.oldStateBlockPass);
}

}  // namespace events
