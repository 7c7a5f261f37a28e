#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/scroll_view.h"
#include "screens/context.h"
#include "ui/theme/palette.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

/// The shop: a scrolling column of the special deals, the no-ads products, the bundles and the
/// coins. Which of them show is decided on each arrival and after each purchase; in between the
/// shop does not follow the clock.
class TabShopController final : public engine::Component {
 public:
  /// Fills its node, which is the window of the list. The thank-you panel of the golden ticket
  /// opens in `popups`.
  TabShopController(engine::Node& node, Context& context, engine::Node& popups);

  /// Hides both no-ads products.
  void SetUIBoughtNoAds();
  /// Every product and the special-deals block, then the layout. The no-ads products go once
  /// they are owned, wherever they were bought.
  void CheckActiveProductInShop();
  /// Only the entry of the running sale, if one runs.
  void CheckActivePackagesSales();
  void CheckActiveProductGoldenTicket();
  /// Offering it once keeps it offered until it is bought.
  void CheckActiveProductSupplyPack();
  void CheckActiveProductStartPack();
  /// Scrolls to the top and lays the list out at once. With `isCheck`, the special deals also go
  /// and come back a tenth of a second later, as after a purchase.
  void CheckSizeContentInShop(bool isCheck);
  /// The thank-you panel of the golden ticket, in front.
  void ActivePopupGoldenTicket();
  /// For a player who came for coins: they come above everything else.
  void ShowCoinsFirst();
  /// For a player who is short of coins: the list scrolls to them, in place.
  void ScrollToCoins();

  /// For tests and tools.
  bool IsShowingSpecialDeals() const;

 private:
  engine::Node& AddSection(std::string_view title, ui::Tone tone);
  /// The card's slot in the column, which shows and hides it.
  engine::Node& AddCard(engine::Node& section, std::string_view id,
                        std::string_view buttonName = {}, bool isOnSale = false);
  void AddCoins(engine::Node& section);
  bool IsGoldenTicketOffered() const;
  bool HasSpecialDeals() const;
  void ReEnableObjectTabShop();
  void OnEnable() override;
  void OnStart() override;

  Context& context_;
  engine::ScrollView& scroll_;
  engine::Node& objectSpecialDeals_;
  std::array<engine::Node*, 3> ListPackagesSale_{};
  engine::Node* productGoldenTicket_ = nullptr;
  engine::Node* productStarterPack_ = nullptr;
  engine::Node* productSupllyPack_ = nullptr;
  engine::Node* productNoAds_ = nullptr;
  engine::Node* productNoAdsBundle_ = nullptr;
  engine::Node* sectionNoAds_ = nullptr;
  engine::Node* sectionCoins_ = nullptr;
  ui::ZBBasePopUp& popupBuySuccesGoldenticket_;
  engine::Task reEnabling_;
};

}  // namespace screens
