/*
 * Plays island runs through the real buttons and checks the board against what is stored. The
 * fixture's helpers follow the order of a run: Join goes from the home screen to the board,
 * PlayStep goes from the board through a level and back, and ExpectRunClosed checks what a
 * finished run leaves behind. FieldShown reads the drawn avatars from the scene tree, so the tests
 * see what the player sees. The last test needs no journey and compares rectangles on the board
 * for several screen sizes.
 */
#include <set>
#include <utility>

#include <fmt/core.h>

#include "app/level_fixture.h"
#include "events/treasure_island/crowd.h"

namespace {

using testing::Contains;
using testing::ContainsRegex;

/// The field of players as it is drawn.
struct Field {
  int shown = 0;
  /// The slot that shows the player's own avatar.
  std::optional<int> own;
};

// Searches depth first and gives up on a branch as soon as a node in it is hidden, so a crowd on a
// closed screen is not found. Returns null when there is none. The stage keeps ownership of the
// result.
const events::Crowd* ShownCrowd(const engine::Node& node) {
  if (!node.IsShown()) return nullptr;
  if (const auto* crowd = node.Find<events::Crowd>()) return crowd;
  for (const auto& child : node.Children()) {
    if (const events::Crowd* crowd = ShownCrowd(*child)) return crowd;
  }
  return nullptr;
}

// Matches the whole text and returns the first node found, a parent before its children. Unlike
// the search for the crowd it looks into hidden nodes too.
const engine::Node* FindText(const engine::Node& node, std::string_view text) {
  if (const auto* shown = node.Find<engine::Text>(); shown && shown->GetText() == text)
    return &node;
  for (const auto& child : node.Children()) {
    if (const engine::Node* found = FindText(*child, text)) return found;
  }
  return nullptr;
}

class IslandJourney : public app::LevelFixture {
 protected:
  // Looks the crowd up anew on each call, because a relaunch or another screen may bring a
  // different one. Throwing ends the test at once instead of letting it go on with a null pointer.
  const events::Crowd& CrowdShown() {
    const events::Crowd* crowd = ShownCrowd(GetStage().Root());
    if (!crowd) throw std::runtime_error("no crowd is shown");
    return *crowd;
  }

  /// The crowd that is on screen. Its first slots are shown, each in its place in the huddle.
  Field FieldShown() {
    const events::Crowd& crowd = CrowdShown();
    Field field;
    for (int slot = 0; slot < events::Crowd::kSlots; ++slot) {
      const engine::Node& avatar = crowd.Slot(slot);
      EXPECT_EQ(avatar.Parent(), &crowd.GetNode()) << "slot " << slot;
      if (!avatar.IsShown()) continue;
      // The shown slots must be the front ones without a gap. If slots 0 and 2 were shown, slot 2
      // would meet a count of 1 and fail here.
      EXPECT_EQ(slot, field.shown) << "a slot in front of this one is empty";
      ++field.shown;
      if (crowd.FaceOf(slot).isOwn) {
        // An empty `own` means that the player is not in the field, which differs from slot 0.
        // That is why the tests check absence with EXPECT_FALSE and a place with EXPECT_EQ.
        EXPECT_FALSE(field.own) << "the player twice";
        field.own = slot;
      }
    }
    return field;
  }

  // Gives the counter as it is written on screen, such as "83/100", or nothing when no shown text
  // ends that way.
  std::string PlayersLeft() {
    for (const std::string& text : Texts()) {
      if (text.ends_with("/100")) return text;
    }
    return "";
  }

  /// A closed run keeps no step and no counters, which a purchase report would send.
  void ExpectRunClosed() {
    EXPECT_EQ(Stored("CurrentStepTreasureIsland"), 0);
    EXPECT_EQ(Stored("AmountPlayerLeftTreasureIsland"), 100);
    EXPECT_EQ(Stored("TreasureIsland_IsJoiningEvent"), 0);
    EXPECT_EQ(Context().events.treasureIsland.CurrentStep(), 0);
  }

  /// The matchmaking gathers the player and the others, then opens the board.
  void Join() {
    // Has to be called at home while a new run may start, as a cooldown would open another panel
    // in place of the start button.
    Tap("TreasureIsland");
    Tap("IslandStart");
    WaitFor("IslandMatchContinue");
    EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots);
    EXPECT_EQ(FieldShown().own, 0);
    // The others come with faces drawn at random.
    std::set<std::pair<int, int>> faces;
    for (int slot = 1; slot < events::Crowd::kSlots; ++slot) {
      const events::Crowd::Face face = CrowdShown().FaceOf(slot);
      faces.insert({face.avatarId, face.frameId});
    }
    // A set keeps equal faces once, so its size is the number of different ones. Asking for five
    // leaves room for chance repeats among the random draws.
    EXPECT_GE(faces.size(), 5U);
    Tap("IslandMatchContinue");
  }

  /// Plays the next step from the board, and comes home as the win or the loss leads.
  void PlayStep(bool wins) {
    // The board has to be open. The method returns right after the last tap, so callers wait
    // themselves for the board to show the step.
    Tap("IslandPlay");
    CloseAnnouncements();
    if (wins) {
      Win();
      Tap("WinNext");
    } else {
      Lose();
      Tap("LoseClose");
      Tap("LoseClose");  // Sure.
    }
  }
};

TEST_F(IslandJourney, ARunIsFedByWinsAndEndsWithTheFirstLoss) {
  StartInLevel(9,
               {{"IntroduceBooster1", 1}, {"FirstShowPiggyBank", 1}, {"FirstShowStarterPack", 1}});
  Win();
  Tap("WinNext");
  // Going on after this win leads into the next level, not home, so the way to the island button
  // is through the settings.
  Tap("Settings");
  Tap("SettingsHome");
  ASSERT_TRUE(CanPress("TreasureIsland"));

  Join();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/7", "100/100"}));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots);
  EXPECT_FALSE(FieldShown().own) << "the others stand for the field until its last steps";

  PlayStep(/*wins=*/true);
  Wait(2);
  EXPECT_TRUE(Shows("1/7"));
  // Each won step takes one avatar off the drawn field, while the counter falls into the eighties
  // and then the seventies.
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^8[0-9]/100$")));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 1);
  EXPECT_FALSE(FieldShown().own);

  // Quitting while the step is shown loses nothing of it.
  PlayStep(/*wins=*/true);
  // Half a second in, the step is still being shown. The restart cuts it off there, and the board
  // must open with the step already counted.
  Wait(0.5);
  Relaunch();
  Tap("TreasureIsland");
  EXPECT_TRUE(Shows("2/7"));
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^7[0-9]/100$")));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 2);

  // A lost step moves the field on all the same, and the one who falls is the first not drawn.
  const int fallen = events::Crowd::kSlots - 3;
  // Taken before the step is played, to compare with the face in the same slot afterwards.
  const events::Crowd::Face face = CrowdShown().FaceOf(fallen);
  const std::string playersLeft = PlayersLeft();
  PlayStep(/*wins=*/false);
  Wait(0.5);
  EXPECT_EQ(FieldShown().shown, fallen);
  EXPECT_EQ(CrowdShown().FaceOf(fallen), face) << "it falls with the face that it showed";
  WaitFor("IslandFailContinue");
  EXPECT_TRUE(Shows("2/7"));
  EXPECT_EQ(PlayersLeft(), playersLeft);
  EXPECT_EQ(Stored("ResultLastEvent", 1), 0);
  Tap("IslandFailContinue");
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^29:5[0-9]$")));
  Tap("TreasureIsland");
  Tap("IslandAfterLostClose");

  // The whole cooldown of half an hour passes, and the short wait lets the home screen notice it.
  Skip(30 * 60);
  Wait(1.5);
  Join();
  EXPECT_FALSE(CanPress("IslandPlay")) << "the board opens as the last run left it";
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/7", "100/100"}));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots);
  Tap("IslandClose");
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandPlay")) << "the home button opens it to play";
}

TEST_F(IslandJourney, ALostRunCoolsDownFromItsCloseHoweverLongItsEndStaysOpen) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  // A move has been made in this level, so leaving it asks for confirmation and counts as a loss.
  TapHoles({0});
  Tap("Settings");
  Tap("SettingsHome");
  Tap("QuitConfirm");
  WaitFor("IslandFailContinue");
  EXPECT_EQ(Stored("ResultLastEvent", 1), 0) << "the loss is stored at once";

  // 1900 seconds are more than the 1800 of the cooldown. Had it counted from the loss, it would be
  // over by now, but the timer below still starts near 30:00.
  Skip(1900);
  Wait(1.5);
  ASSERT_TRUE(CanPress("IslandFailContinue")) << "the run's end is still on screen";
  Tap("IslandFailContinue");
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^(30:00|29:5[0-9])$")));
  Tap("TreasureIsland");
  EXPECT_FALSE(CanPress("IslandStart")) << "a new run waits for the cooldown";
  EXPECT_TRUE(CanPress("IslandAfterLostClose"));
  Tap("IslandAfterLostClose");

  // 29 minutes leave the cooldown just short of its end, and the 60 seconds skipped further down
  // carry it over.
  Skip(29 * 60);
  Wait(1.5);
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterLostClose")) << "half an hour from the close, not before";
  Tap("IslandAfterLostClose");
  Skip(60);
  Wait(1.5);
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandStart"));
}

TEST_F(IslandJourney, AGameClosedOnTheEndOfALostRunHasItClosedWhollyByItsNextStart) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  // The started run stands at step 5, so the step just lost is the sixth. The board counts it in
  // storage until the run is closed.
  ASSERT_EQ(Stored("CurrentStepTreasureIsland"), 6) << "the board shows the step lost";

  // An hour away is longer than the cooldown, yet it has to show nearly its full length, because
  // the run is closed by this start and not at the moment the game was left.
  Relaunch(/*secondsAway=*/3600);
  ExpectRunClosed();
  // The cooldown counts from the start.
  EXPECT_THAT(Texts(), Contains(ContainsRegex("^(30:00|29:5[0-9])$")));
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterLostClose"));
}

TEST_F(IslandJourney, AGameClosedOnTheEndOfAWonRunHasItClosedWhollyByItsNextStart) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  // Written over the started run, so that the next win is the seventh and last step, with few
  // players left to share the pot.
  Preferences().SetInt("CurrentStepTreasureIsland", 6);
  Preferences().SetInt("AmountPlayerLeftTreasureIsland", 20);
  const int coins = Stored("Coin");
  Win();
  Tap("WinNext");
  WaitFor("IslandRewardContinue");
  const int left = Stored("AmountPlayerLeftTreasureIsland");
  ASSERT_EQ(Stored("CurrentStepTreasureIsland"), 7) << "the board shows the last step";

  Relaunch(/*secondsAway=*/60);
  // The second part is the pot divided in whole coins: with 12 players left it is 10000 / 12 =
  // 833, and 40 more come from the level itself.
  ExpectRunClosed();
  // The share was paid once, at the win, and the won run lasts until midnight.
  EXPECT_EQ(Stored("Coin"), coins + 40 + 10000 / left);
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterWinClose"));
}

TEST_F(IslandJourney, TheOffersOfTheWayHomeWaitForTheIslandsScreens) {
  // The starter and piggy bank offers are not marked as seen here, unlike in most of these tests,
  // so both are still due on the way home.
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false, {{"FirstShowSupplyPack", 1}});
  Win();
  Tap("WinNext");
  Wait(2);
  EXPECT_TRUE(CanPress("IslandPlay")) << "the step has been played in sight";
  EXPECT_FALSE(Shows("Starter Bundle"));
  Tap("IslandClose");
  Wait(0.5);
  EXPECT_TRUE(CanPress("StarterClose")) << "the offer comes once the board has closed";
  Tap("StarterClose");

  Tap("TreasureIsland");
  Tap("IslandPlay");
  CloseAnnouncements();
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  EXPECT_FALSE(Shows("Piggy Bank"));
  // Closing the run's end is what lets the waiting offer open. Each arrival brings one: the
  // starter offer came with the first, the piggy bank comes with this one.
  Tap("IslandFailContinue");
  Wait(0.5);
  EXPECT_TRUE(CanPress("PiggyClose")) << "the next offer comes once the run's end is read";
}

TEST_F(IslandJourney, TheSeventhWinSharesThePotAndOpensTheWinStreak) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  Preferences().SetInt("CurrentStepTreasureIsland", 6);
  Preferences().SetInt("AmountPlayerLeftTreasureIsland", 20);
  ASSERT_FALSE(Context().events.winStreak.IsActiveWinStreakEvent());
  const int coins = Stored("Coin");
  Win();
  Tap("WinNext");

  WaitFor("IslandRewardContinue");
  const int left = Stored("AmountPlayerLeftTreasureIsland");
  // Eight to fourteen winners give shares from 1250 down to 714 coins.
  ASSERT_TRUE(left >= 8 && left <= 14) << left;
  EXPECT_EQ(Stored("Coin"), coins + 40 + 10000 / left);
  // The player is one of those left, so the text counts one fewer: with 12 left it names 11
  // others.
  EXPECT_TRUE(Shows(fmt::format("You are sharing the reward with {} other winners", left - 1)));
  EXPECT_TRUE(Shows(std::to_string(10000 / left)));
  EXPECT_FALSE(CanPress("IslandClose")) << "the panel is the way out";
  Tap("IslandRewardContinue");

  EXPECT_TRUE(CanPress("WinStreak"));
  Tap("TreasureIsland");
  EXPECT_TRUE(CanPress("IslandAfterWinClose"));
  // Checked again after the panel and the reopened island, neither of which may pay a second time.
  EXPECT_EQ(Stored("Coin"), coins + 40 + 10000 / left);
}

TEST_F(IslandJourney, TheSeasonsEndOpensOverTheRunsEndWhichStaysToBeRead) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1},
                   {"FirstShowPiggyBank", 1},
                   {"CurrentStateBlockPass", 3},
                   {"FirstOpenBlockPass", 1}});
  Lose();
  Tap("LoseClose");
  Tap("LoseClose");  // Sure.
  WaitFor("IslandFailContinue");
  // The season ends while the run's end is on screen.
  Preferences().SetString("BlockPassLastReset", "2027-02-27 10:00:00");
  WaitFor("SeasonEndClaim");
  EXPECT_FALSE(CanPress("IslandFailContinue")) << "the season's end is in front";
  Tap("SeasonEndClaim");
  Tap("PassClose");
  // The run's end was covered, not closed, so it has to come back by itself once the pass is gone.
  WaitFor("IslandFailContinue");
  Tap("IslandFailContinue");
  EXPECT_FALSE(Shows("Overboard!"));
  EXPECT_EQ(Stored("CurrentStepTreasureIsland"), 0);
}

TEST_F(IslandJourney, ThePlayersOwnAvatarJoinsTheFieldForItsLastSteps) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false,
                  {{"FirstShowStarterPack", 1}, {"FirstShowPiggyBank", 1}});
  Win();
  Tap("WinNext");
  Wait(2);
  EXPECT_TRUE(Shows("6/7"));
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 6);
  EXPECT_EQ(FieldShown().own, 4) << "as the step has drawn it";
  Tap("IslandClose");
  Tap("TreasureIsland");
  EXPECT_EQ(FieldShown().own, 4) << "opening the board draws nothing anew";

  Relaunch();
  Tap("TreasureIsland");
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 6);
  EXPECT_EQ(FieldShown().own, 3) << "as a board opened at the step draws it";

  // With kSlots - 6 avatars drawn, this is the last one in the field and so the next to fall.
  const events::Crowd::Face fallen = CrowdShown().FaceOf(events::Crowd::kSlots - 7);
  PlayStep(/*wins=*/true);
  Wait(0.5);
  EXPECT_EQ(FieldShown().shown, events::Crowd::kSlots - 7);
  EXPECT_FALSE(FieldShown().own) << "the player's slot of the sixth step is past the field";
  EXPECT_EQ(CrowdShown().FaceOf(events::Crowd::kSlots - 7), fallen);
}

TEST_F(IslandJourney, PlayingOnFromTheBoardLeavesTheOffersOfTheWayHomeForTheNextArrival) {
  StartWithEvents(/*isInRun=*/true, /*isOnStreak=*/false, {{"FirstShowSupplyPack", 1}});
  Preferences().SetInt("CurrentStepTreasureIsland", 3);
  Win();
  Tap("WinNext");
  Wait(2);
  Tap("IslandPlay");
  CloseAnnouncements();
  ASSERT_TRUE(Board().HasLevel());
  // Gives an offer left over from the interrupted way home the time to open over the level, which
  // it must not do.
  Wait(1);

  Win();
  Tap("WinNext");
  Wait(2);
  EXPECT_TRUE(CanPress("IslandPlay"));
  EXPECT_FALSE(Shows("Starter Bundle")) << "nothing opened while the level was played";
  Tap("IslandClose");
  Wait(0.5);
  EXPECT_TRUE(CanPress("StarterClose")) << "this arrival looks again, once the board has closed";
}

// A field of eleven on a stone leaves the numbers of the next two stones in sight.
TEST(IslandBoard, TheFieldLeavesTheNumbersOfTheStonesAheadInSight) {
  // A usual tall phone, a much longer one and a nearly square tablet, since the layout changes
  // with the shape of the screen.
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, {540, 1200}, {768, 1024}}) {
    for (int step = 0; step < 7; ++step) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", step " << step);
      // A fresh game for each size and step, so no board carries over its field from the one
      // before.
      support::PlayedGame game(size);
      game.StartAtHome(31, {{"FirstShowStarterPack", 1},
                            {"FirstShowPiggyBank", 1},
                            {"EventLastReset", "2027-03-10T00:00:00Z"},
                            {"TreasureIsland_IsJoiningEvent", 1},
                            {"CurrentStepTreasureIsland", step}});
      game.Tap("TreasureIsland");
      const events::Crowd* crowd = ShownCrowd(game.GetStage().Root());
      ASSERT_TRUE(crowd);
      // The numbers of the stones are not below the crowd's own node, so the search starts two
      // levels above it.
      const engine::Node& board = *crowd->GetNode().Parent()->Parent();
      // There are seven stones: step 5 checks 6 and 7, while step 6 has just 7 left ahead.
      for (int ahead = step + 1; ahead <= std::min(step + 2, 7); ++ahead) {
        const engine::Node* number = FindText(board, std::to_string(ahead));
        ASSERT_TRUE(number) << ahead;
        for (int slot = 0; slot < events::Crowd::kSlots; ++slot) {
          if (!crowd->Slot(slot).IsShown()) continue;
          // Compares the avatar with the whole node around the number, not just with the digits.
          // Rectangles that merely touch have an empty intersection and pass.
          EXPECT_TRUE(
              engine::Intersection(crowd->Slot(slot).CanvasRect(), number->Parent()->CanvasRect())
                  .IsEmpty())
              << "slot " << slot << " covers stone " << ahead;
        }
      }
    }
  }
}

}  // namespace
