// A player's first five weeks, pressed through the real application from a fresh install to level
// 60 of the shipped levels: a few levels a day, and the game quit and started again between the
// days.

#include <fstream>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "board/snapshot.h"
#include "events/block_pass/reward_track.h"
#include "level/level_library.h"
#include "level/level_names.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "services/store/products.h"
#include "support/game_fixture.h"

namespace {

using board::Outcome;
using player::Booster;
using testing::IsSupersetOf;

constexpr int kLastLevel = 60;
constexpr int kDays = 35;
constexpr int kWinCoins = 40;
constexpr int kContinueCoins = 900;

/// For each shipped level from the first, the holes to tap, in file order from 0, that win it
/// when each is let settle.
std::vector<std::vector<int>> ReadSolutions() {
  std::ifstream in(APP_SOURCE_DIR "tests/levels/solutions.json");
  if (!in) throw std::runtime_error("the levels' solutions cannot be read");
  return nlohmann::json::parse(in).get<std::vector<std::vector<int>>>();
}

class Month : public support::GameFixture {
 protected:
  int Coins() { return Context().wallet.Coin(); }
  int Lives() { return Context().lives.LifesCount(); }
  int Count(Booster booster) { return Context().wallet.CountBooster(booster); }
  int Level() { return Context().wallet.Currentlevel(); }
  board::Snapshot State() { return Board().TakeSnapshot().value(); }
  bool IsAtHome() { return CanPress("Play") && !Board().HasLevel(); }

  level::LevelDataJson Record(int level) {
    return Context().levels.Load(level::FileNumberOfLevel(level)).level.value();
  }

  /// What a player who has none of this in mind closes on the way: announcements, offers, the
  /// break before an ad.
  void CloseWhatComes() {
    for (bool closed = true; closed;) {
      closed = false;
      if (Shows("Ad Break")) {
        SitThroughBreak();
        closed = true;
      }
      for (const char* close : {"FeatureClose", "NoAdsClose", "SupplyClose", "StarterClose",
                                "PiggyClose", "SaleClose"}) {
        if (CanPress(close)) {
          Tap(close);
          closed = true;
        }
      }
    }
  }

  /// The ad between levels: no button while it plays, and ten coins for sitting through it.
  void SitThroughBreak() {
    ASSERT_TRUE(WaitUntil([this] { return providers.adNetwork.showing.has_value(); }));
    EXPECT_EQ(providers.adNetwork.showing, services::AdFormat::Interstitial);
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    const int coins = Coins();
    providers.adNetwork.Finish();
    Wait(1);
    EXPECT_EQ(Coins(), coins + 10);
    ++breaks;
  }

  void WaitFor(std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] {
      if (providers.adNetwork.showing) SitThroughBreak();
      return CanPress(button);
    })) << button;
    Wait(0.2);
  }

  /// From home, into the level that the player is on.
  void StartLevel(int level) {
    ASSERT_TRUE(IsAtHome()) << fmt::format("{}", Buttons());
    EXPECT_TRUE(Shows(std::to_string(level))) << "the home screen's level path";
    Tap("Play");
    ASSERT_TRUE(Board().HasLevel());
    EXPECT_TRUE(Shows(fmt::format("Level {}", level)));
  }

  /// Taps a hole and lets the board settle, sitting through the ad of a break that the result
  /// brings.
  void TapHole(int hole) {
    Click(PixelOf(Board().PointOfHole(hole).value()));
    ASSERT_TRUE(WaitUntil([this] {
      if (providers.adNetwork.showing) SitThroughBreak();
      return Board().IsSettled();
    })) << "the board hangs after hole "
        << hole;
    Wait(0.35);
  }

  /// Taps the level's winning holes, each let settle.
  void PlaySolution(int level) {
    for (const int hole : solutions.at(level::FileNumberOfLevel(level) - 1)) {
      if (Board().GetOutcome() != Outcome::Playing) break;
      TapHole(hole);
    }
  }

  /// Plays the level to its win, and goes on from the win popup.
  void Win(int level, bool watchesAd = false) {
    const int coins = Coins();
    PlaySolution(level);
    ASSERT_EQ(Board().GetOutcome(), Outcome::Won) << "level " << level;
    EXPECT_EQ(Level(), level + 1) << "a win counts at once";
    WaitFor("WinNext");
    EXPECT_TRUE(Shows("Well Done!"));
    const int paid = Coins();
    EXPECT_GE(paid, coins + kWinCoins);
    if (watchesAd) {
      Tap("WinWatchAd");
      providers.adNetwork.Finish();
      Wait(1);
      EXPECT_EQ(Coins(), paid + kWinCoins) << "the ad doubles the win's coins";
      ++rewarded;
      EXPECT_TRUE(Shows(fmt::format("Level {}", level + 1))) << "and goes on to the next level";
      return;
    }
    Tap("WinNext");
    Wait(0.5);
  }

  /// From the board into a quit level, by the settings.
  void Quit() {
    CloseWhatComes();
    Tap("Settings");
    Tap("SettingsHome");
    if (CanPress("QuitConfirm")) Tap("QuitConfirm");
    ASSERT_TRUE(WaitUntil([this] { return !Board().HasLevel(); }));
    Wait(1);
    CloseWhatComes();
    ASSERT_TRUE(IsAtHome()) << fmt::format("{}", Buttons());
  }

  enum class Attempt { Lost, Won, Missed };

  /// Taps holes until the level is lost the wanted way. For "NO SPACE" only holes whose colour no
  /// front cup takes; for a bomb those of the colours that no bomb waits for, the ones that a front
  /// cup takes first. A loss of the other kind is retried, and a board on which no such tap moves
  /// anything is quit: either leaves a fresh start of the level, and the attempt missed.
  Attempt LoseBy(Outcome wanted) {
    const int level = Level();
    const level::LevelDataJson record = Record(level);
    std::set<int> bombColors;
    for (const auto& hole : record.listHoles) {
      if (hole.CountDownBomb > 0) bombColors.insert(hole.ColorIdHole);
    }
    while (Board().GetOutcome() == Outcome::Playing) {
      const board::Snapshot state = State();
      std::set<int> front;
      for (const auto& column : state.columns) {
        if (!column.empty()) front.insert(column.front().color);
      }
      std::vector<int> holes;
      for (const bool takesFront : {true, false}) {
        for (std::size_t hole = 0; hole < record.listHoles.size(); ++hole) {
          const int color = record.listHoles[hole].ColorIdHole;
          if (!state.holes[hole] || (wanted == Outcome::Bomb && bombColors.contains(color))) {
            continue;
          }
          const bool isFront = front.contains(color);
          if (isFront == takesFront && (wanted == Outcome::Bomb || !isFront)) {
            holes.push_back(static_cast<int>(hole));
          }
        }
      }
      const auto moves = std::ranges::find_if(holes, [&](int hole) {
        TapHole(hole);
        return State().groups != state.groups;
      });
      if (moves == holes.end()) {
        Quit();
        StartLevel(level);
        return Attempt::Missed;
      }
    }
    if (Board().GetOutcome() == Outcome::Won) {
      WaitFor("WinNext");
      Tap("WinNext");
      return Attempt::Won;
    }
    if (Board().GetOutcome() != wanted) {
      WaitFor("LoseClose");
      Tap("LoseClose");
      if (CanPress("LoseClose")) Tap("LoseClose");  // Sure, when it costs a streak.
      Tap("LoseRetry");
      return Attempt::Missed;
    }
    return Attempt::Lost;
  }

  /// To the next day's noon, with the game quit in between.
  void NextDay() {
    using namespace std::chrono;
    passTiers = Stored("CurrentStateBlockPass");
    const auto now = Clock().UtcNow();
    const auto noon = floor<days>(now) + days(1) + hours(12);
    Relaunch(duration<double>(noon - now).count());
    CloseWhatComes();
    ++day;
  }

  /// What the home screen shows of the wallet and the lives.
  void ExpectHomeShowsTheWallet() {
    EXPECT_TRUE(Shows(std::to_string(Coins()))) << Coins();
    if (Context().lives.IsFreePlayActive()) return;  // A countdown stands in for the count.
    EXPECT_TRUE(Shows(Lives() >= player::LivesState::kMaxLifes ? "MAX" : std::to_string(Lives())))
        << Lives();
  }

  /// The level's booster introduction, then the dimmed screen that leaves its button alone.
  void CloseIntroduction(std::string_view title, std::string_view button) {
    WaitFor("IntroduceClose");
    EXPECT_THAT(Texts(),
                IsSupersetOf(std::vector<std::string>{"New Booster!", std::string(title)}));
    Tap("IntroduceClose");
    EXPECT_THAT(Buttons(), testing::ElementsAre(button));
  }

  void TapGroup(int level, int index) {
    const auto group = Record(level).ListGroupHuman.at(index);
    Click(PixelOf(Board().PointOfCell(group.indexX, group.indexY).value()));
    ASSERT_TRUE(WaitUntil([this] { return Board().IsSettled(); }));
    Wait(0.5);
  }

  /// Whether the level lies beyond the day's share of the month.
  bool IsDayOver(int level) const {
    const int lastOfDay = (kLastLevel * (day + 1) + kDays - 1) / kDays;
    return level > lastOfDay;
  }

  // The steps of the month, in the order in which it comes to them.

  /// The first tap spends a life; an ad's continue opens a fifth queue place for the spill, and
  /// quitting the revived level costs nothing more.
  Attempt LoseForNoSpaceAndContinueByAd() {
    const int lives = Lives();
    const Attempt attempt = LoseBy(Outcome::NoSpace);
    if (attempt != Attempt::Lost) return attempt;
    WaitFor("LoseWatchAd");
    EXPECT_TRUE(Shows("NO SPACE"));
    EXPECT_EQ(Lives(), lives - 1);
    Tap("LoseWatchAd");
    providers.adNetwork.Finish();
    Wait(1);
    ++rewarded;
    EXPECT_FALSE(Board().IsLose());
    EXPECT_EQ(State().places.size(), 5u);
    EXPECT_GT(State().places[4].count, 0) << "the spilled fruit sit in the fifth place";
    const int level = Level();
    Quit();
    ExpectHomeShowsTheWallet();
    EXPECT_EQ(Lives(), lives - 1);
    StartLevel(level);
    return attempt;
  }

  /// Declining the continue, then trying again, costs no second life before the first tap.
  Attempt LoseForNoSpaceAndRetry() {
    const int lives = Lives();
    const Attempt attempt = LoseBy(Outcome::NoSpace);
    if (attempt != Attempt::Lost) return attempt;
    WaitFor("LoseClose");
    Tap("LoseClose");
    if (CanPress("LoseClose")) Tap("LoseClose");  // Sure, when it costs a streak.
    EXPECT_TRUE(Shows("Level Failed"));
    Tap("LoseRetry");
    EXPECT_EQ(Board().GetOutcome(), Outcome::Playing);
    EXPECT_TRUE(Shows(fmt::format("Level {}", Level())));
    EXPECT_EQ(Lives(), lives - 1);
    return attempt;
  }

  void OpenTheExtraQueue() {
    CloseIntroduction("Extra Queue", "BoosterQueue");
    const int count = Count(Booster::AddQueuePlace);
    Tap("BoosterQueue");
    Wait(0.5);
    EXPECT_EQ(State().places.size(), 5u);
    EXPECT_EQ(Count(Booster::AddQueuePlace), count - 1);
  }

  /// The hand points at the sixth hole, which alone takes the pick. The tried level is left before
  /// its first tap, at no cost, and played again.
  void TryTheRainbowBlender() {
    CloseIntroduction("Rainbow Blender", "BoosterRainbow");
    const int count = Count(Booster::GetHumanAroundHole);
    Tap("BoosterRainbow");
    EXPECT_TRUE(Shows("Tap a blender to pull in its neighbors"));
    const board::Snapshot before = State();
    TapHole(0);
    EXPECT_EQ(State(), before);
    TapHole(5);
    Wait(2);
    EXPECT_EQ(Count(Booster::GetHumanAroundHole), count - 1);
    EXPECT_LT(State().groups.size(), before.groups.size());
    const int lives = Lives();
    Quit();
    EXPECT_EQ(Lives(), lives);
    StartLevel(10);
    EXPECT_TRUE(CanPress("Settings")) << "nothing is dimmed the second time";
  }

  /// The hand points at the groups from the forty-fourth on.
  void TryTheFlyingBlender() {
    CloseIntroduction("Flying Blender", "BoosterFlying");
    const int count = Count(Booster::GetHumanSameColor);
    Tap("BoosterFlying");
    const board::Snapshot before = State();
    TapGroup(15, 0);
    EXPECT_EQ(State(), before) << "the hand holds back the other groups";
    TapGroup(15, 44);
    Wait(4);
    EXPECT_EQ(Count(Booster::GetHumanSameColor), count - 1);
    EXPECT_LT(State().groups.size(), before.groups.size());
    Quit();
    StartLevel(15);
  }

  /// The offer of the home screen, bought through the store's sheet, then the season pass's
  /// first tier.
  void BuyTheStarterPackAndClaimTheFirstTier() {
    Wait(1);
    if (!CanPress("StarterBuy")) {
      CloseWhatComes();
      Tap("StarterPack");
    }
    EXPECT_TRUE(Shows("Starter Bundle"));
    const int coins = Coins();
    const int queues = Count(Booster::AddQueuePlace);
    Tap("StarterBuy");
    ASSERT_FALSE(providers.store.asked.empty());
    EXPECT_EQ(providers.store.asked.back(), services::ProductStarterPack);
    providers.store.Pay(providers.store.asked.back());
    Wait(0.5);
    EXPECT_THAT(Texts(), IsSupersetOf({"Starter Bundle", "5000"}));
    Tap("RewardClaim");
    Wait(2.5);
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_EQ(Count(Booster::AddQueuePlace), queues + 1);
    EXPECT_TRUE(Context().lives.IsFreePlayActive());
    CloseWhatComes();
    ExpectHomeShowsTheWallet();

    Tap("SeasonPass");
    if (CanPress("PassTutorialClose")) Tap("PassTutorialClose");
    const int before = Coins();
    Tap("PassClaimFree1");
    EXPECT_GT(Coins(), before);
    EXPECT_FALSE(CanPress("PassClaimFree1"));
    Tap("PassClose");
  }

  /// From home, or from the start of a level, which is left before its first tap.
  void JoinTheIsland() {
    if (Board().HasLevel()) Quit();
    Tap("TreasureIsland");
    Tap("IslandStart");
    WaitFor("IslandMatchContinue");
    Tap("IslandMatchContinue");
    EXPECT_THAT(Texts(), IsSupersetOf({"0/7", "100/100"}));
  }

  /// A won level of the run shows its step at home; the seventh shares the pot.
  void TakeAnIslandStep(int step, int coinsBefore, int breaksBefore) {
    if (step < 7) {
      WaitFor("IslandPlay");
      EXPECT_TRUE(Shows(fmt::format("{}/7", step)));
      return;
    }
    WaitFor("IslandRewardContinue");
    const int winners = Stored("AmountPlayerLeftTreasureIsland");
    EXPECT_TRUE(Shows(std::to_string(10000 / winners)));
    EXPECT_TRUE(
        Shows(fmt::format("You are sharing the reward with {} other winners", winners - 1)));
    EXPECT_EQ(Coins(), coinsBefore + kWinCoins + 10000 / winners + 10 * (breaks - breaksBefore));
    Tap("IslandRewardContinue");
    if (CanPress("IslandClose")) Tap("IslandClose");
  }

  void JoinTheStreak() {
    if (Board().HasLevel()) Quit();
    Tap("WinStreak");
    Tap("StreakStart");
    Tap("StreakTutorialClose");
    EXPECT_TRUE(Shows("Current : 0"));
    Tap("StreakClose");
  }

  /// From the start of the next level, which is left before its first tap.
  void ClaimTheFirstStreakMilestone() {
    Quit();
    EXPECT_TRUE(Shows("2/5"));
    Tap("WinStreak");
    EXPECT_TRUE(Shows("Current : 2"));
    const int coins = Coins();
    Tap("StreakClaim0");
    EXPECT_EQ(Coins(), coins + 50);
    Tap("StreakClose");
    ExpectHomeShowsTheWallet();
  }

  Attempt LoseForBombAndContinueByCoins() {
    const Attempt attempt = LoseBy(Outcome::Bomb);
    if (attempt != Attempt::Lost) return attempt;
    WaitFor("LoseContinue");
    EXPECT_TRUE(Shows("BOMB EXPLODED"));
    const int coins = Coins();
    Tap("LoseContinue");
    EXPECT_EQ(Coins(), coins - kContinueCoins);
    EXPECT_EQ(Board().GetOutcome(), Outcome::Playing);
    const int level = Level();
    Quit();
    StartLevel(level);
    return attempt;
  }

  /// Whether the holes have colours enough for the four queue places and one more.
  bool CanOverflow(int level) {
    std::set<int> colors;
    for (const auto& hole : Record(level).listHoles) colors.insert(hole.ColorIdHole);
    return colors.size() > 4;
  }

  bool HasBomb(int level) {
    return std::ranges::any_of(Record(level).listHoles,
                               [](const auto& hole) { return hole.CountDownBomb > 0; });
  }

  /// The month's end of the season pays the coins of the tiers that were reached and left
  /// unclaimed: all but the first.
  void EndTheSeason() {
    EXPECT_TRUE(Shows("Season Over"));
    ASSERT_GT(passTiers, 1);
    int owed = Coins();
    for (int row = 1; row < passTiers; ++row) {
      owed += events::PassReward(events::PassTrack::Free, row).reward.coins;
    }
    Tap("SeasonEndClaim");
    for (const char* close : {"PassTutorialClose", "PassClose"}) {
      if (CanPress(close)) Tap(close);
    }
    Wait(4);
    EXPECT_EQ(Coins(), owed);
    isSeasonOver = true;
    CloseWhatComes();
  }

  const std::vector<std::vector<int>> solutions = ReadSolutions();
  int day = 0;
  int breaks = 0;
  int rewarded = 0;
  int passTiers = 0;
  bool isSeasonOver = false;
  bool hasContinuedByAd = false;
  bool hasRetried = false;
  bool hasContinuedByCoins = false;
};

TEST_F(Month, FromAFreshInstallToLevel60) {
  Wait(1);
  EXPECT_TRUE(Shows("Loading..."));
  WaitForLoading();
  // A first launch opens the first level, with the hand on its first hole: no other hole takes a
  // tap.
  ASSERT_TRUE(Board().HasLevel());
  EXPECT_TRUE(Shows("Level 1"));
  EXPECT_EQ(Lives(), player::LivesState::kMaxLifes);
  const board::Snapshot untouched = State();
  TapHole(1);
  EXPECT_EQ(State(), untouched) << "the hand holds back the other holes";
  Win(1);

  for (int level = 2; level <= kLastLevel; ++level) {
    SCOPED_TRACE(fmt::format("level {}, day {}", level, day));
    // A booster's introduction waits in its level, and the player plays it on; an island run
    // lasts half a day, and the player plays it through.
    const bool holdsOn = level == 5 || level == 10 || level == 15 || (level > 21 && level <= 27);
    if (IsDayOver(level) && !holdsOn) {
      NextDay();
      EXPECT_GE(Lives(), player::LivesState::kMaxLifes) << "the lives come back overnight";
      if (CanPress("SeasonEndClaim")) EndTheSeason();
      ExpectHomeShowsTheWallet();
    }
    if (level == 21) JoinTheIsland();
    if (level == 30) JoinTheStreak();
    if (!Board().HasLevel()) {
      if (CanPress("IslandPlay")) {
        Tap("IslandPlay");
      } else {
        StartLevel(level);
      }
    }
    ASSERT_TRUE(Board().HasLevel());
    EXPECT_TRUE(Shows(fmt::format("Level {}", level)));
    // The losses come on the first levels that lend themselves to them, away from the tutorials,
    // and from the island run and the streak that a loss would end.
    const bool isTaken = level == 5 || level == 10 || level == 15 || (level >= 21 && level <= 31);
    Attempt attempt = Attempt::Missed;
    CloseWhatComes();
    switch (level) {
      case 5:
        OpenTheExtraQueue();
        break;
      case 10:
        TryTheRainbowBlender();
        break;
      case 15:
        TryTheFlyingBlender();
        break;
      default:
        if (isTaken) break;
        // The lives are counted through the losses, so none comes during unlimited play.
        if (Context().lives.IsFreePlayActive()) break;
        if (!hasContinuedByAd && CanOverflow(level)) {
          attempt = LoseForNoSpaceAndContinueByAd();
          hasContinuedByAd = attempt == Attempt::Lost;
        } else if (hasContinuedByAd && !hasRetried && CanOverflow(level)) {
          attempt = LoseForNoSpaceAndRetry();
          hasRetried = attempt == Attempt::Lost;
        } else if (!hasContinuedByCoins && level >= 51 && HasBomb(level)) {
          attempt = LoseForBombAndContinueByCoins();
          hasContinuedByCoins = attempt == Attempt::Lost;
        }
    }
    const int coins = Coins();
    const int breaksBefore = breaks;
    if (attempt != Attempt::Won) Win(level, /*watchesAd=*/level == 35);
    if (level == 19) BuyTheStarterPackAndClaimTheFirstTier();
    if (level >= 21 && level <= 27) TakeAnIslandStep(level - 20, coins, breaksBefore);
    if (level == 31) ClaimTheFirstStreakMilestone();
    if (!Board().HasLevel()) CloseWhatComes();
  }
  EXPECT_EQ(Level(), kLastLevel + 1);
  EXPECT_EQ(day, kDays - 1);
  EXPECT_TRUE(isSeasonOver);
  EXPECT_TRUE(hasContinuedByAd && hasRetried && hasContinuedByCoins);
  EXPECT_GE(breaks, 5) << "ads between levels";
  EXPECT_EQ(rewarded, 2);
  Relaunch();
  EXPECT_EQ(Level(), kLastLevel + 1);
  ExpectHomeShowsTheWallet();
}

}  // namespace
