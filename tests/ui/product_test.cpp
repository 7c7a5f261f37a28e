/*
 * Checks what the shop shows: the amounts in a product, the text of a price label, and a sales
 * button with its countdown. The services run over fake providers and exist only after `Launch`,
 * so views that need `game->purchases` are made after it.
 */
#include <gmock/gmock.h>

#include "support/services_fixture.h"
#include "support/test_ui.h"
#include "ui/shop/pack_card.h"

namespace ui {
namespace {

// A member and not a base, since both rigs have `Frames`, `Wait` and `audio`, which would be
// ambiguous. It is also destroyed first, while the purchases its views refer to still exist.
struct ProductViews : services::ServicesFixture {
  support::TestUi screen;
};

TEST(ProductContents, AreListedWithTheirAmounts) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {services::ProductNoAdsBundle, {"", "x5", "x5", "x5"}},
      {services::ProductMiniPack, {"30m"}},
      {services::ProductMegaPack, {"x3", "x3", "x3", "90m"}},
      {services::ProductExclusiveDeal, {"x5", "x5", "x5", "1.5h"}},
      {services::ProductGold6, {}}};
  for (const auto& [id, expected] : cases) {
    std::vector<std::string> amounts;
    for (const RewardItem& item : ExtrasOf(services::ProductOf(id))) amounts.push_back(item.amount);
    EXPECT_EQ(amounts, expected) << id;
  }
}

TEST_F(ProductViews, APriceLabelKeepsItsTextUntilItsProductHasAPrice) {
  // Has to come before `Launch`, during which the store would already answer.
  fake.store.isOnline = false;
  Launch();
  engine::Text& text = AddText(screen.root, "...", LabelStyle(40));
  auto& label = text.GetNode().Add<LocalizePriceText>(game->purchases, services::ProductNoAds);
  EXPECT_EQ(text.GetText(), "...");

  fake.store.listings[0].localizedPriceString = "1 kr";
  fake.store.initialized.Emit(fake.store.listings);
  // An id without a listing leaves the last text standing.
  label.SetPackageId("unknown");
  EXPECT_EQ(text.GetText(), "1 kr");
  label.SetPackageId(services::ProductGold1);
  EXPECT_EQ(text.GetText(), "4.99 EUR");
}

TEST_F(ProductViews, ASalesButtonCountsDownAndAsksTheStore) {
  Launch();
  auto& button = screen.root.Spawn<ItemPurchase>(screen.context, game->purchases, ButtonLook(),
                                                 services::ProductFlashSale, "Lose");
  engine::Text& countdown = AddText(screen.root, "", LabelStyle(40));
  std::string left = "00:00:01";
  // Captures `left` by reference, so the change below reaches the label on the next frame.
  button.ShowCountdown(countdown, [&left] { return left; });
  screen.Click(button.GetNode());
  EXPECT_THAT(fake.store.asked, testing::ElementsAre(services::ProductFlashSale));

  left = "Ended";
  screen.Frames(1);
  EXPECT_EQ(countdown.GetText(), "Ended");
}

}  // namespace
}  // namespace ui
