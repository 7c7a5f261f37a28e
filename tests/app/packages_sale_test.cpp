#include "app/level_fixture.h"
#include "services/store/products.h"

namespace {

using services::ProductFamily;
using services::ProductOf;

class SaleJourney : public app::LevelFixture {
 protected:
  /// Starts so many levels from home, and leaves each before its first move.
  void GiveUp(int levels) {
    for (int level = 0; level < levels; ++level) {
      Tap("Play");
      CloseAnnouncements();
      Tap("Settings");
      Tap("SettingsHome");
      if (CanPress("SaleClose")) Tap("SaleClose");  // The home screen may offer it at once.
    }
  }
};

constexpr double kDay = 24 * 3600;

TEST_F(SaleJourney, FiveLevelsWithoutAWinStartASaleAndItsEndACooldown) {
  StartAtHome(12, {{"HaveRemoveAds", 1},
                   {"BoughtStarterpack", 1},
                   {"FirstShowPiggyBank", 1},
                   {"FirstShowSupplyPack", 1}});
  GiveUp(4);
  ASSERT_FALSE(CanPress("Sale"));
  GiveUp(1);
  ASSERT_TRUE(CanPress("Sale"));
  EXPECT_TRUE(Shows("1d 23:59"));
  Tap("Sale");
  EXPECT_TRUE(Shows(std::string(ProductOf(ProductFamily::Sale, 1).title)));
  EXPECT_TRUE(CanPress("SaleBuy"));
  Tap("SaleClose");

  Relaunch(kDay);
  EXPECT_THAT(Texts(), testing::Contains(testing::ContainsRegex("^23:59:[0-9]{2}$")));
  Relaunch(kDay);
  EXPECT_FALSE(CanPress("Sale"));
  EXPECT_EQ(Stored("LastBuyPackagesSale"), -1);

  // The cooldown holds however stuck the player is.
  Relaunch(5 * kDay - 60);
  GiveUp(5);
  EXPECT_FALSE(CanPress("Sale"));
  Relaunch(60);
  GiveUp(5);
  ASSERT_TRUE(CanPress("Sale"));
  Tap("Sale");
  EXPECT_TRUE(Shows(std::string(ProductOf(ProductFamily::Sale, 0).title)))
      << "a shown sale that ran out steps down";
}

}  // namespace
