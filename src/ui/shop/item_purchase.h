#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/theme/buttons.h"

namespace services {
class PurchaseController;
}

namespace ui {

/// Keeps the text of its node at a product's price, from when the store's prices arrive.
class LocalizePriceText final : public engine::Component {
 public:
  /// The node must have a text already, which stays until there is a price.
  LocalizePriceText(engine::Node& node, services::PurchaseController& purchases,
                    std::string_view packId);

  void SetPackageId(std::string_view id);
  engine::Text& GetText() const { return text_; }

 private:
  void ShowPrice();

  const services::PurchaseController& purchases_;
  engine::Text& text_;
  std::string packId_;
};

/// The button that buys one product, with its price on it, wherever a product is sold.
class ItemPurchase final : public engine::Component {
 public:
  /// `positionItem` tells the backend where it was bought. Without a name in `look`, the button is
  /// "Buy" and the id's suffix, as in "BuyGold1"; its label stands until there is a price.
  ItemPurchase(engine::Node& node, Context& context, services::PurchaseController& purchases,
               ButtonLook look, std::string_view id, std::string_view positionItem);

  const std::string& Id() const { return id_; }
  /// Sells another product from now on, under the same name.
  void SetId(std::string_view id);

  /// Plays the click and asks the store. The button shakes its head when the store cannot sell.
  void OnButtonBuy();
  void GetPriceItem();

  /// Writes a sale's remaining time into `text`, which must outlive the button, while it is shown.
  void ShowCountdown(engine::Text& text, std::function<std::string()> countdown);

  ThemeButton& Button() const { return button_; }

 private:
  void OnEnable() override { GetPriceItem(); }
  void Update(float frameSeconds) override;

  Context& context_;
  services::PurchaseController& purchases_;
  std::string id_;
  std::string positionItem_;
  ThemeButton& button_;
  engine::Text* countdownText_ = nullptr;
  std::function<std::string()> countdown_;
  engine::Task refusal_;
};

}  // namespace ui
