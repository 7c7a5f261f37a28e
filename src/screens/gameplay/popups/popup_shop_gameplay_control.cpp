#include "screens/gameplay/popups/popup_shop_gameplay_control.h"

#include "screens/common/shop_products.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/gameplay/wallet_bar.h"
#include "services/services.h"
#include "ui/theme/buttons.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr float kHeadingHeight = 170;

Node& AddProductArea(Node& panel) {
  const ui::Shades& blue = ui::ShadesOf(Tone::Blue);
  panel.Add<engine::Backdrop>(blue.main, blue.dark);
  panel.blocksPresses = true;
  return panel.AddChild().Fill({.top = WalletBar::kHeight + kHeadingHeight});
}

}  // namespace

PopupShopGameplayControl::PopupShopGameplayControl(Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui),
      scene_(scene),
      packNoAds_(AddShopProducts(AddProductArea(PopupPanel()), GetContext(),
                                 scene.GetContext().services.purchases, "ShopGameplay")) {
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
