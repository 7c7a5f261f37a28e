#pragma once

#include "services/store/products.h"
#include "ui/context.h"
#include "ui/zb_base_pop_up.h"

namespace services {
class PurchaseController;
class Offers;
}  // namespace services

namespace screens {

/// One pack on offer in a popup of its own: its picture, what it holds, and its price.
class PopupPackOffer : public ui::ZBBasePopUp {
 public:
  /// Its buttons are `name` and "Buy", and `name` and "Close": "StarterBuy", "StarterClose".
  PopupPackOffer(engine::Node& node, ui::Context& context, services::PurchaseController& purchases,
                 const services::Offers& offers, std::string_view productId, std::string_view name);
};

class PopupStarterPackController final : public PopupPackOffer {
 public:
  PopupStarterPackController(engine::Node& node, ui::Context& context,
                             services::PurchaseController& purchases,
                             const services::Offers& offers);
};

class PopupSupplyPackController final : public PopupPackOffer {
 public:
  PopupSupplyPackController(engine::Node& node, ui::Context& context,
                            services::PurchaseController& purchases,
                            const services::Offers& offers);
};

/// Both ways to be rid of the ads between levels.
class PopupNoAdsController final : public ui::ZBBasePopUp {
 public:
  PopupNoAdsController(engine::Node& node, ui::Context& context,
                       services::PurchaseController& purchases);
};

}  // namespace screens
