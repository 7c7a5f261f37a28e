/*
 * Shows a product's price, as bare text or on a button that buys it. Both components ask the
 * purchase controller when their id is set and again when its prices arrive, and both leave their
 * text alone while the answer is empty. A press passes the id and the place of sale to BuyProduct,
 * whose refusal shows as a shake.
 */
#include "ui/shop/item_purchase.h"

#include <cctype>

#include "engine/flow/tween.h"
#include "services/store/purchase_controller.h"
#include "ui/sound_controller.h"

namespace ui {
namespace {

// Fills the blanks in its own copy of `look`. The look only views `name`, so that string has to
// live until the button is built.
ThemeButton& AddBuyButton(engine::Node& node, Context& context, ButtonLook look,
                          std::string_view id) {
  std::string suffix = services::SuffixOf(id);
  // Writing to the first character of an empty string is undefined, hence the check.
  if (!suffix.empty()) suffix[0] = static_cast<char>(std::toupper(suffix[0]));
  const std::string name = "Buy" + suffix;
  if (look.name.empty()) look.name = name;
  if (look.label.empty()) look.label = "Buy";
  return node.Add<ThemeButton>(context, look);
}

}  // namespace

LocalizePriceText::LocalizePriceText(engine::Node& node, services::PurchaseController& purchases,
                                     std::string_view packId)
    : Component(node), purchases_(purchases), text_(*node.Find<engine::Text>()) {
  SetPackageId(packId);
  Listen(purchases.pricesArrived, [this] { ShowPrice(); });
}

void LocalizePriceText::SetPackageId(std::string_view id) {
  packId_ = id;
  ShowPrice();
}

void LocalizePriceText::ShowPrice() {
  const std::string price = purchases_.GetLocalizePriceString(packId_);
  if (!price.empty()) text_.SetText(price);
}

ItemPurchase::ItemPurchase(engine::Node& node, Context& context,
                           services::PurchaseController& purchases, ButtonLook look,
                           std::string_view id, std::string_view positionItem)
    : Component(node),
      context_(context),
      purchases_(purchases),
      positionItem_(positionItem),
      button_(AddBuyButton(node, context, look, id)) {
  // OnButtonBuy plays the click itself, so calling it directly sounds the same as a press.
  button_.isSilent = true;
  Listen(button_.clicked, [this] { OnButtonBuy(); });
  Listen(purchases.pricesArrived, [this] { GetPriceItem(); });
  SetId(id);
}

void ItemPurchase::SetId(std::string_view id) {
  id_ = id;
  GetPriceItem();
}

void ItemPurchase::OnButtonBuy() {
  context_.sound.PlayDefaultButtonSound();
  if (!purchases_.BuyProduct(id_, positionItem_)) {
    Restart(refusal_, engine::Shake(button_.Face(), 6, 0.4f));
  }
}

void ItemPurchase::GetPriceItem() {
  const std::string price = purchases_.GetPrice(id_);
  if (!price.empty()) button_.SetLabel(price);
}

// `countdown` must hold a function: Update calls it unchecked, and an empty std::function throws.
void ItemPurchase::ShowCountdown(engine::Text& text, std::function<std::string()> countdown) {
  countdownText_ = &text;
  countdown_ = std::move(countdown);
}

void ItemPurchase::Update(float /*frameSeconds*/) {
  if (countdownText_) countdownText_->SetText(countdown_());
}

}  // namespace ui
