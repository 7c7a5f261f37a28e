#include "platform/services/stand_ins.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "player/game_resource_data.h"
#include "services/services.h"
#include "support/scene_driver.h"
#include "support/temp_folder.h"
#include "support/test_stage.h"
#include "ui/shop/item_purchase.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The services over the stand-ins, with one product button for a game.
struct Shop : playtest::Program, services::PurchaseHost {
  explicit Shop(Runtime& runtime)
      : standIns(runtime, {}, {.packageId = "test.quendrix"}),
        wallet(runtime.GetDevice().preferences),
        game(runtime.GetDevice(), runtime.GetStage().GetScheduler(), random, wallet,
             standIns.Providers(), {.offlineDayNoticeMessages = {{3, {{"Hello", "Come back"}}}}}),
        root(runtime.GetStage().Root()),
        button(root->Spawn<ui::ItemPurchase>(standIns.layer.GetContext(), game.purchases,
                                             ui::ButtonLook(), services::ProductGold1, "Test")) {
    game.purchases.SetHost(this);
  }
  // A purchase becomes coins here, so the balance shows how often a product was granted.
  void Grant(const services::Product& product) override { wallet.AddCoins(product.grant.coins); }
  void Show(const services::Product&) override {}

  // These fields are built in the order of their declaration: game takes the providers of
  // standIns, the wallet and the random source, and the button takes root, the layer of standIns
  // and game. Destruction runs backwards, so root goes before the services that its button was
  // given.
  StandIns standIns;
  engine::Random random{1};
  player::GameResourceData wallet;
  services::Services game;
  engine::OwnedNode root;
  ui::ItemPurchase& button;
};

struct StandInsTest : testing::Test {
  // The cast holds because the driver's start function makes nothing but a Shop. The reference
  // ends with a restart, so tests ask for it anew rather than keep it.
  Shop& GetShop() { return static_cast<Shop&>(driver.GetProgram()); }
  /// Presses each button, and waits for what it sets off.
  void Press(std::initializer_list<std::string_view> buttons) {
    // The wait before the first press lets a fresh start settle, for example until the price has
    // replaced "Buy".
    driver.Wait(1);
    for (const std::string_view button : buttons) {
      driver.Press(button);
      driver.Wait(1);
    }
  }
  // The second after the start gives the store time to deliver what an earlier run left open. A
  // test that must set a switch before that calls the driver's own Restart instead.
  void Restart() {
    driver.Restart();
    driver.Wait(1);
  }
  // A missing file reads as empty text, so a check that some text is absent also passes when there
  // is no file.
  std::string Read(const std::string& file) { return engine::ReadFile(folder / file).value_or(""); }
  void Write(const std::string& file, std::string_view text) {
    ASSERT_TRUE(engine::WriteFile(folder / file, text));
  }

  // The folder is declared before the driver, which gets its path, so it is removed only after the
  // driver is gone.
  support::TempFolder folder;
  playtest::Driver driver{
      {.start = [](Runtime& runtime,
                   const playtest::Options&) { return std::make_unique<Shop>(runtime); }},
      {.dataDir = folder.Path()}};
};

TEST_F(StandInsTest, AShownButtonTakesItsPriceAndSellsOnlyWhatIsAcceptedAndPaid) {
  EXPECT_TRUE(driver.Shows("Buy"));
  driver.Wait(1);
  EXPECT_TRUE(driver.Shows("$1.99"));

  Press({"BuyGold1"});
  // The sheet covers the game, so BuyGold1 is no longer among the buttons that can be pressed.
  EXPECT_THAT(driver.Buttons(), testing::UnorderedElementsAre("StoreBuy", "StoreCancel"));
  Press({"StoreCancel"});
  GetShop().standIns.store.declinesPayments = true;
  Press({"BuyGold1", "StoreBuy", "StoreOk"});
  // A cancelled and a declined purchase have gone before. The restart also rules out a late
  // delivery, and it brings back a store that accepts payments.
  Restart();
  EXPECT_EQ(GetShop().wallet.Coin(), 0);

  Press({"BuyGold1", "StoreBuy"});
  EXPECT_EQ(GetShop().wallet.Coin(), 1000);
  // The comparison stops before the seconds, which depend on the waits above. The purchase must
  // stand first in the file, so the two failed attempts may not have logged anything ahead of it.
  EXPECT_THAT(Read("analytics.jsonl"),
              testing::StartsWith(R"({"event":"purchase_gold1","time":"2027-03-10T12:00:)"));
  EXPECT_THAT(Read("attribution.jsonl"),
              testing::StartsWith(R"({"environment":"production","hasAppToken":false,"session")"));
  // The revenue reported is 1.69, not the 1.99 that the button shows.
  EXPECT_THAT(Read("attribution.jsonl"), HasSubstr("\"revenue\":1.69"));
}

TEST_F(StandInsTest, EveryProductOnSaleHasAPriceUnlessTheStoreIsUnreachable) {
  GetShop().standIns.store.isUnreachable = true;
  Press({"BuyGold1"});
  // With the store out of reach the press opens no sheet, and the game's own button stays within
  // reach.
  EXPECT_THAT(driver.Buttons(), ElementsAre("BuyGold1"));

  // Each entry has a wrong type somewhere: text for the payments, a number and a numeric id among
  // the unconfirmed purchases, a list for ownsNoAds. Such a file must not stop the start or take
  // the prices away.
  Write("store.json", R"({"payments": "x", "unconfirmed": [3, {"id": 4}], "ownsNoAds": []})");
  Restart();
  for (const services::Product& product : services::Catalogue()) {
    // The comparison works both ways: a product on sale needs a price above zero, and one that is
    // not sold must have none.
    EXPECT_EQ(GetShop().game.purchases.GetRealPrice(product.id) > 0, product.IsSold())
        << product.id;
  }
}

TEST_F(StandInsTest, AnInterruptedPurchaseIsGrantedExactlyOnce) {
  // The payment goes through but the product does not arrive, as when the game dies in between.
  GetShop().standIns.store.dropsDeliveries = true;
  Press({"BuyGold1", "StoreBuy"});
  EXPECT_EQ(GetShop().wallet.Coin(), 0);

  driver.Restart();
  // This must be set before any time passes, since the open purchase is delivered during the next
  // second.
  GetShop().standIns.store.dropsConfirmations = true;
  driver.Wait(1);
  EXPECT_EQ(GetShop().wallet.Coin(), 1000);
  // The coins were granted but the confirmation was lost, so the store still lists the purchase as
  // open.
  EXPECT_THAT(Read("store.json"), HasSubstr("gold1"));

  // The store has one more chance to deliver gold1 here. The balance must stay at 1000 instead of
  // rising to 2000, and this time the entry is cleared.
  Restart();
  EXPECT_EQ(GetShop().wallet.Coin(), 1000);
  EXPECT_THAT(Read("store.json"), testing::Not(HasSubstr("gold1")));
}

TEST_F(StandInsTest, NoAdsCanBeRestoredAfterTheSaveIsLost) {
  // The new id changes the product but not the button's name, so the test still presses BuyGold1.
  GetShop().button.SetId(services::ProductNoAds);
  Press({"BuyGold1", "StoreBuy"});
  // Deleting the key loses the purchase on the game's side, while the store's own file still knows
  // of it.
  driver.Preferences().DeleteKey("HaveRemoveAds");
  Restart();
  ASSERT_TRUE(GetShop().game.purchases.RestorePurchases());
  Press({"StoreOk"});
  EXPECT_TRUE(GetShop().game.ads.RemoveAds());
  EXPECT_FLOAT_EQ(GetShop().wallet.UserValuePurchase(), 5.99f);
}

TEST_F(StandInsTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
  int rewards = 0;
  // Press waits one more second before it closes the advert, so the two runs end after about 4 and
  // 6 seconds. The first is too early for a reward and the second is not.
  for (const double seconds : {3, 5}) {
    driver.Wait(1);
    ASSERT_TRUE(GetShop().game.ads.ShowRewardedVideo([&rewards] { ++rewards; }));
    driver.Wait(seconds);
    Press({"AdClose"});
    EXPECT_EQ(rewards, seconds < 5 ? 0 : 1);
    // Time must run at its normal speed again after either ending, or the game would stay slowed
    // or frozen.
    EXPECT_EQ(driver.GetStage().GetScheduler().timeScale, 1);
  }
  EXPECT_THAT(Read("attribution.jsonl"), HasSubstr("RewardAll"));
}

TEST_F(StandInsTest, EveryOutcomeOfAnInterstitialLeadsBackToTheGame) {
  std::vector<bool> outcomes;
  const auto show = [&] {
    // The 31 seconds are one more than the 30 that the configuration test below finds in
    // durationLoadInterstitial.
    driver.Wait(31);
    GetShop().game.ads.ShowInterstitial([&outcomes](bool shown) { outcomes.push_back(shown); });
    driver.Wait(2.5);
  };
  show();
  // After 2.5 seconds the advert covers the game and has no close button yet; the extra second in
  // Press brings it.
  EXPECT_THAT(driver.Buttons(), testing::IsEmpty());
  Press({"AdClose"});
  GetShop().standIns.adNetwork.failsToDisplay = true;
  show();
  GetShop().standIns.adNetwork.hasNoFill = true;
  show();
  // Each call must answer exactly once. A missing answer would leave the game waiting for its
  // callback.
  EXPECT_THAT(outcomes, ElementsAre(true, false, false));
  EXPECT_THAT(driver.Buttons(), ElementsAre("BuyGold1"));
}

TEST_F(StandInsTest, TheDataFoldersConfigurationReplacesThePackagedOneUnlessMalformed) {
  driver.Wait(1);
  ASSERT_TRUE(GetShop().game.analytics.IsRemoteConfigLoaded());
  // An unclosed object, a list at the top, a list as the value and a number too large for an int
  // all leave the 30 in place. They run before the valid texts, so that 30 cannot stem from a
  // replacement. Digits in quotes are accepted, and 45.9 is cut to 45 rather than rounded.
  const std::pair<const char*, int> cases[] = {
      {R"({"time_watchads": "12")", 30},  {"[12]", 30},
      {R"({"time_watchads": [12]})", 30}, {R"({"time_watchads": 1e30})", 30},
      {R"({"time_watchads": "12"})", 12}, {R"({"time_watchads": 45.9})", 45}};
  for (const auto& [text, seconds] : cases) {
    Write("remote-config.json", text);
    GetShop().game.analytics.ReFetchingRemoteConfig();
    driver.Wait(1);
    EXPECT_EQ(GetShop().game.tuning.durationLoadInterstitial, seconds) << text;
  }
}

TEST_F(StandInsTest, RemindersAndThePermissionAreKeptInAFile) {
  GetShop().game.notifications.RequestAuthNoti();
  Press({"PermissionAllow"});
  driver.Restart();
  // The message is set for three days after the player leaves. The game starts at noon and Press
  // waits one second before and one after, which gives 12:00:02 on 13 March.
  EXPECT_THAT(Read("notifications.json"), HasSubstr("2027-03-13T12:00:02"));

  // The permission is already stored, so this request may not open a dialog; one would still be
  // among the buttons below.
  GetShop().game.notifications.RequestAuthNoti();
  GetShop().game.rating.RateAndReview();
  Press({"ReviewLater"});
  EXPECT_THAT(driver.Buttons(), ElementsAre("BuyGold1"));
  EXPECT_THAT(Read("notifications.json"), testing::Not(HasSubstr("Come back")));
}

TEST_F(StandInsTest, TheEventFileStaysBoundedAndTakesAnyBytes) {
  const std::string name(1000, 'x');
  // The names alone come to two million bytes, which forces the file to be rolled over.
  for (int i = 0; i < 2000; ++i) GetShop().standIns.analytics.LogEvent(name, {});
  GetShop().standIns.analytics.SetUserProperty("DeeplinkUser", "a\xff\nb");
  EXPECT_LT(Read("analytics.jsonl").size(), EventFile::kMaxBytes);
  // The older file may pass the limit by the line that filled it, hence the allowance of two
  // names.
  EXPECT_LT(Read("analytics.jsonl.1").size(), EventFile::kMaxBytes + 2 * name.size());
  // The byte that is not valid UTF-8 becomes the replacement character, and the line break is
  // escaped so that the event stays on one line.
  EXPECT_THAT(Read("analytics.jsonl"), HasSubstr("\"a\uFFFD\\nb\""));
}

TEST(WebBrowser, OpensOnlyHttpsAddressesAndTheGamesOwnPages) {
  support::TempFolder folder;
  const std::string assets = folder / "my assets";
  std::filesystem::create_directories(assets + "/privacy");
  ASSERT_TRUE(engine::WriteFile(assets + "/privacy/page.html", "<p>"));
  // This page exists outside the asset folder, so it is refused for its path and not because it is
  // missing.
  ASSERT_TRUE(engine::WriteFile(folder / "secret.html", "<p>"));
  support::TestStage stage;
  SystemLayer layer(stage.stage);
  std::vector<std::string> opened;
  const UrlOpener opener = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  WebBrowser browser(layer, opener, {.assetFolder = assets});

  // Only the last address passes. The others lack a host, use another scheme, look like a
  // command-line option or contain a space.
  for (const char* url : {"", "https://", "http://a.example", "file:///etc/passwd", "--help",
                          "https://a.example/ b", "https://a.example/b?c=d"}) {
    browser.OpenUrl(url);
  }
  // Only the first page passes. A path with a leading "./" is refused even though it names the
  // same existing file, and so are a folder and an absolute path.
  for (const char* page : {"privacy/page.html", "privacy/missing.html", "privacy", "",
                           "../secret.html", "privacy/../../secret.html", "./privacy/page.html",
                           "/etc/passwd", "privacy/page.html --help"}) {
    browser.OpenPackagedPage(page);
  }
  // Each character that is not plain is escaped, so that the address stays one word.
  EXPECT_THAT(opened, ElementsAre("https://a.example/b?c=d",
                                  "file://" + folder.Path() + "/my%20assets/privacy/page.html"));
  // Without an opener or without an asset folder there is nothing to open, and the call reports
  // that by returning false.
  EXPECT_FALSE(
      WebBrowser(layer, {}, {.assetFolder = assets}).OpenPackagedPage("privacy/page.html"));
  EXPECT_FALSE(WebBrowser(layer, opener, {}).OpenPackagedPage("privacy/page.html"));
}

TEST_F(StandInsTest, TheStorePageIsASheetThatSaysWhichPageAPhoneWouldOpen) {
  driver.Wait(1);
  EXPECT_TRUE(GetShop().standIns.browser.OpenStorePage());
  driver.Wait(1);
  EXPECT_THAT(driver.Texts(),
              testing::Contains(HasSubstr("store's page of the game,\ntest.quendrix.")));
  Press({"StorePageClose"});
  EXPECT_FALSE(driver.CanPress("StorePageClose"));
}

}  // namespace
}  // namespace platform
