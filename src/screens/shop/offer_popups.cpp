/*
 * Builds the shop's offer popups: one layout for a single pack, which two thin subclasses fill
 * with a product and a name, and a separate popup with two cards for removing ads. Everything is
 * put together in the constructors from the product catalogue. Afterwards the purchase widgets
 * handle the buying through the shared purchase controller, and the popups themselves add only a
 * close button.
 */
#include "screens/shop/offer_popups.h"

#include <fmt/core.h>

#include "services/store/offers.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr Vec2 kPictureAt{0, 190};
constexpr float kPictureSide = 400;

// Builds the button's name from the popup's, so "NoAds" gives "NoAdsClose". The listener keeps a
// reference to the popup, which must live as long as its button.
void AddClose(ui::ZBBasePopUp& popup, Node& frame, ui::Context& context, std::string_view name) {
  ui::AddCloseButton(frame, context, fmt::format("{}Close", name)).OnClick([&popup] {
    popup.Hide();
  });
}

}  // namespace

PopupPackOffer::PopupPackOffer(Node& node, ui::Context& context,
                               services::PurchaseController& purchases,
                               const services::Offers& offers, std::string_view productId,
                               std::string_view name)
    : ZBBasePopUp(node, context) {
  const services::Product& product = services::ProductOf(productId);
  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {900, 1120}, .title = product.title});
  AddClose(*this, panel.frame, context, name);
  ui::AddPackPicture(panel.paper, product, kPictureAt, kPictureSide);
  panel.paper.Spawn<ui::RewardRow>(Vec2{0, -170}, Vec2{720, 190}, true).Show(ui::ExtrasOf(product));
  ui::AddText(panel.paper, "Best value for your journey!", ui::BodyStyle(44), {0, -320}, {700, 70});
  // The sale tag is read once, here. The popup keeps no reference to `offers`, so a tag that
  // changes later doesn't reach a popup that is already built.
  ui::Pulse(ui::AddBurst(panel.frame, offers.SaleTag(), Tone::Red, {-360, 380}, 170).node);

  // The joined name is held in a local, so its text lives until `Spawn` has returned, even if the
  // look merely refers to it.
  const std::string buttonName = fmt::format("{}Buy", name);
  const ui::ButtonLook look{.name = buttonName, .size = {440, 150}};
  panel.footer.Spawn<ui::ItemPurchase>(context, purchases, look, productId, name);
}

// The name does double duty: it is the prefix of both button names and is also handed to the
// purchase widget, so changing it changes all of these.
PopupStarterPackController::PopupStarterPackController(Node& node, ui::Context& context,
                                                       services::PurchaseController& purchases,
                                                       const services::Offers& offers)
    : PopupPackOffer(node, context, purchases, offers, services::ProductStarterPack, "Starter") {}

PopupSupplyPackController::PopupSupplyPackController(Node& node, ui::Context& context,
                                                     services::PurchaseController& purchases,
                                                     const services::Offers& offers)
    : PopupPackOffer(node, context, purchases, offers, services::ProductSupplyPack, "Supply") {}

// It shows two products where `PopupPackOffer` shows one, so it builds its own panel. It takes no
// `Offers`, and so has no sale tag.
PopupNoAdsController::PopupNoAdsController(Node& node, ui::Context& context,
                                           services::PurchaseController& purchases)
    : ZBBasePopUp(node, context) {
  const ui::Panel panel = ui::AddPanel(
      PopupPanel(), {.size = {1000, 1020}, .title = "No Ads", .tone = Tone::Violet, .footer = 60});
  AddClose(*this, panel.frame, context, "NoAds");
  constexpr float kScale = 0.92f;
  const struct {
    std::string_view id;
    std::string_view button;
    float y;
  } cards[] = {{services::ProductNoAds, "NoAdsBuy", 170},
               {services::ProductNoAdsBundle, "NoAdsBuyBundle", -170}};
  for (const auto& card : cards) {
    // The scale applies to each card's own node and not to the paper, so the cards shrink in place
    // and their centres stay 340 apart, at 170 and -170.
    panel.paper
        .Spawn<ui::PackCard>(
            context, purchases, services::ProductOf(card.id),
            ui::PackCardLook{
                .at = {0, card.y}, .position = "NoAdsPopup", .buttonName = card.button})
        .GetNode()
        .Scale(kScale);
  }
}

}  // namespace screens
