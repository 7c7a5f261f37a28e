#include <fmt/core.h>

#include "app/level_fixture.h"
#include "engine/scene/owned_node.h"
#include "screens/gameplay/popups/popup_rate_controller.h"

namespace {

using testing::IsSupersetOf;

using BuyBooster = app::LevelFixture;
using Confirmation = app::LevelFixture;
using Announcement = app::LevelFixture;
using RatePopup = app::LevelFixture;

TEST_F(BuyBooster, CoinsBuyThreeAndOneIsUsedAtOnce) {
  StartInLevel(16, {{"Coin", 899}, {"CountBoosterAddQueuePlace", 0}});
  Tap("BoosterQueue");
  EXPECT_TRUE(CanPress("BuyStartpack"));
  Tap("BoosterBuy");
  EXPECT_THAT(Texts(), IsSupersetOf({"NOT ENOUGH COIN", "Shop"}));
  Tap("PlayShopClose");
  Tap("BoosterClose");

  Context().wallet.AddCoins(1);
  Tap("BoosterQueue");
  EXPECT_FALSE(CanPress("BuyStartpack"));
  Tap("BoosterBuy");
  EXPECT_EQ(Stored("Coin"), 0);
  EXPECT_EQ(Stored("CountBoosterAddQueuePlace"), 2);
  EXPECT_EQ(Board().TakeSnapshot()->places.size(), 5u);
  EXPECT_EQ(Reported("Coin_Buy_AddQueue"), 1);
}

/// The shown text's node, or null.
const engine::Node* FindText(const engine::Node& node, std::string_view text) {
  if (!node.IsShown()) return nullptr;
  if (const auto* shown = node.Find<engine::Text>(); shown && shown->GetText() == text)
    return &node;
  for (const auto& child : node.Children()) {
    if (const engine::Node* found = FindText(*child, text)) return found;
  }
  return nullptr;
}

/// What a node and its shown descendants cover.
engine::Rect ShownBounds(const engine::Node& node) {
  engine::Rect bounds = node.CanvasRect();
  for (const auto& child : node.Children()) {
    if (!child->IsShown()) continue;
    const engine::Rect inner = ShownBounds(*child);
    bounds = {{std::min(bounds.min.x, inner.min.x), std::min(bounds.min.y, inner.min.y)},
              {std::max(bounds.max.x, inner.max.x), std::max(bounds.max.y, inner.max.y)}};
  }
  return bounds;
}

TEST_F(BuyBooster, TheWalletStandsBesideTheLevelsBannerOnANarrowScreen) {
  // Of the hardest grade, whose banner has a skull on each end.
  level::LevelDataJson hard = Level();
  hard.Difficult = 2;
  levelJson = level::WriteLevel(hard, level::JsonLayout::Compact);
  StartInLevel(16, {{"Coin", 2460}, {"CountBoosterAddQueuePlace", 0}});
  Tap("BoosterQueue");
  const engine::Node* banner = FindText(GetStage().Root(), "Level 16");
  const engine::Node* coins = FindText(GetStage().Root(), "2460");
  const engine::Node* lives = FindText(GetStage().Root(), "MAX");
  ASSERT_TRUE(banner && coins && lives);
  const engine::Rect title = ShownBounds(*banner->Parent());
  ASSERT_GT(title.Size().x, banner->Parent()->CanvasRect().Size().x) << "no skulls";
  EXPECT_GT(coins->Parent()->CanvasRect().min.x, title.max.x);
  EXPECT_LT(lives->Parent()->CanvasRect().max.x, title.min.x);
  // The heart, left of the countdown.
  EXPECT_GE(lives->Parent()->Parent()->CanvasRect().min.x, GetStage().Root().CanvasRect().min.x);
  const float besideBanner = coins->Parent()->CanvasRect().Size().x;

  // The shop hides the banner, and the wallet is a header at full size over it.
  Tap("PlayShop");
  EXPECT_GT(coins->Parent()->CanvasRect().Size().x, besideBanner);
  Tap("PlayShopClose");
  EXPECT_GT(coins->Parent()->CanvasRect().min.x, title.max.x);
}

TEST_F(BuyBooster, EachHasItsOwnAllowanceWhichAnAdAfterMidnightStartsAfresh) {
  StartInLevel(16, {{"CountBoosterAddQueuePlace", 0},
                    {"CountBoosterGetHumanAroundHole", 0},
                    {"LastUseRewardBooster1", "20270310"},
                    {"UsesRewardBooster1Today", 2},
                    {"LastUseRewardBooster2", "20270310"},
                    {"UsesRewardBooster2Today", 3}});
  Wait(10);
  Tap("BoosterRainbow");
  EXPECT_FALSE(CanPress("BoosterWatchAd"));
  Tap("BoosterClose");

  Tap("BoosterQueue");
  EXPECT_TRUE(Shows("1/3"));
  Skip(13 * 3600);
  WatchAd("BoosterWatchAd");
  EXPECT_EQ(Board().TakeSnapshot()->places.size(), 5u);
  EXPECT_THAT(providers.analytics.events,
              IsSupersetOf({"rewarded_item_addqueue", "Reward_Buy_Booster"}));
  Tap("BoosterQueue");
  EXPECT_TRUE(Shows("2/3"));
}

/// How the offer of a booster that the player has none of is left without buying.
enum class Closing { CloseButton, Escape, AdFails, AdCancelled };

struct Introduction {
  int level;
  player::Booster booster;
  const char* button;
  /// The hole that the hand lets through, which therefore proves nothing; -1 when it points at
  /// groups or there is no hand.
  int handHole = -1;
  /// The stored mark that the hand has been shown, if this booster has a hand.
  const char* handShown = nullptr;
};

/// On the real levels that introduce the boosters, whose files have the targets of the hands.
class OfferClosedOnAnIntroduction
    : public app::LevelFixture,
      public testing::WithParamInterface<std::tuple<Introduction, Closing>> {
 protected:
  OfferClosedOnAnIntroduction() { levelJson.reset(); }

  std::size_t GroupsLeft() { return Board().TakeSnapshot()->groups.size(); }
};

// With none left, the hand of a blender comes first and then the offer beside it. Once the offer
// has gone without the booster, the hand must not hold back the board.
TEST_P(OfferClosedOnAnIntroduction, LeavesABoardThatTakesTapsAndRestarts) {
  const auto& [introduction, closing] = GetParam();
  const player::Booster booster = introduction.booster;
  StartInLevel(introduction.level,
               {{"Coin", 0}, {std::string(player::InfoOf(booster).countKey), 0}});
  WaitFor("IntroduceClose");
  CloseAnnouncements();
  ASSERT_THAT(Buttons(), testing::ElementsAre(introduction.button));
  const std::size_t groups = GroupsLeft();
  Tap(introduction.button);
  ASSERT_TRUE(CanPress("BoosterClose"));

  switch (closing) {
    case Closing::CloseButton:
      break;
    case Closing::Escape:
      // There is no back key: the offer stays, as every popup does.
      Key("Escape");
      Wait(0.35);
      EXPECT_TRUE(CanPress("BoosterClose"));
      break;
    case Closing::AdFails:
      Tap("BoosterWatchAd");
      providers.adNetwork.FailToDisplay();
      Wait(0.5);
      break;
    case Closing::AdCancelled:
      Tap("BoosterWatchAd");
      providers.adNetwork.Skip();
      Wait(0.5);
      break;
  }
  Tap("BoosterClose");
  ASSERT_FALSE(CanPress("BoosterClose"));
  EXPECT_EQ(Context().wallet.CountBooster(booster), 0);
  EXPECT_EQ(GroupsLeft(), groups);

  // The hand counts as shown: a second press with none left opens the offer without it.
  if (introduction.handShown) {
    EXPECT_EQ(Stored(introduction.handShown), 1);
  }
  Tap(introduction.button);
  ASSERT_TRUE(CanPress("BoosterClose"));
  Tap("BoosterClose");

  const int holes = static_cast<int>(Board().TakeSnapshot()->holes.size());
  for (int hole = 0; hole < holes && GroupsLeft() == groups; ++hole) {
    if (hole != introduction.handHole) TapHoles({hole});
  }
  EXPECT_LT(GroupsLeft(), groups);
  Tap("Restart");
  Tap("RestartConfirm");
  EXPECT_EQ(GroupsLeft(), groups);
  EXPECT_FALSE(CanPress("IntroduceClose"));
}

// Bought from the offer, a blender is armed before the offer closes, so that its hand stays on
// the target and its hint has no close button until the target is tapped.
TEST_F(BuyBooster, BoughtOnItsIntroductionABlenderKeepsItsHand) {
  StartInLevel(10, {{"Coin", 1200}, {"CountBoosterGetHumanAroundHole", 0}});
  WaitFor("IntroduceClose");
  CloseAnnouncements();
  Tap("BoosterRainbow");
  Tap("BoosterBuy");
  ASSERT_FALSE(CanPress("BoosterClose"));
  EXPECT_EQ(Context().wallet.CountBooster(player::Booster::GetHumanAroundHole), 3);
  EXPECT_FALSE(CanPress("BoosterCancel"));
  TapHoles({0});
  EXPECT_EQ(Context().wallet.CountBooster(player::Booster::GetHumanAroundHole), 3);
  TapHoles({5});
  EXPECT_EQ(Context().wallet.CountBooster(player::Booster::GetHumanAroundHole), 2);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Introduction, Closing>>& info) {
  constexpr std::array<const char*, 4> kClosings{"CloseButton", "Escape", "AdFails", "AdCancelled"};
  const auto& [introduction, closing] = info.param;
  return fmt::format("Level{}{}", introduction.level, kClosings[static_cast<std::size_t>(closing)]);
}

INSTANTIATE_TEST_SUITE_P(
    BuyBooster, OfferClosedOnAnIntroduction,
    testing::Combine(testing::Values(Introduction{5, player::Booster::AddQueuePlace,
                                                  "BoosterQueue"},
                                     Introduction{10, player::Booster::GetHumanAroundHole,
                                                  "BoosterRainbow", 5, "ActiveTutHandBooster2"},
                                     Introduction{15, player::Booster::GetHumanSameColor,
                                                  "BoosterFlying", -1, "ActiveTutHandBooster3"}),
                     testing::Values(Closing::CloseButton, Closing::Escape, Closing::AdFails,
                                     Closing::AdCancelled)),
    NameOf);

TEST_F(Confirmation, ResumeCostsNothingAndQuitLeadsHome) {
  StartInLevel(3, {{"LogWinStreak", 2}});
  TapHoles({0});
  Tap("Restart");
  EXPECT_THAT(Texts(), IsSupersetOf({"You will lose 1 Life!", "-1"}));
  Tap("RestartResume");
  EXPECT_TRUE(Board().IsStartGame());

  Tap("Settings");
  Tap("SettingsHome");
  Tap("QuitConfirm");
  EXPECT_TRUE(CanPress("Play"));
  EXPECT_EQ(Stored("CurrentLife"), 4);
}

TEST_F(Confirmation, ARestartCostsTheStreakAndInFreePlayNoLife) {
  StartWithEvents(/*isInRun=*/false, /*isOnStreak=*/true);
  Context().lives.ActivateFreePlay(30);
  TapHoles({0});
  Tap("Restart");
  EXPECT_THAT(Texts(), IsSupersetOf({"You will lose!", "7"}));
  EXPECT_FALSE(Shows("-1"));
  Tap("RestartConfirm");
  EXPECT_EQ(Context().events.winStreak.NumberCurrentWinStreak(), 0);
  EXPECT_EQ(Reported("Play_31"), 2);
}

TEST_F(Confirmation, ARestartEndsARunAndTheBoardTakesNoTapOnTheWayHome) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false);
  TapHoles({0});
  Tap("Restart");
  const auto groups = Board().TakeSnapshot()->groups.size();
  Press("RestartConfirm");
  Wait(0.2);
  EXPECT_THAT(Buttons(), testing::IsEmpty());
  PressHoles({1});
  EXPECT_EQ(Board().TakeSnapshot()->groups.size(), groups);
  Wait(0.2);
  EXPECT_FALSE(Board().HasLevel());
  EXPECT_EQ(Stored("CurrentStepTreasureIsland"), 6);
}

TEST_F(Confirmation, ALevelThatEndsBehindItTakesItAway) {
  StartInLevel(3);
  TapHoles({0});
  Tap("Restart");
  Board().CheatWinLevel();
  WaitFor("WinNext");
  Tap("WinNext");
  EXPECT_FALSE(CanPress("RestartConfirm"));
}

TEST_F(Announcement, ABoosterIsIntroducedAndThenPointedOut) {
  StartInLevel(5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Extra Queue", "Adds +1 Queue Slot"}));
  Tap("IntroduceClose");
  EXPECT_THAT(Buttons(), testing::ElementsAre("BoosterQueue"));
}

TEST_F(Announcement, AFeatureOpensWithoutPausingTheBoard) {
  StartInLevel(13);
  EXPECT_TRUE(Shows("Tunnel"));
  EXPECT_FALSE(Board().isPauseGame);
  Tap("FeatureClose");
  Win();
}

TEST_F(RatePopup, EitherButtonUsesUpTheReviewPrompt) {
  StartAtHome(3);
  const engine::OwnedNode layer(GetStage().Root());
  auto& popup = layer->Spawn<screens::PopupRateController>(Context().ui, Preferences());
  for (const char* button : {"RateLater", "RateNow"}) {
    Preferences().SetInt("ShowRating", 0);
    popup.Show();
    Wait(0.2);
    Tap(button);
    EXPECT_EQ(Stored("ShowRating"), 1) << button;
    EXPECT_FALSE(popup.IsShowingPopup());
  }
}

}  // namespace
