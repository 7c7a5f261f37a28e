/*
 * Shows what a purchase or a coin reward has brought, then sets off the coin effect once the popup
 * is fully hidden. `ShowPopup` fills the title and two rows from the catalogue, and
 * `ShowPopupRewardCoin` shows a single amount without a title. Both record the purchase type and
 * the rate of the effect, which `OnCompleteHide` reads later. The popup is reused, so each showing
 * has to replace what the previous one left in the rows.
 */
#include "screens/shop/popup_reward_control.h"

#include <algorithm>

#include <fmt/core.h>

#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using services::Product;
using services::ProductFamily;
using services::TypePurchase;

constexpr ui::PanelLook kPanel{.size = {880, 960}, .title = "Reward"};
constexpr engine::Vec2 kRowSize{700, 250};
constexpr float kUpperRowY = 120;
constexpr float kLowerRowY = -150;
// A row that has the paper to itself shows its things larger.
constexpr float kLoneRowHeight = 400;
constexpr int kRewardCoinPicture = 3;
constexpr int kRewardCoinRate = 40;

// Finds the product whose contents the popup can list, or null if the type isn't in the catalogue,
// the product isn't sold, or it is a piggy bank.
const Product* ProductShowing(TypePurchase type) {
  const auto products = services::Catalogue();
  // The type is compared as an optional, so a product that has none is passed over. If several
  // match, the first in the catalogue counts.
  const auto found = std::ranges::find(products, std::optional(type), &Product::type);
  if (found == products.end()) return nullptr;
  // A piggy bank pays by its own state, and shows through the coin-only view.
  const bool hasContent = found->family != ProductFamily::PiggyBank && found->IsSold();
  return hasContent ? &*found : nullptr;
}

std::string FreePlayTextOf(const Product& product) {
  // It alone prints its hour and a half in minutes.
  if (product.id == services::ProductMegaPack) {
    return fmt::format("{}m", product.grant.freePlayMinutes);
  }
  return ui::FreePlayText(product.grant.freePlayMinutes);
}

/// The no-ads mark or the unlimited lives, then the coins.
std::vector<ui::RewardItem> UpperItemsOf(const Product& product) {
  std::vector<ui::RewardItem> items;
  // The mark takes precedence: a product that removes ads and also grants unlimited play shows
  // only the mark. Coins follow in either case, so the row holds at most two things.
  if (product.RemovesAds()) {
    items.push_back({"icon/no_ads", ""});
  } else if (product.grant.freePlayMinutes > 0) {
    items.push_back({std::string(ui::kFreePlayPicture), FreePlayTextOf(product)});
  }
  if (product.grant.coins > 0) {
    items.push_back(
        {ui::CoinHeapPicture(product.coinPicture), std::to_string(product.grant.coins)});
  }
  return items;
}

std::vector<ui::RewardItem> BoosterItemsOf(const Product& product) {
  std::vector<ui::RewardItem> items;
  // The order of `kBoosters` is the order on screen. Boosters with a count of zero are left out,
  // and a count of 2 reads "x2".
  for (const player::Booster booster : player::kBoosters) {
    if (const int count = product.grant.CountOf(booster); count > 0) {
      items.push_back({std::string(ui::BoosterPicture(booster)), fmt::format("x{}", count)});
    }
  }
  return items;
}

}  // namespace

PopupRewardControl::PopupRewardControl(Node& node, ui::Context& context, CoinEffect coinEffect)
    : ZBBasePopUp(node, context),
      coinEffect_(std::move(coinEffect)),
      panel_(ui::AddPanel(PopupPanel(), kPanel)),
      title_(*panel_.title.GetNode().Parent()),
      rays_(ui::AddRays(panel_.paper, {}, 620)),
      objectHor1_(panel_.paper.AddChild().Add<ui::RewardRow>(engine::Vec2{}, kRowSize)),
      objectHor2_(panel_.paper.AddChild().Add<ui::RewardRow>(engine::Vec2{}, kRowSize)) {
  ui::AddButton(panel_.footer, context, {.name = "RewardClaim", .label = "Claim"}).OnClick([this] {
    Hide();
  });
}

void PopupRewardControl::ShowPopup(TypePurchase typePurchase) {
  currentTypePurchase_ = typePurchase;
  if (const Product* product = ProductShowing(typePurchase)) {
    SetTitle(product->title);
    if (product->family != ProductFamily::NoAds) currentRatioGoldEffect_ = product->coinRate;
    const std::vector<ui::RewardItem> boosters = BoosterItemsOf(*product);
    // A product without boosters gives the upper row the whole paper. The row gets its size before
    // it is filled, since its height governs how large its things appear.
    PlaceUpperRow(boosters.empty());
    objectHor1_.Show(UpperItemsOf(*product));
    objectHor2_.GetNode().At(0, kLowerRowY);
    objectHor2_.Show(boosters);
  }
  Show();
}

void PopupRewardControl::ShowPopupRewardCoin(int amountCoin) {
  // No purchase lies behind this reward, but the type must be something other than `NoAds`: a
  // value left from an earlier showing would make `OnCompleteHide` skip the coin effect.
  currentTypePurchase_ = TypePurchase::PiggyBank1;
  currentRatioGoldEffect_ = kRewardCoinRate;
  SetTitle("");
  const ui::RewardItem coins{ui::CoinHeapPicture(kRewardCoinPicture), std::to_string(amountCoin)};
  PlaceUpperRow(/*isAlone=*/true);
  objectHor1_.Show(std::span(&coins, 1));
  // The empty list takes away boosters that an earlier showing may have left here.
  objectHor2_.Show(std::span<const ui::RewardItem>());
  Show();
}

void PopupRewardControl::OnCompleteHide() {
  ZBBasePopUp::OnCompleteHide();
  // Removing the ads brings no coins to animate, so this type ends here. For others the effect is
  // optional and runs only if a callback was given.
  if (currentTypePurchase_ == TypePurchase::NoAds) return;
  if (coinEffect_) coinEffect_(currentRatioGoldEffect_);
}

void PopupRewardControl::PlaceUpperRow(bool isAlone) {
  // Alone, the row is centred and 400 high. With boosters below, it is 250 high around 120 and
  // ends at -5, while the lower row around -150 begins at -25, which leaves 20 between them. The
  // rays take the same height on the paper, to stay behind the row.
  const float y = isAlone ? 0 : kUpperRowY;
  objectHor1_.GetNode().At(0, y).Size(kRowSize.x, isAlone ? kLoneRowHeight : kRowSize.y);
  rays_.At(0, y);
}

// An empty slab would look broken: without a title there is none.
void PopupRewardControl::SetTitle(std::string_view title) {
  panel_.title.SetText(title);
  title_.SetActive(!title.empty());
}

}  // namespace screens
