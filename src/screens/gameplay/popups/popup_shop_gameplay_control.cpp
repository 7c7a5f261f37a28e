#include "screens/gameplay/popups/popup_shop_gameplay_control.h"

#include "engine/widgets/scroll_view.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/gameplay/wallet_bar.h"
#include "services/services.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr float kHeadingHeight = 170;
constexpr engine::Vec2 kTileSize{460, 430};
constexpr float kSpacing = 24;

constexpr std::string_view kCoinBundles[] = {
    services::ProductGold1, services::ProductGold2, services::ProductGold3,
    services::ProductGold4, services::ProductGold5, services::ProductGold6,
};

Node& AddProductList(Node& panel) {
  const ui::Shades& blue = ui::ShadesOf(Tone::Blue);
  panel.Add<engine::Backdrop>(blue.main, blue.dark);
  panel.blocksPresses = true;
  auto& scroll = panel.AddChild()
                     .Fill({.top = WalletBar::kHeight + kHeadingHeight})
                     .Add<engine::ScrollView>(engine::Axis::Vertical);
  scroll.Content().Add<engine::Layout>(
      engine::LayoutSettings{.spacing = kSpacing, .padding = kSpacing});
  return scroll.Content();
}

/// One heap of coins with its amount and its price.
void AddCoinBundle(Node& grid, ui::Context& context, services::PurchaseController& purchases,
                   const services::Product& product) {
  Node& tile = grid.AddChild().Size(kTileSize);
  tile.Add<engine::Image>(ui::Toned("pack/card", Tone::Blue));
  ui::AddRays(tile, {0, 70}, 330, engine::kWhite.WithAlpha(0.6f));
  ui::Sway(ui::AddIcon(tile, ui::CoinHeapPicture(product.coinPicture), {0, 70}, 230).GetNode());
  ui::AddText(tile, std::to_string(product.grant.coins), ui::TitleStyle(76, Tone::Gold), {0, -75},
              {400, 90});
  tile.Spawn<ui::ItemPurchase>(context, purchases,
                               ui::ButtonLook{.at = {0, -155}, .size = {300, 104}}, product.id,
                               "ShopGameplay");
}

}  // namespace

PopupShopGameplayControl::PopupShopGameplayControl(Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui), scene_(scene), packNoAds_([&]() -> Node& {
        Node& products = AddProductList(PopupPanel());
        services::PurchaseController& purchases = scene.GetContext().services.purchases;
        Node& noAds = products
                          .Spawn<ui::PackCard>(GetContext(), purchases,
                                               services::ProductOf(services::ProductNoAds),
                                               ui::PackCardLook{.position = "ShopGameplay"})
                          .GetNode();
        Node& grid = products.AddChild();
        grid.Add<engine::Layout>(engine::LayoutSettings{.spacing = kSpacing, .lanes = 2});
        for (const std::string_view id : kCoinBundles) {
          AddCoinBundle(grid, GetContext(), purchases, services::ProductOf(id));
        }
        return noAds;
      }()) {
  Node& heading =
      PopupPanel().AddChild().Dock(engine::anchor::kTop, kHeadingHeight).At(0, -WalletBar::kHeight);
  ui::AddTitle(heading, "Shop", Tone::Gold, {0, 6}, {520, 140});
  ui::ThemeButton& close = ui::AddCloseButton(heading, GetContext(), "PlayShopClose");
  close.GetNode().Anchor(engine::anchor::kCenter).At(430, 6);
  close.OnClick([this] { Hide(); });
}

void PopupShopGameplayControl::Show() {
  packNoAds_.SetActive(!scene_.GetContext().services.ads.RemoveAds());
  Reveal();
  scene_.ActiveObjectCoin();
}

void PopupShopGameplayControl::Hide() {
  PopupPanel().SetActive(false);
  scene_.RestoreObjectCoin();
}

}  // namespace screens
