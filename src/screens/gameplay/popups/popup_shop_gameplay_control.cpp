#include "screens/gameplay/popups/popup_shop_gameplay_control.h"

#include "screens/common/landscape.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/gameplay/wallet_bar.h"
#include "screens/shop/tab_shop_controller.h"
#include "ui/theme/buttons.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr float kHeadingHeight = 170;

/// The thank-you panel of the golden ticket opens beside the shop, in `popups`. It stands in the
/// scenery of the home screen's shop, so that the shop looks the same wherever it opens.
TabShopController& AddShop(Node& panel, Context& context, Node& popups) {
  AddLandscape(panel);
  panel.blocksPresses = true;
  Node& window = panel.AddChild().Fill({.top = WalletBar::kHeight + kHeadingHeight});
  auto& shop = window.Add<TabShopController>(context, popups);
  shop.ShowCoinsFirst();
  return shop;
}

}  // namespace

PopupShopGameplayControl::PopupShopGameplayControl(Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui),
      scene_(scene),
      shop_(AddShop(PopupPanel(), scene.GetContext(), *node.Parent())) {
  Node& heading =
      PopupPanel().AddChild().Dock(engine::anchor::kTop, kHeadingHeight).At(0, -WalletBar::kHeight);
  ui::AddTitle(heading, "Shop", Tone::Gold, {0, 6}, {520, 140});
  ui::ThemeButton& close = ui::AddCloseButton(heading, GetContext(), "PlayShopClose");
  close.GetNode().Anchor(engine::anchor::kCenter).At(430, 6);
  close.OnClick([this] { Hide(); });
}

void PopupShopGameplayControl::Show() {
  Reveal();
  scene_.ActiveObjectCoinAsHeader();
}

void PopupShopGameplayControl::Hide() {
  PopupPanel().SetActive(false);
  scene_.RestoreObjectCoin();
}

}  // namespace screens
