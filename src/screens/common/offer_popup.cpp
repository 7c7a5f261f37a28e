/*
 * Lays out a popup that sells one product, all of it in the constructor, since the product stays
 * the same for the popup's life. What describes the product goes on the paper, and the purchase
 * button in the footer gets its id and the place of sale.
 */
#include "screens/common/offer_popup.h"

#include "ui/shop/item_purchase.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/buttons.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;

constexpr ui::PanelLook kPanel{.size = {900, 1000}, .titleTone = ui::Tone::Red};
constexpr engine::Vec2 kRowSize{720, 170};

}  // namespace

// The product is kept by reference, so it has to outlive the popup.
OfferPopup::OfferPopup(Node& node, ui::Context& context, services::PurchaseController& purchases,
                       const services::Product& product, const Look& look)
    : ZBBasePopUp(node, context), product_(product) {
  ui::PanelLook panelLook = kPanel;
  panelLook.title = product.title;
  const ui::Panel panel = ui::AddPanel(PopupPanel(), panelLook);
  ui::AddPackPicture(panel.paper, product, {0, 150}, 330);

  const std::vector<ui::RewardItem> contents = ui::ExtrasOf(product);
  // Without a row of contents the pitch takes its place: it moves up from -225 to -120 and may be
  // 200 high in place of 80.
  const bool hasContents = !contents.empty() && !product.RemovesAds();
  if (hasContents)
    panel.paper.Spawn<ui::RewardRow>(engine::Vec2{0, -90}, kRowSize, true).Show(contents);
  ui::AddText(panel.paper, look.pitch, ui::BodyStyle(50), {0, hasContents ? -225.0f : -120.0f},
              {720, hasContents ? 80.0f : 200.0f});

  panel.footer.Spawn<ui::ItemPurchase>(context, purchases, ui::ButtonLook{.size = {400, 150}},
                                       product.id, look.position);
  ui::AddCloseButton(panel.frame, context, look.closeName).OnClick([this] { Hide(); });
}

}  // namespace screens
