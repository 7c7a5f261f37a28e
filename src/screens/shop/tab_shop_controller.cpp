/*
 * Builds the whole column once, in the constructor, and afterwards just shows, hides and reorders
 * what stands in it. Each product card sits in a slot node of its own, and the checks switch slots
 * on or off by asking the ads, offers and event services afresh, so ownership is not stored here.
 * Slots are settled first, then the special-deals block around them, and the layout is arranged
 * last, because it has to see the final set.
 */
#include "screens/shop/tab_shop_controller.h"

#include <fmt/core.h>

#include "events/events.h"
#include "services/services.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using engine::Node;
using engine::Vec2;
using services::Product;
using ui::Tone;

constexpr float kWidth = 1080;
constexpr float kRibbonHeight = 130;
constexpr float kCardSpacing = 26;
// AddCoins sets two tiles side by side with a gap of 24: 2 x 470 + 24 = 964, which fits the kWidth
// of 1080. A wider tile or a third lane needs this sum done again.
constexpr Vec2 kCoinTileSize{470, 440};
/// The special deals appear again this long after a purchase, so that the player sees them change.
constexpr float kReEnableSeconds = 0.1f;

/// The panel that thanks the buyer of the golden ticket.
class PopupTicketThanks final : public ui::ZBBasePopUp {
 public:
  PopupTicketThanks(Node& node, ui::Context& context) : ZBBasePopUp(node, context) {
    const ui::Panel panel = ui::AddPanel(
        PopupPanel(), {.size = {860, 900}, .title = "Thank You!", .tone = Tone::Violet});
    ui::AddRays(panel.paper, {0, 120}, 460);
    ui::Sway(ui::AddIcon(panel.paper, "icon/ticket", {0, 120}, 300).GetNode());
    ui::AddSparkles(panel.paper, {0, 120}, {460, 300});
    ui::AddText(panel.paper, "Your golden ticket is active:\ngolden season rewards are yours!",
                ui::BodyStyle(48), {0, -190}, {700, 170});
    ui::AddButton(panel.footer, context, {.name = "TicketThanksOk", .label = "OK"}).OnClick([this] {
      Hide();
    });
  }
};

/// One heap of coins, with its price.
void AddCoinTile(Node& parent, ui::Context& context, services::PurchaseController& purchases,
                 const Product& product) {
  Node& tile = parent.AddChild().Size(kCoinTileSize);
  tile.Add<engine::Image>(ui::Toned("pack/card", Tone::Gold));
  ui::AddRays(tile, {0, 60}, 330, engine::kWhite.WithAlpha(0.6f));
  ui::Sway(ui::AddIcon(tile, ui::CoinHeapPicture(product.coinPicture), {0, 70}, 250).GetNode());
  ui::AddSparkles(tile, {0, 70}, {260, 200});
  ui::AddText(tile, fmt::format("{}", product.grant.coins), ui::TitleStyle(70, Tone::Gold),
              {0, -80}, {400, 80});
  const ui::ButtonLook look{.at = {0, -162}, .size = {300, 110}};
  tile.Spawn<ui::ItemPurchase>(context, purchases, look, product.id, "ShopCoins");
}

}  // namespace

// AddSection runs among the initializers and adds to scroll_, so scroll_ has to stay declared
// before objectSpecialDeals_ in the class.
TabShopController::TabShopController(Node& node, Context& context, Node& popups)
    : Component(node),
      context_(context),
      scroll_(node.AddChild().Fill().Add<engine::ScrollView>(engine::Axis::Vertical)),
      objectSpecialDeals_(AddSection("Special Deals", Tone::Red)),
      popupBuySuccesGoldenticket_(popups.Spawn<PopupTicketThanks>(context.ui)) {
  using namespace services;
  // The place in the array is the package number, and CheckActivePackagesSales looks a sale up by
  // that same number, so the two must keep the same order.
  for (int package = 0; package < std::ssize(ListPackagesSale_); ++package) {
    const Product& sale = ProductOf(ProductFamily::Sale, package);
    ListPackagesSale_[package] = &AddCard(objectSpecialDeals_, sale.id, {}, true);
  }
  productGoldenTicket_ = &AddCard(objectSpecialDeals_, ProductGoldenTicket, "ShopBuyBattlepass");
  productStarterPack_ = &AddCard(objectSpecialDeals_, ProductStarterPack);
  productSupllyPack_ = &AddCard(objectSpecialDeals_, ProductSupplyPack);

  sectionNoAds_ = &AddSection("No Ads", Tone::Violet);
  productNoAds_ = &AddCard(*sectionNoAds_, ProductNoAds);
  productNoAdsBundle_ = &AddCard(*sectionNoAds_, ProductNoAdsBundle);

  Node& bundles = AddSection("Bundles", Tone::Blue);
  for (const std::string_view id : {ProductMiniPack, ProductMegaPack, ProductUltimatePack}) {
    AddCard(bundles, id);
  }
  sectionCoins_ = &AddSection("Coins", Tone::Gold);
  AddCoins(*sectionCoins_);

  // CheckActiveProductInShop arranges this layout through Find, so the layout has to be added
  // before that call.
  scroll_.Content().Add<engine::Layout>(
      engine::LayoutSettings{.spacing = kCardSpacing, .padding = 30});
  CheckActiveProductInShop();
  // A new season offers the ticket again.
  Listen(context.events.blockPass.changed, [this] { CheckActiveProductGoldenTicket(); });
}

// The section goes too, or its ribbon would stand over an empty space. Nothing here shows the
// three again, so the change lasts as long as this shop does.
void TabShopController::SetUIBoughtNoAds() {
  productNoAds_->SetActive(false);
  productNoAdsBundle_->SetActive(false);
  sectionNoAds_->SetActive(false);
}

void TabShopController::CheckActiveProductInShop() {
  if (context_.services.ads.RemoveAds()) SetUIBoughtNoAds();
  CheckActivePackagesSales();
  CheckActiveProductGoldenTicket();
  CheckActiveProductSupplyPack();
  CheckActiveProductStartPack();
  objectSpecialDeals_.SetActive(HasSpecialDeals());
  CheckSizeContentInShop(false);
}

// Hides all the sale slots before it shows one, so a sale that ended or gave way to another leaves
// no old card behind.
void TabShopController::CheckActivePackagesSales() {
  for (Node* entry : ListPackagesSale_) entry->SetActive(false);
  const events::PackagesSaleController& sale = context_.events.packagesSale;
  if (!sale.IsEventActive()) return;
  const int current = sale.CurrentPackageSale();
  // With three slots, numbers 0 to 2 find a card; -1 or 3 leaves all of them hidden instead of
  // reading past the array.
  if (current >= 0 && current < std::ssize(ListPackagesSale_)) {
    ListPackagesSale_[current]->SetActive(true);
  }
}

void TabShopController::CheckActiveProductGoldenTicket() {
  productGoldenTicket_->SetActive(IsGoldenTicketOffered());
}

void TabShopController::CheckActiveProductSupplyPack() {
  productSupllyPack_->SetActive(context_.services.offers.OfferSupplyPack());
}

void TabShopController::CheckActiveProductStartPack() {
  productStarterPack_->SetActive(context_.services.offers.IsStarterPackOffered());
}

void TabShopController::CheckSizeContentInShop(bool isCheck) {
  scroll_.SetOffset(0);
  scroll_.Content().Find<engine::Layout>()->Arrange();
  if (!isCheck) return;
  objectSpecialDeals_.SetActive(false);
  // A second call within the tenth of a second drops the first timer, so the block comes back
  // once, counted from the latest call.
  reEnabling_.Stop();
  reEnabling_ = Delay(kReEnableSeconds, [this] { ReEnableObjectTabShop(); });
}

void TabShopController::ActivePopupGoldenTicket() { popupBuySuccesGoldenticket_.Show(); }

void TabShopController::ShowCoinsFirst() {
  // The first child stands at the top of the column. The order stays changed afterwards, and the
  // layout has to run again for the move to show.
  sectionCoins_->SendToBack();
  CheckSizeContentInShop(false);
}

void TabShopController::ScrollToCoins() {
  // Less than the gap between sections, so that nothing of the section above shows.
  scroll_.SetOffset(scroll_.OffsetLeading(*sectionCoins_, kCardSpacing / 2));
}

bool TabShopController::IsShowingSpecialDeals() const { return objectSpecialDeals_.IsActive(); }

Node& TabShopController::AddSection(std::string_view title, Tone tone) {
  Node& section = scroll_.Content().AddChild();
  section.Add<engine::Layout>(engine::LayoutSettings{.spacing = kCardSpacing});
  Node& heading = section.AddChild().Size(kWidth, kRibbonHeight);
  AddRibbon(heading, title, tone, {}, {620, 110});
  return section;
}

Node& TabShopController::AddCard(Node& section, std::string_view id, std::string_view buttonName,
                                 bool isOnSale) {
  ui::PackCardLook look{.position = "Shop", .buttonName = buttonName};
  if (isOnSale) {
    look.saleTag = context_.services.offers.SaleTag();
    // The tag is read once, while the card is built; the countdown is handed over as a function,
    // so the time left is worked out when it is called. It captures this, so it must not be called
    // after the shop is gone.
    look.countdown = [this] { return context_.events.packagesSale.GetCountdownTime(); };
  }
  // A card is as wide as the window allows: the tag of a sale reaches beyond its corner.
  Node& slot = section.AddChild().Size(kWidth, ui::PackCard::kSize.y + (isOnSale ? 40.0f : 0.0f));
  slot.Spawn<ui::PackCard>(context_.ui, context_.services.purchases, services::ProductOf(id), look);
  return slot;
}

void TabShopController::AddCoins(Node& section) {
  Node& grid = section.AddChild();
  grid.Add<engine::Layout>(
      engine::LayoutSettings{.axis = engine::Axis::Vertical, .spacing = 24, .lanes = 2});
  for (const Product& product : services::Catalogue()) {
    if (product.family == services::ProductFamily::Gold) {
      AddCoinTile(grid, context_.ui, context_.services.purchases, product);
    }
  }
}

bool TabShopController::IsGoldenTicketOffered() const {
  const events::BlockPassController& pass = context_.events.blockPass;
  return pass.IsActiveBlockPass() && !pass.IsBuyGoldenTicket();
}

// One running offer is enough. It asks the services and not the slots, so the answer does not
// depend on which cards are shown at the moment.
bool TabShopController::HasSpecialDeals() const {
  const services::Offers& offers = context_.services.offers;
  return offers.IsSupplyPackUnlocked() || offers.IsStarterPackOffered() ||
         context_.events.packagesSale.IsEventActive() || IsGoldenTicketOffered();
}

// Asks again after the pause, since the purchase may have taken the last deal; the block then
// stays hidden.
void TabShopController::ReEnableObjectTabShop() {
  objectSpecialDeals_.SetActive(HasSpecialDeals());
}

void TabShopController::OnEnable() { CheckActiveProductInShop(); }

void TabShopController::OnStart() {
  if (context_.services.ads.RemoveAds()) SetUIBoughtNoAds();
}

}  // namespace screens
