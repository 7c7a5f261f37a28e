#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/store/products.h"
#include "ui/shop/item_purchase.h"
#include "ui/theme/reward_row.h"

namespace ui {

/// What a product holds beside its coins: the no-ads mark, its boosters, its unlimited play.
std::vector<RewardItem> ExtrasOf(const services::Product& product);

/// A product's illustration, with its coins across the foot, fitted into a square of that side.
engine::Node& AddPackPicture(engine::Node& parent, const services::Product& product,
                             engine::Vec2 at, float side);

struct PackCardLook {
  engine::Vec2 at;
  /// Where it is sold, for the backend: "Shop", "Lose".
  std::string_view position;
  /// The price button's name, where "Buy" and the product's suffix would not be unique.
  std::string_view buttonName;
  /// `Offers::SaleTag`, for a burst on the corner.
  std::string_view saleTag;
  /// A timed sale's remaining time.
  std::function<std::string()> countdown;
};

/// A bundle, a no-ads product or the golden ticket on sale: picture, contents, title and price.
/// A sale tag reaches some 30 units beyond its top-left corner. Scale its node for another size.
class PackCard final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{940, 300};

  PackCard(engine::Node& node, Context& context, services::PurchaseController& purchases,
           const services::Product& product, const PackCardLook& look);

  ItemPurchase& Purchase() const { return *purchase_; }

 private:
  void AddContents(engine::Vec2 at, engine::Vec2 size);

  const services::Product& product_;
  ItemPurchase* purchase_;
};

}  // namespace ui
