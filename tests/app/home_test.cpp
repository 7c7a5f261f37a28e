/*
 * Drives the home screen from launch onwards: loading, the wallet, lives and levels, the tabs, the
 * settings, the notices and the file store. Most tests jump straight home with chosen stored
 * values, while the two about loading let it run from the start. What should last is checked on
 * the screen or in storage after a relaunch.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "screens/home/home_controller.h"
#include "screens/home/menu_bottom_controller.h"
#include "support/game_fixture.h"

namespace {

using screens::Tab;
using testing::Contains;
using testing::IsSupersetOf;

using Home = support::GameFixture;

TEST_F(Home, FollowsThreeSecondsOfLoadingAndForgetsTheLastRunsFailures) {
  Preferences().SetInt("FirstTimePlayGame", 1);
  Preferences().SetInt("CountFailLevel", 9);
  Preferences().SetInt("CountFailLevelForPackageSale", 9);
  // Loading takes three seconds: it is still up at 2.9 and gone at 3.1.
  Wait(2.9);
  EXPECT_TRUE(Shows("Loading..."));
  EXPECT_THAT(Buttons(), testing::IsEmpty());

  Wait(0.2);
  EXPECT_FALSE(Shows("Loading..."));
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Stored("CountFailLevel"), 0);
  EXPECT_EQ(Stored("CountFailLevelForPackageSale"), 0);

  Relaunch();
  EXPECT_EQ(Stored("CountSessionPlay"), 2);
}

TEST_F(Home, AFirstLaunchWithoutTheGameplayScreenStaysThere) {
  // Set before loading ends. A first launch would otherwise go on into level 1 instead of stopping
  // at home.
  initGameplayWhenStart = false;
  WaitForLoading();
  EXPECT_EQ(Game().Gameplay(), nullptr);
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Stored("FirstTimePlayGame"), 1);
}

TEST_F(Home, ShowsTheWalletTheLivesAndSixLevels) {
  StartAtHome(500, {{"Coin", 2460}, {"CurrentLife", 4}});
  // Six levels from 500 on end at 505, so 506 must not show.
  EXPECT_THAT(Texts(), IsSupersetOf({"2460", "4", "500", "501", "505"}));
  EXPECT_FALSE(Shows("506"));
}

TEST_F(Home, SurvivesAnAbsurdSave) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The lives hold a text instead of a number, and the display falls back to a full account.
  StartAtHome(kMost, {{"Coin", -kMost}, {"CurrentLife", "many"}, {"CountSessionPlay", kMost}});
  // The sixth level shown is 2147483647 + 5 = 2147483652, which an int cannot hold, so the sum has
  // to be made in a wider type.
  EXPECT_THAT(Texts(), IsSupersetOf({"2147483652", "MAX"}));
  Game().Home()->SetTextGoldWithEffectInHome(20);
  Wait(2);
  EXPECT_TRUE(Shows("-2147483647"));
}

// Nothing was played, so nothing is offered as after a level: the notice alone tells why.
TEST_F(Home, ALevelThatCannotBeReadLeadsBackWithItsNoticeAlone) {
  // Broken JSON makes the level fail to load once Play is pressed. No level has begun, so all five
  // lives must remain.
  levelJson = "{";
  StartAtHome(12);
  Tap("Play");
  EXPECT_TRUE(Shows("This level can't be loaded"));
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Stored("FirstShowStarterPack"), 0);
  EXPECT_EQ(Context().lives.LifesCount(), 5);
}

TEST_F(Home, TheJsonFileStoreKeepsItsRecordsInTheDataFolder) {
  StartAtHome(3);
  // The name includes a folder, which has to exist by the time the file is written.
  ASSERT_TRUE(Game().GetSystemController().SaveDataToJson("notes/record.json", {{"kept", 1}}));
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "notes/record.json"));
  Relaunch();
  EXPECT_EQ(Game().GetSystemController().LoadDataFromJson("notes/record.json"),
            nlohmann::json({{"kept", 1}}));
}

TEST_F(Home, TabsSlideTowardEachOtherAndTheBarWaitsMeanwhile) {
  StartAtHome(3);
  const screens::MenuBottomController& menu = Game().Home()->Menu();
  Press("TabSettings");
  // Caught in the middle of the slide: home has moved off to the left, and the settings are still
  // coming in from the right.
  Wait(0.05);
  EXPECT_LT(menu.ScreenOf(Tab::Home).position.x, 0);
  EXPECT_GT(menu.ScreenOf(Tab::Settings).position.x, 0);
  EXPECT_FALSE(CanPress("TabShop"));

  Wait(0.2);
  EXPECT_THAT(Buttons(), IsSupersetOf({"TabShop", "Music"}));
  EXPECT_FALSE(Shows("PLAY"));
}

TEST_F(Home, ASwitchDuringASlideLeavesOneTabOnScreen) {
  StartAtHome(3);
  const screens::MenuBottomController& menu = Game().Home()->Menu();
  Press("TabSettings");
  // Follows the press without a wait, so the shop is asked for while the slide to the settings is
  // still under way. The shop must end exactly in place, with both other tabs hidden.
  Tap("Coins");
  EXPECT_TRUE(menu.ScreenOf(Tab::Shop).IsShown());
  EXPECT_EQ(menu.ScreenOf(Tab::Shop).position.x, 0);
  EXPECT_FALSE(menu.ScreenOf(Tab::Home).IsShown());
  EXPECT_FALSE(menu.ScreenOf(Tab::Settings).IsShown());

  Tap("TabHome");
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(Home, SettingsOutlastARestart) {
  StartAtHome(3);
  Tap("TabSettings");
  EXPECT_FALSE(CanPress("RestorePurchase"));
  Tap("Music");
  Tap("Vibration");

  Relaunch();
  Tap("TabSettings");
  EXPECT_THAT(Texts(), Contains("OFF").Times(2));
  // The fallback of 1 means that a value that was never stored cannot pass for switched off.
  EXPECT_EQ(Stored("MusicOn", 1), 0);
  EXPECT_EQ(Stored("Sound"), 1);
  EXPECT_EQ(Stored("VibrationOn", 1), 0);
}

TEST_F(Home, PrivacyPolicyOpensTheGamesOwnPageUnlessASettingNamesAnother) {
  StartAtHome(3);
  Tap("TabSettings");
  Tap("PrivacyPolicy");
  EXPECT_THAT(providers.browser.opened, testing::ElementsAre("packaged privacy/privacy.html"));

  ASSERT_TRUE(engine::WriteFile(dataFolder / "settings.json",
                                R"({"privacyPolicyUrl": "https://quendrix.example/privacy"})"));
  // The new address is taken up at the next launch.
  Relaunch();
  Tap("TabSettings");
  Tap("PrivacyPolicy");
  EXPECT_EQ(providers.browser.opened.back(), "https://quendrix.example/privacy");
  EXPECT_FALSE(Shows("The page could not be opened"));
}

TEST_F(Home, CoinsCountUpOverTheLastThousandOrForty) {
  StartAtHome(300);
  // The count starts 1000 below 5000 and 40 below 500. For 30 coins that would be under zero, so
  // it starts at 0.
  for (const auto& [coins, start] : {std::pair{5000, 4000}, {500, 460}, {30, 0}}) {
    Context().wallet.SetCoin(coins);
    Game().Home()->SetTextGoldWithEffectInHome(20);
    EXPECT_TRUE(WaitUntil([this, from = start] { return Shows(std::to_string(from)); }, 1.6));
    Wait(0.3);
    EXPECT_TRUE(Shows(std::to_string(coins)));
  }
}

TEST_F(Home, ProblemsAreToldOneAfterTheOther) {
  StartAtHome(3);
  // Both are reported before a frame runs, so the second has to wait until the first is closed.
  Events().problemReported.Emit("The disk is full.");
  Events().problemReported.Emit("The save was damaged.");
  Wait(0.2);
  EXPECT_TRUE(Shows("The disk is full."));
  Tap("MessageOk");
  EXPECT_TRUE(Shows("The save was damaged."));
  Tap("MessageOk");
  EXPECT_TRUE(CanPress("Play"));
}

}  // namespace
