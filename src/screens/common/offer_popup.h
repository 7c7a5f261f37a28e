#pragma once

#include "services/store/products.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace services {
class PurchaseController;
}

namespace screens {

/// Offers one product: its picture, what it holds, and its price. It closes by itself once the
/// product is bought.
class OfferPopup final : public ui::ZBBasePopUp {
 public:
  struct Look {
    /// Of the close button; unique on its screen.
    std::string_view closeName;
    /// Where it is sold, for the backend.
    std::string_view position;
    /// A line that says why to buy it.
    std::string_view pitch;
  };

  OfferPopup(engine::Node& node, ui::Context& context, services::PurchaseController& purchases,
             const services::Product& product, const Look& look);

  const services::Product& GetProduct() const { return product_; }

 private:
  const services::Product& product_;
};

}  // namespace screens
