/*
 * Draws products for sale, as a lone picture or as a whole card. ArtOf finds a product's tone and
 * prop by its id; the picture is composed from that prop and the coins granted, and the card takes
 * its colours from the tone. AddContents then fills the card's paper with a sentence or with the
 * items from ExtrasOf. The picture and the extras are free functions, so that the reward popup can
 * show the same ones.
 */
#include "ui/shop/pack_card.h"

#include <fmt/core.h>

#include "player/lives_state.h"
#include "ui/theme/motion.h"

namespace ui {
namespace {

using engine::Node;
using engine::Vec2;
using services::Product;

struct PackArt {
  std::string_view id;
  Tone tone;
  /// Stands behind the coins, or alone.
  std::string_view prop;
};

constexpr PackArt kPackArt[] = {
    {services::ProductNoAds, Tone::Violet, "icon/no_ads"},
    {services::ProductNoAdsBundle, Tone::Violet, "icon/no_ads"},
    {services::ProductStarterPack, Tone::Red, "reward/gift_blue"},
    {services::ProductSupplyPack, Tone::Blue, "reward/gift_green"},
    {services::ProductFailOffer, Tone::Red, "icon/booster_queue"},
    {services::ProductMiniPack, Tone::Blue, "fruit/happy_lemon"},
    {services::ProductMegaPack, Tone::Blue, "fruit/happy_strawberry"},
    {services::ProductUltimatePack, Tone::Violet, "fruit/happy_pear"},
    {services::ProductGoldenTicket, Tone::Gold, "icon/ticket"},
    {services::ProductFlashSale, Tone::Red, "reward/gift_gold"},
    {services::ProductExclusiveDeal, Tone::Violet, "reward/gift_red"},
    {services::ProductPowerSurge, Tone::Blue, "reward/gift_violet"},
    {services::ProductMegaSale, Tone::Gold, "reward/gift_red"},
};

// A product without a row in the table still gets a card, in blue and without a prop.
PackArt ArtOf(const Product& product) {
  for (const PackArt& art : kPackArt) {
    if (art.id == product.id) return art;
  }
  return {product.id, Tone::Blue, ""};
}

/// For the products that have no amounts to show.
std::string DescriptionOf(const Product& product) {
  if (product.id == services::ProductNoAds) return "No more ads between\nlevels, forever!";
  // An empty description sends AddContents on to the items.
  if (product.id != services::ProductGoldenTicket) return "";
  using player::LivesState;
  return fmt::format("Golden season rewards\nand room for {} lives!",
                     LivesState::kMaxLifes + LivesState::kGoldenTicketLifes);
}

}  // namespace

// Works on a copy of the grant, so that clearing the coins leaves the product as it is.
std::vector<RewardItem> ExtrasOf(const Product& product) {
  player::Reward extras = product.grant;
  extras.coins = 0;
  std::vector<RewardItem> items = ItemsOf(extras);
  // It alone prints its hour and a half in minutes.
  if (product.id == services::ProductMegaPack) {
    // Relies on ItemsOf putting the unlimited play last and on this pack granting some. Otherwise
    // a booster's amount would be overwritten, and back() on an empty list is undefined. 90
    // minutes read "90m".
    items.back().amount = fmt::format("{}m", extras.freePlayMinutes);
  }
  if (product.RemovesAds()) items.insert(items.begin(), {"icon/no_ads", ""});
  return items;
}

// All offsets and sizes inside are for a square of 270, and the node's scale fits them to `side`:
// 380 gives 380 / 270, about 1.41.
Node& AddPackPicture(Node& parent, const Product& product, Vec2 at, float side) {
  constexpr float kDrawnSide = 270;
  Node& picture = parent.AddChild().At(at).Scale(side / kDrawnSide);
  AddRays(picture, {}, kDrawnSide, engine::kWhite.WithAlpha(0.75f));

  const std::string_view prop = ArtOf(product).prop;
  if (product.grant.coins == 0) {
    Sway(AddIcon(picture, prop, {}, 220).GetNode());
  } else {
    // Added before the coins so that they cover it. Rotate must come before Sway, which swings
    // around the rotation it finds: 10 degrees here, so from 6 to 14.
    Sway(AddIcon(picture, prop, {-58, 48}, 144).GetNode().Rotate(10));
    // The heap moves aside only to share the square with a prop; alone it stays in the middle.
    AddIcon(picture, CoinHeapPicture(product.coinPicture), {prop.empty() ? 0.0f : 48.0f, -6}, 176);
    AddText(picture, std::to_string(product.grant.coins), TitleStyle(68), {0, -88});
  }
  AddSparkles(picture, {}, {200, 180});
  return picture;
}

PackCard::PackCard(Node& node, Context& context, services::PurchaseController& purchases,
                   const Product& product, const PackCardLook& look)
    : Component(node.At(look.at).Size(kSize)), product_(product) {
  const Tone tone = ArtOf(product).tone;
  node.Add<engine::Image>(Toned("pack/card", tone));
  AddPackPicture(node, product, {-315, 8}, 270);
  AddContents({138, 57}, {612, 140});

  engine::TextStyle titleStyle = TitleStyle(54, tone);
  titleStyle.align = engine::TextAlign::Left;
  AddText(node, product.title, titleStyle, {14, -68}, {350, 80});

  const ButtonLook button{.name = look.buttonName, .at = {324, -72}, .size = {240, 100}};
  purchase_ = &node.Spawn<ItemPurchase>(context, purchases, button, product.id, look.position);

  if (look.countdown) {
    // The centre is at 300 / 2 - 4 = 146, so the pill, 52 high, straddles the card's top edge at
    // 150.
    const Plate timer = AddPill(node, "", tone, {-280, kSize.y / 2 - 4}, {210, 52});
    AddIcon(timer.node, "icon/clock", {112, 2}, 62);
    purchase_->ShowCountdown(timer.text, look.countdown);
  }
  if (!look.saleTag.empty()) {
    // The tag is red, except on a red card, where it would not stand out.
    const Tone tagTone = tone == Tone::Red ? Tone::Gold : Tone::Red;
    Pulse(AddBurst(node, look.saleTag, tagTone, {-432, 116}, 132).node);
  }
}

// Three cases, tried in order. A description wins over the items. A product whose boosters equal
// those of a fresh Reward gets its row moved left, with words beside it. Any other gets the row
// across the whole paper.
void PackCard::AddContents(Vec2 at, Vec2 size) {
  engine::Image& paper = AddImage(GetNode(), "theme/paper", at, size);
  paper.borderScale = 0.7f;
  // Keeps the contents off the paper's edge: 612 by 140 leaves 582 by 126.
  const Vec2 inside = size - Vec2{30, 14};
  if (const std::string description = DescriptionOf(product_); !description.empty()) {
    AddText(paper.GetNode(), description, BodyStyle(46), {}, inside);
  } else if (product_.grant.boosters == player::Reward().boosters) {
    // One lone item would leave the paper bare.
    paper.GetNode().Spawn<RewardRow>(Vec2{-170, 0}, inside).Show(ExtrasOf(product_));
    AddText(paper.GetNode(), "Unlimited lives", BodyStyle(50), {70, 0}, {340, inside.y});
  } else {
    paper.GetNode().Spawn<RewardRow>(Vec2{}, inside).Show(ExtrasOf(product_));
  }
}

}  // namespace ui
