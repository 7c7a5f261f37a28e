/*
 * Fills an area with a scrolling list of products. An outer layout stacks the card for the removal
 * of ads above a nested grid of coin tiles. Each of them gets the purchase controller and the
 * position, so the caller has no buttons to connect.
 */
#include "screens/common/shop_products.h"

#include "engine/widgets/scroll_view.h"
#include "services/store/products.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

// Two tiles and the gap between them need 460 + 24 + 460 = 944 across the grid.
constexpr engine::Vec2 kTileSize{460, 430};
constexpr float kSpacing = 24;

// The tiles are added in this order, which makes three rows in the grid's two lanes.
constexpr std::string_view kCoinBundles[] = {
    services::ProductGold1, services::ProductGold2, services::ProductGold3,
    services::ProductGold4, services::ProductGold5, services::ProductGold6,
};

/// One heap of coins with its amount and its price.
void AddCoinBundle(Node& grid, ui::Context& context, services::PurchaseController& purchases,
                   const services::Product& product, std::string_view position) {
  Node& tile = grid.AddChild().Size(kTileSize);
  tile.Add<engine::Image>(ui::Toned("pack/card", Tone::Blue));
  ui::AddRays(tile, {0, 70}, 330, engine::kWhite.WithAlpha(0.6f));
  ui::Sway(ui::AddIcon(tile, ui::CoinHeapPicture(product.coinPicture), {0, 70}, 230).GetNode());
  ui::AddText(tile, std::to_string(product.grant.coins), ui::TitleStyle(76, Tone::Gold), {0, -75},
              {400, 90});
  // The price button is 104 high around y -155, so it ends at -207, just inside the tile's lower
  // edge at -215.
  tile.Spawn<ui::ItemPurchase>(context, purchases,
                               ui::ButtonLook{.at = {0, -155}, .size = {300, 104}}, product.id,
                               position);
}

}  // namespace

Node& AddShopProducts(Node& area, ui::Context& context, services::PurchaseController& purchases,
                      std::string_view position) {
  auto& scroll = area.Add<engine::ScrollView>(engine::Axis::Vertical);
  Node& products = scroll.Content();
  products.Add<engine::Layout>(engine::LayoutSettings{.spacing = kSpacing, .padding = kSpacing});

  Node& noAds =
      products
          .Spawn<ui::PackCard>(context, purchases, services::ProductOf(services::ProductNoAds),
                               ui::PackCardLook{.position = position})
          .GetNode();
  // The whole grid is one item of the outer list, so the tiles move up together when the card
  // above is hidden.
  Node& grid = products.AddChild();
  grid.Add<engine::Layout>(engine::LayoutSettings{.spacing = kSpacing, .lanes = 2});
  for (const std::string_view id : kCoinBundles) {
    AddCoinBundle(grid, context, purchases, services::ProductOf(id), position);
  }
  return noAds;
}

}  // namespace screens
