/*
 * Plays small drawn levels through the game's own entry points and checks what the boosters take,
 * spend and refuse. The press on a booster's button comes first and the tap on a hole or cell
 * after it picks the target; results are read from the board snapshot, the wallet and the calls
 * that the host recorded. One drawn character spans two cells, with y counted up from the bottom
 * row, and a group carries four characters.
 */
#include "board_fixture.h"

namespace board {
namespace {

using Boosters = BoardTest;

constexpr Booster kQueue = Booster::AddQueuePlace;
constexpr Booster kRainbow = Booster::GetHumanAroundHole;
constexpr Booster kFlying = Booster::GetHumanSameColor;

TEST_F(Boosters, ExtraQueueOpensOncePerLevelAndHoldsTapsMeanwhile) {
  Start(FiveColors());
  game.OnButtonUseBooster(kQueue);
  // This tap comes while the new place is opening. Colour 0 has no front cup, so a tap that
  // counted would leave four characters in a place.
  Play({0});
  game.OnButtonUseBooster(kQueue);
  EXPECT_EQ(State().places, Fills(5, kEmptyPlace));
  EXPECT_EQ(wallet.CountBooster(kQueue), 1);

  wallet.SetCountBooster(kQueue, 0);
  // With none left the press brings the offer, even though this level's extra place is already
  // open.
  game.OnButtonUseBooster(kQueue);
  EXPECT_THAT(host.Take(), ElementsAre("buy 0"));
}

TEST_F(Boosters, RainbowTakesEveryExposedNeighbourWithoutCountingAMove) {
  LevelDataJson drawn = DrawnLevel({"0014#", "0AA42", "4AA.#"}, {"204", "1"});
  drawn.ListGroupHuman[0].CountIce = 30;
  drawn.ListGroupHuman[3].typeGroupHuman = level::TypeGroupHuman::HumanSecret;
  drawn.listHoles[0].CountDownBomb = 1;
  Start(drawn);
  game.OnButtonUseBooster(kRainbow);
  Play({0});
  // Five groups go, 20 characters in all: 8 of colour 0, 4 of colour 1 and 8 of colour 4. The same
  // 20 bring the ice of the corner group from 30 down to 10.
  EXPECT_THAT(State().columns, ElementsAre(Fills{{2, 0}, {0, 8}, {4, 8}}, Fills{{1, 4}}));
  EXPECT_THAT(State().groups, ElementsAre(Snapshot::Group{0, 4, 0, 10}, Snapshot::Group{6, 4, 4},
                                          Snapshot::Group{8, 2, 2}));
  EXPECT_EQ(HoleState(0).bomb, 1);
  EXPECT_EQ(wallet.CountBooster(kRainbow), 1);
  EXPECT_EQ(lives.LifesCount(), 4);
}

TEST_F(Boosters, RainbowCountsDownAClosedHoleAndALayerByTheirOwnColours) {
  LevelDataJson drawn = DrawnLevel({"0AA1", "0AA2"}, {"0"});
  drawn.listHoles[0].ClosedHole = 12;
  drawn.listHoles[0].UpColorId = 1;
  drawn.listHoles[0].CountUpColor = 6;
  Start(drawn);
  game.OnButtonUseBooster(kRainbow);
  Play({0});
  // The two groups of colour 0 take the closed count from 12 to 4, the one of colour 1 takes the
  // layer from 6 to 2, and colour 2 changes neither.
  EXPECT_EQ(HoleState(0), (Snapshot::Hole{.closed = 4, .layer = 2}));
}

TEST_F(Boosters, APickThatTakesNothingDisarmsAndSpendsNothing) {
  LevelDataJson drawn = DrawnLevel({"AA#BB11", "AA#BB#."}, {"1"});
  drawn.listHoles[0].KeyHole = 1;
  drawn.ListGroupHuman[1].CountIce = 30;
  Start(drawn);
  game.OnButtonUseBooster(kRainbow);
  // Hole 1 is locked until hole 0 has been tapped, and the group at (12, 2) is under ice, so each
  // pick is turned down with its own message.
  Play({1});
  game.OnButtonUseBooster(kFlying);
  TapCell(12, 2);
  EXPECT_THAT(host.Take(), ElementsAre("Can't Select Blender", "Can't Select Vizez"));

  for (const Booster booster : {kRainbow, kFlying}) {
    game.OnButtonUseBooster(booster);
    TapCell(12, 0);
  }
  game.OnButtonUseBooster(kRainbow);
  // No group stands beside hole 0, so the rainbow is not spent, yet the tap still unlocks hole 1.
  Play({0});
  EXPECT_FALSE(HoleState(1).isLocked);
  // A rainbow that was still armed would be spent on the group beside hole 1; the count of 2 below
  // shows that this is a plain move.
  Play({1});
  EXPECT_EQ(GroupsLeft(), 1);
  EXPECT_EQ(wallet.CountBooster(kRainbow), 2);
  EXPECT_EQ(wallet.CountBooster(kFlying), 2);
}

TEST_F(Boosters, FlyingTakesEightConnectedGroupsBreadthFirst) {
  Start(DrawnLevel({"00000000000AA", "#####1#####AA"}, {"1000"}));
  game.OnButtonUseBooster(kFlying);
  TapCell(10, 2);
  Settle();
  // From x = 10 the search spreads evenly to both sides and takes x = 2 to 16. Following one side
  // to its end first would have taken a group at the edge of the row.
  EXPECT_THAT(State().groups, ElementsAre(Snapshot::Group{0, 2}, Snapshot::Group{10, 0, 1},
                                          Snapshot::Group{18, 2}, Snapshot::Group{20, 2}));
  EXPECT_THAT(State().columns, ElementsAre(Fills{{1, 0}, {0, 0}}));
  EXPECT_EQ(lives.LifesCount(), 5);
}

TEST_F(Boosters, NoHoleTakesTheGroupsThatFlyingIsComingFor) {
  Start(DrawnLevel({"00AA0", "##AA#"}, {"0"}));
  game.OnButtonUseBooster(kFlying);
  TapCell(0, 2);
  game.OnButtonUseBooster(kRainbow);
  TapHole(0);
  // Flying has claimed the two groups on the left, so the hole gets just the one at x = 8. The 8
  // claimed characters arrive later and make it 12.
  EXPECT_EQ(State().columns[0][0].count, 4);
  Settle();
  EXPECT_EQ(State().columns[0][0].count, 12);
  // No rainbow was spent, so the tap during the flight was a plain move.
  EXPECT_EQ(wallet.CountBooster(kRainbow), 2);
}

TEST_F(Boosters, OnLevelOneOnlyTheFirstHoleTakesTheFirstTap) {
  Start(FiveColors(), 1);
  Play({1});
  EXPECT_FALSE(game.IsStartGame());
  // Once hole 0 has been tapped, hole 1 answers too: two of the nine groups go.
  Play({0, 1});
  EXPECT_EQ(GroupsLeft(), 7);
}

TEST_F(Boosters, AnIntroductionComesOnceAndLeadsToTheHand) {
  Start(FiveColors(), 10);
  EXPECT_EQ(preferences.GetInt("IntroduceBooster1"), 1);
  game.ActiveFocusOverlayUIBooster();
  // Hole 0 is refused both before and after the press, because the hand points at hole 5.
  Play({0});
  game.OnButtonUseBooster(kRainbow);
  Play({0});
  TapCell(0, 0);
  EXPECT_FALSE(game.IsStartGame());
  Play({5});
  EXPECT_EQ(wallet.CountBooster(kRainbow), 1);

  game.ReloadLevel();
  EXPECT_EQ(host.Count("introduce 1"), 0);
  Load(5);
  EXPECT_EQ(host.Count("introduce 0"), 1);
}

TEST_F(Boosters, TheFlyingHandAllowsOnlyItsThreeGroups) {
  // The many groups of colour 0 are there to give the three of colour 1 the numbers that the hand
  // points at.
  Start(DrawnLevel({"AA0000000000", "AA0000000000", "000000000000", "000000000001", "11##########"},
                   {"1"}),
        15);
  game.ActiveFocusOverlayUIBooster();
  game.OnButtonUseBooster(kFlying);
  TapCell(0, 2);
  EXPECT_EQ(wallet.CountBooster(kFlying), 2);
  TapCell(0, 0);
  EXPECT_EQ(wallet.CountBooster(kFlying), 1);
}

TEST_F(Boosters, WithNoneLeftTheHandStillComesAndTheOfferOpensBesideIt) {
  Start(FiveColors(), 10);
  wallet.SetCountBooster(kRainbow, 0);
  game.ActiveFocusOverlayUIBooster();
  game.OnButtonUseBooster(kRainbow);
  EXPECT_THAT(host.Take(), ElementsAre("buy 1"));
  // This key ends in 2 where IntroduceBooster1 ends in 1, though both belong to the rainbow.
  EXPECT_EQ(preferences.GetInt("ActiveTutHandBooster2"), 1);
  const int groups = GroupsLeft();
  Play({0});
  EXPECT_EQ(GroupsLeft(), groups);

  // Bought from the offer, it is used where the hand points.
  wallet.SetCountBooster(kRainbow, 3);
  game.OnButtonUseBooster(kRainbow);
  game.OnBuyBoosterClosed(kRainbow);
  Play({0});
  EXPECT_EQ(GroupsLeft(), groups);
  Play({5});
  EXPECT_EQ(wallet.CountBooster(kRainbow), 2);
  EXPECT_EQ(GroupsLeft(), groups - 2);
}

TEST_F(Boosters, AnOfferClosedWithoutTheBoosterTakesItsHandAway) {
  // Groups 43 to 45 are the three of colour 1.
  const LevelDataJson flyingLevel = DrawnLevel(
      {"AA0000000000", "AA0000000000", "000000000000", "000000000001", "11##########"}, {"1"});
  const std::pair<Booster, LevelDataJson> cases[] = {{kRainbow, FiveColors()},
                                                     {kFlying, flyingLevel}};
  for (const auto& [booster, drawn] : cases) {
    Start(drawn, player::InfoOf(booster).unlockLevel);
    wallet.SetCountBooster(booster, 0);
    game.ActiveFocusOverlayUIBooster();
    game.OnButtonUseBooster(booster);
    const int groups = GroupsLeft();
    Play({0});
    EXPECT_EQ(GroupsLeft(), groups) << player::IndexOf(booster);
    // The count is still 0 here, so the hand goes; after a purchase, as in the test above, it
    // stays.
    game.OnBuyBoosterClosed(booster);
    Play({0});
    EXPECT_LT(GroupsLeft(), groups) << player::IndexOf(booster);
  }
}

TEST_F(Boosters, NoHandBlocksTheBoardWithoutItsTarget) {
  // With nine groups on the board there are no groups 43 to 45 for the flying hand to point at,
  // and the player must not be left stuck.
  Start(FiveColors(), 15);
  game.ActiveFocusOverlayUIBooster();
  game.OnButtonUseBooster(kFlying);
  TapCell(0, 0);
  Play({0});
  EXPECT_EQ(GroupsLeft(), 8);
}

}  // namespace
}  // namespace board
