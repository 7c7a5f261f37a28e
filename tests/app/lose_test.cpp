#include "app/level_fixture.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "screens/shop/popup_reward_control.h"
#include "services/store/products.h"
#include "support/cups_in_view.h"
#include "support/drawn_level.h"
#include "ui/audio_clip_preset.h"

namespace {

using testing::IsSupersetOf;

using LosePopup = app::LevelFixture;

TEST_F(LosePopup, AContinueTakesExactlyItsPriceAndLeadsTheShortToTheShop) {
  StartInLevel(3, {{"Coin", 899}});
  const int popupSounds = TimesPlayed(ui::AudioClipPreset::defaultPopupSound);
  Lose();
  // It opens as every popup does: the clip of a lost level is one that nothing plays.
  EXPECT_GT(TimesPlayed(ui::AudioClipPreset::defaultPopupSound), popupSounds);
  EXPECT_EQ(TimesPlayed(ui::AudioClipPreset::sfx_Lose), 0);
  Tap("LoseContinue");
  EXPECT_THAT(Texts(), IsSupersetOf({"Not Enough Coin", "Shop"}));
  EXPECT_EQ(Stored("Coin"), 899);
  Tap("PlayShopClose");

  Context().wallet.AddCoins(1);
  Tap("LoseContinue");
  EXPECT_EQ(Stored("Coin"), 0);
  EXPECT_EQ(Reported("Coin_Buy_Continue"), 1);
  EXPECT_FALSE(CanPress("PlayShop"));
  Win();
}

TEST_F(LosePopup, AdsReviveThreeTimesADayAlsoAfterABomb) {
  level::LevelDataJson withBomb = Level();
  withBomb.listHoles[6].CountDownBomb = 1;
  levelJson = level::WriteLevel(withBomb, level::JsonLayout::Compact);
  StartInLevel(3, {{"LastUseRewardRevive", "20270310"}, {"UsesRewardReviveToday", 2}});
  TapHoles({0});
  WaitFor("LoseWatchAd");
  EXPECT_THAT(Texts(), IsSupersetOf({"BOMB EXPLODED", "1/3"}));
  WatchAd("LoseWatchAd");
  EXPECT_FALSE(Board().IsLose());
  EXPECT_EQ(Reported("Reward_Buy_Continue"), 1);

  Board().ReloadLevel();
  TapHoles({0});
  WaitFor("LoseContinue");
  EXPECT_FALSE(CanPress("LoseWatchAd"));

  Relaunch(24 * 3600);
  Tap("Play");
  TapHoles({0});
  WaitFor("LoseWatchAd");
  EXPECT_TRUE(Shows("3/3"));
}

TEST_F(LosePopup, AStuckBuyerOfTheStarterPackIsOfferedASale) {
  StartInLevel(12, {{"BoughtStarterpack", 1}});
  Lose();
  EXPECT_TRUE(CanPress("BuyFailoffer"));

  Preferences().SetInt("CountFailLevelForPackageSale", 4);
  Tap("LoseClose");
  Tap("LoseRetry");
  Lose();
  EXPECT_FALSE(CanPress("BuyFailoffer"));
  EXPECT_TRUE(CanPress("BuyExclusivedeal1"));
}

// Buys the fail pack in a lost level whose board has one column of cups, and watches what each cup
// that the pack fills is given, frame by frame.
class FailPack : public LosePopup {
 protected:
  struct Pour {
    /// The frame of its first token, -1 for none yet.
    int firstFrame = -1;
    int mostTokens = 0;
  };

  /// Buys it and leaves its reward popup open; gives the rows whose count the purchase changed.
  std::vector<std::size_t> Buy() {
    std::vector<board::VerticalHoleExit*> columns;
    support::FindColumns(Board().GetNode(), columns);
    EXPECT_EQ(columns.size(), 1U);
    if (columns.size() != 1) return {};
    column = columns[0];
    cups = column->HoleExits;
    counted.clear();
    for (const board::HoleExit* cup : cups) counted.push_back(cup->humanOnHole);

    Tap("BuyFailoffer");
    providers.store.Pay(providers.store.asked.back());
    EXPECT_TRUE(Game().Gameplay()->PopupRewardGameplay().IsShowingPopup());
    EXPECT_FALSE(Board().IsLose());
    std::vector<std::size_t> filled;
    for (std::size_t row = 0; row < cups.size(); ++row) {
      if (cups[row]->humanOnHole != counted[row]) filled.push_back(row);
    }
    return filled;
  }

  /// While the popup stays open no token reaches those cups, and the board is at rest.
  void ExpectNothingPouredFor(float seconds, const std::vector<std::size_t>& filled) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      RunFrames(1);
      for (const std::size_t row : filled) {
        ASSERT_EQ(support::TokensIn(*cups[row]), 0) << "row " << row << ", frame " << frame;
      }
    }
    EXPECT_TRUE(Board().IsSettled());
  }

  /// Closes the popup and plays on; each of those cups is in view as its first token comes.
  std::vector<Pour> ClaimAndWatch(float seconds, const std::vector<std::size_t>& filled) {
    Press("RewardClaim");
    std::vector<Pour> pours(cups.size());
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      RunFrames(1);
      for (const std::size_t row : filled) {
        const int tokens = support::TokensIn(*cups[row]);
        pours[row].mostTokens = std::max(pours[row].mostTokens, tokens);
        if (pours[row].firstFrame >= 0 || tokens == 0) continue;
        pours[row].firstFrame = frame;
        EXPECT_TRUE(support::IsInView(*cups[row], *column)) << "row " << row << ", frame " << frame;
      }
    }
    return pours;
  }

  const board::VerticalHoleExit* column = nullptr;
  std::vector<board::HoleExit*> cups;
  std::vector<int> counted;
};

// Bought in a lost level, the fail pack counts its fruit into the cups at once, but pours them
// only once the popup of what was bought has stopped hiding the board; each cup that it fills
// then stands in view as its first fruit comes.
TEST_F(FailPack, PoursIntoCupsInViewOnceItsRewardHasClosed) {
  StartInLevel(12, {{"BoughtStarterpack", 1}});
  Lose();
  const std::vector<std::size_t> filled = Buy();
  // The spill's cup stands last, far out of view.
  ASSERT_GE(filled.size(), 2U);
  ASSERT_FALSE(support::IsInView(*cups.back(), *column));
  ASSERT_EQ(filled.back(), cups.size() - 1);

  ExpectNothingPouredFor(3, filled);
  const std::vector<Pour> pours = ClaimAndWatch(8, filled);
  for (const std::size_t row : filled) EXPECT_GE(pours[row].firstFrame, 0) << "row " << row;
  EXPECT_TRUE(Board().IsSettled());
}

// The fail pack fills the front cups, and the queue places left then drain into the cups behind
// them. Those pours wait for the popup of the purchase too, and come after the pack's own, each
// into a cup in view.
TEST_F(FailPack, TheQueuePlacesDrainIntoTheCupsThatItExposesOnceItsRewardHasClosed) {
  // Colour 6 has two cups, the front one and the last: it fills the first and loses for want of a
  // queue place, so that nothing drains. The fail pack then fills the cups of colours 0 and 2, and
  // pours the spill into the last cup; the places of colours 3 and 4 drain into the cups between.
  level::LevelDataJson drained = support::DrawnLevel({"AA0011BB",  //
                                                      "AA0011BB",  //
                                                      "CC2233DD",  //
                                                      "CC2233DD",  //
                                                      "EE4455FF",  //
                                                      "EE4455FF",  //
                                                      "GG6666..",  //
                                                      "GG6666.."},
                                                     {"60234516"});
  levelJson = level::WriteLevel(drained, level::JsonLayout::Compact);
  StartInLevel(12, {{"BoughtStarterpack", 1}});
  PressHoles({0, 2, 3, 4, 6});
  WaitFor("LoseContinue");
  const std::vector<std::size_t> filled = Buy();
  ASSERT_EQ(cups.size(), 8U);
  // Counted at once, each cup full.
  ASSERT_EQ(filled, (std::vector<std::size_t>{1, 2, 3, 4, 7}));
  for (const std::size_t row : filled) {
    EXPECT_EQ(cups[row]->humanOnHole, level::kHumansPerCup) << "row " << row;
  }

  ExpectNothingPouredFor(4, filled);
  const std::vector<Pour> pours = ClaimAndWatch(20, filled);
  // The pack's pours in their order, the spill's last, then the drain; cups that stand in view
  // together take theirs at once.
  const std::vector<std::size_t> order{1, 2, 7, 3, 4};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t row = order[i];
    EXPECT_EQ(pours[row].mostTokens, level::kHumansPerCup - counted[row]) << "row " << row;
    ASSERT_GE(pours[row].firstFrame, 0) << "row " << row;
    if (i > 0) {
      EXPECT_GE(pours[row].firstFrame, pours[order[i - 1]].firstFrame) << "row " << row;
    }
  }
  EXPECT_EQ(column->HoleExits, (std::vector<board::HoleExit*>{cups[5], cups[6]}));
  EXPECT_TRUE(Board().IsSettled());
}

TEST_F(LosePopup, HoldingShowsTheBoardUntilTheRelease) {
  StartInLevel(3);
  Lose();
  engine::Input& input = GetStage().GetInput();
  const engine::Vec2 pixel = PixelOf({0, -800});
  input.Post(engine::PointerChanged{.pixel = pixel, .isDown = true});
  Wait(0.1);
  EXPECT_TRUE(Shows("NO SPACE"));
  Wait(0.4);
  EXPECT_FALSE(Shows("NO SPACE"));
  EXPECT_FALSE(CanPress("PlayShop"));
  input.Post(engine::PointerChanged{.pixel = pixel, .isDown = false});
  Wait(0.3);
  EXPECT_TRUE(Shows("NO SPACE"));
  EXPECT_TRUE(CanPress("PlayShop"));
}

class OutOfLives : public app::LevelFixture {
 protected:
  void SetUp() override {
    StartInLevel(3, {{"CurrentLife", 1}, {"Coin", 900}});
    Lose();
    Tap("LoseClose");
    Tap("LoseRetry");
  }
};

TEST_F(OutOfLives, ARefillRestartsTheLevel) {
  Tap("LifeRefill");
  EXPECT_EQ(Stored("CurrentLife"), 5);
  Win();
}

TEST_F(OutOfLives, DecliningLeadsHome) {
  Tap("LifeClose");
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(OutOfLives, ALifeThatComesBackMeanwhileCanBePlayed) {
  Skip(1800);
  Wait(1);
  Tap("LifeClose");
  Tap("LoseRetry");
  Win();
}

// The pack that the popup suggests gives unlimited lives, and revives the level that was lost.
TEST_F(OutOfLives, UnlimitedLivesBoughtMeanwhilePlayOn) {
  providers.store.Pay(services::ProductMiniPack);
  Wait(0.5);
  Tap("RewardClaim");
  Tap("LifeClose");
  Wait(0.5);
  ASSERT_TRUE(Board().HasLevel());
  EXPECT_FALSE(Board().IsLose());
  Win();
}

struct WayOut {
  const char* name;
  bool isInRun;
  bool opensLostPanel;
  std::vector<const char*> presses;
  bool endsAtHome;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class GivingUp : public app::LevelFixture, public testing::WithParamInterface<WayOut> {};

TEST_P(GivingUp, HasItsConsequencesOnce) {
  const WayOut& way = GetParam();
  StartWithEvents(way.isInRun, /*isOnStreak=*/true, {{"LogWinStreak", 9}});
  way.opensLostPanel ? LoseForGood() : Lose();
  if (!way.opensLostPanel) {
    Tap("LoseClose");
    EXPECT_THAT(Texts(), IsSupersetOf({"ARE YOU SURE?", way.isInRun ? "5" : "7"}));
  }
  events::Events& events = Context().events;
  EXPECT_EQ(events.winStreak.NumberCurrentWinStreak(), 7);
  EXPECT_EQ(Stored("LogWinStreak"), 9);

  for (const char* button : way.presses) Tap(button);
  Wait(0.5);
  EXPECT_EQ(events.winStreak.NumberCurrentWinStreak(), 0);
  EXPECT_EQ(Stored("LogWinStreak"), 0);
  EXPECT_FALSE(events.treasureIsland.IsJoiningEvent());
  EXPECT_EQ(Stored("CurrentStepTreasureIsland"), way.isInRun ? 6 : 0);
  EXPECT_EQ(Board().HasLevel(), !way.endsAtHome);
  EXPECT_FALSE(Board().IsLose());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, GivingUp,
    testing::Values(WayOut{"Retry", false, false, {"LoseClose", "LoseRetry"}, false},
                    WayOut{"Home", false, false, {"LoseClose", "LoseHome"}, true},
                    WayOut{"DirectRetry", false, true, {"LoseRetry"}, false},
                    WayOut{"DirectHome", false, true, {"LoseHome"}, true},
                    WayOut{"Run", true, false, {"LoseClose"}, true},
                    WayOut{"DirectRun", true, true, {"LoseHome"}, true}),
    testing::PrintToStringParamName());

TEST_F(LosePopup, AFreeRestartBeforeThePopupStillEndsTheCountOfWins) {
  StartInLevel(3, {{"LogWinStreak", 9}});
  Context().lives.ActivateFreePlay(30);
  Overflow();
  Tap("Restart");
  Wait(6);
  EXPECT_EQ(Stored("LogWinStreak"), 0);
  EXPECT_FALSE(CanPress("LoseContinue"));
}

}  // namespace
