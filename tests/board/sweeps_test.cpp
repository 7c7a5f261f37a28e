/*
 * Plays small drawn boards, each built around one rule: locks, closing holes, layers, ice, hidden
 * groups, tunnels, bombs and sounds. Holes are numbered in reading order of the drawing, and their
 * letter gives the colour, A for 0 and B for 1. Play lets the board come to rest after its taps,
 * while TapHole does not, so tests use the latter to see what holds at the tap itself. A group is
 * four characters and a cup seats 16.
 */
#include "board_fixture.h"

namespace board {
namespace {

using Sweeps = BoardTest;

// Direction of a tunnel that opens to its left: one at (6, 2) lets its groups out at (4, 2).
constexpr int kLeft = 2;

TEST_F(Sweeps, AFruitlessTapChangesNothingAndTheLastOneSaysSo) {
  LevelDataJson drawn = DrawnLevel({"AA#BB2", "AA#BB#"}, {"2"});
  drawn.listHoles[0].CountDownBomb = 1;
  Start(drawn);
  const Snapshot before = State();
  // Hole 0 is walled in. Its taps stay silent until hole 1 has been tried in vain too, and from
  // then on each one is answered. None of them moves the bomb's countdown.
  Play({0, 0});
  EXPECT_THAT(host.Take(), IsEmpty());
  Play({1, 0});
  EXPECT_THAT(host.Take(), ElementsAre("OUT OF WAY", "OUT OF WAY"));
  EXPECT_EQ(State(), before);
}

TEST_F(Sweeps, AKeyOpensItsLockAtTheFirstArrival) {
  LevelDataJson drawn = DrawnLevel({"AA0BB1", "AA#BB#"}, {"0", "1"});
  drawn.listHoles[0].KeyHole = 1;
  Start(drawn);
  // A tap on the locked hole takes no group but still costs a life, unlike one on an iced hole.
  Play({1});
  EXPECT_EQ(GroupsLeft(), 2);
  EXPECT_EQ(lives.LifesCount(), 4);

  TapHole(0);
  EXPECT_TRUE(HoleState(1).isLocked);
  Wait(1);
  EXPECT_FALSE(HoleState(1).isLocked);
  Play({1});
  EXPECT_EQ(GroupsLeft(), 0);
}

TEST_F(Sweeps, AClosedHoleRoundsUpToWholeGroupsAndLeavesAWayThrough) {
  LevelDataJson drawn = DrawnLevel({"BB.AA1", "BB#AA#", "##0000"}, {"0", "1"});
  drawn.listHoles[1].ClosedHole = 5;
  Start(drawn);
  // Hole 0 is B, which A cuts off from the group of colour 1, so its first tap takes nothing. A
  // rounds 5 up to two groups, takes 8 and vanishes. The later tap of B then leads through the
  // place where A stood.
  Play({0, 1});
  EXPECT_THAT(State().columns, ElementsAre(Fills{{0, 8}}, Fills{{1, 0}}));
  EXPECT_FALSE(State().holes[1]);
  // It goes with its hop alone: the clip of a vanishing blender is one that nothing plays.
  EXPECT_THAT(audio.voices,
              testing::Not(testing::Contains(testing::Field(
                  &support::RecordingAudio::Voice::clip, ui::AudioClipPreset::sfx_HoleDisappear))));
  Play({0});
  EXPECT_EQ(State().columns[1][0].count, 4);
}

TEST_F(Sweeps, AClosedHoleTakesNothingOnceItsCountIsZero) {
  LevelDataJson drawn = DrawnLevel({"AA000", "AA#1#"}, {"0"});
  drawn.listHoles[0].ClosedHole = 4;
  Start(drawn);
  TapHole(0);
  while (HoleState(0).closed > 0) Frames(1);
  TapHole(0);
  game.OnButtonUseBooster(Booster::GetHumanAroundHole);
  TapHole(0);
  Settle();
  EXPECT_EQ(GroupsLeft(), 3);
  EXPECT_THAT(host.Take(), ElementsAre("Can't Select Blender"));
}

TEST_F(Sweeps, ALayerTakesItsOwnColourUntilItComesOff) {
  LevelDataJson drawn = DrawnLevel({"AA111", "AA0##"}, {"0", "1"});
  drawn.listHoles[0].UpColorId = 1;
  drawn.listHoles[0].CountUpColor = 6;
  Start(drawn);
  // The 6 is rounded up to two groups, so 8 characters of colour 1 go to their own column before
  // the hole's colour gets its turn.
  Play({0});
  EXPECT_THAT(State().columns, ElementsAre(Fills{{0, 0}}, Fills{{1, 8}}));
  EXPECT_EQ(HoleState(0).layer, 0);
  Play({0});
  EXPECT_EQ(State().columns[0][0].count, 4);

  // A layer that takes nothing, or of any negative colour, is none.
  for (const auto& [color, count] : {std::pair{1, 0}, {-2, 6}}) {
    drawn.listHoles[0].UpColorId = color;
    drawn.listHoles[0].CountUpColor = count;
    Start(drawn);
    EXPECT_EQ(HoleState(0).layer, 0) << color;
    Play({0});
    EXPECT_THAT(State().columns, ElementsAre(Fills{{0, 4}}, Fills{{1, 0}})) << color;
  }
}

TEST_F(Sweeps, IceMeltsByEveryCharacterThatMovesAnywhere) {
  LevelDataJson drawn = DrawnLevel({"AA00BB1", "AA##BB1"}, {"0", "1"});
  drawn.listHoles[1].CountIce = 8;
  drawn.ListGroupHuman[3].CountIce = 9;
  Start(drawn);
  Play({1});
  EXPECT_EQ(lives.LifesCount(), 5);
  EXPECT_EQ(audio.CountOf("sfx_ClickHole"), 0);

  // Two groups are 8 characters, which takes the hole from 8 to 0 and the group from 9 to 1. The
  // next tap moves four more and frees that group for the last one.
  Play({0});
  EXPECT_EQ(HoleState(1).ice, 0);
  EXPECT_EQ(State().groups[0].ice, 1);
  Play({1, 1});
  EXPECT_EQ(GroupsLeft(), 0);
}

TEST_F(Sweeps, AHiddenGroupShowsAtTheTapThatTakesItsNeighbour) {
  LevelDataJson drawn = DrawnLevel({"AA000", "AA###"}, {"0"});
  drawn.ListGroupHuman[1].typeGroupHuman = level::TypeGroupHuman::HumanSecret;
  drawn.ListGroupHuman[2].typeGroupHuman = level::TypeGroupHuman::HumanSecret;
  Start(drawn);
  // The group revealed by this tap is not taken by it, though it has the hole's colour.
  TapHole(0);
  ASSERT_EQ(GroupsLeft(), 2);
  EXPECT_FALSE(State().groups[0].isHidden);
  EXPECT_TRUE(State().groups[1].isHidden);
}

TEST_F(Sweeps, ATunnelRefillsItsExitInTheSameTap) {
  LevelDataJson drawn = DrawnLevel({"AA..", "AA##"}, {"0"});
  drawn.listTunnels.push_back({6, 2, kLeft, {0, 0, 1}});
  Start(drawn);
  for (const int count : {2, 1}) {
    EXPECT_THAT(State().tunnels, ElementsAre(count));
    TapHole(0);
  }
  EXPECT_THAT(State().tunnels, ElementsAre(0));
  EXPECT_THAT(State().groups, ElementsAre(Snapshot::Group{4, 2, 1}));
}

TEST_F(Sweeps, NoPathCrossesTheExitOfATunnelThatStillHoldsGroups) {
  LevelDataJson drawn = DrawnLevel({"AA.0", "AA.#"}, {"0"});
  drawn.listTunnels.push_back({4, 0, 0, {0, 0}});
  Start(drawn);
  // The way to the group at (6, 2) leads over the exit at (4, 2). The first tap takes the group on
  // the exit alone, as another waits inside. Once that one is out the tunnel is empty, and the
  // second tap takes both, 4 + 8 = 12.
  Play({0});
  EXPECT_EQ(State().columns[0][0].count, 4);
  Play({0});
  EXPECT_EQ(State().columns[0][0].count, 12);
}

TEST_F(Sweeps, AGroupMadeAndReleasedInOneStepCanBeTaken) {
  LevelDataJson drawn = DrawnLevel({"CC2BB.AA.", "CC#BB1AA0"}, {"0", "1", "2"});
  drawn.listHoles[2].ClosedHole = 4;
  drawn.listTunnels.push_back({16, 2, kLeft, {1}});
  Start(drawn);
  // The tunnel's exit lies under hole 2, so its group comes out when that hole has taken 4 and
  // vanished. The last tap brings hole 1 from 4 to 8.
  Play({1, 2, 0, 1});
  EXPECT_EQ(State().columns[1][0].count, 8);
}

// A free cell in front of the mouth is not enough: a crate off the lattice covers the rest of the
// block, and a group let out there would stand on the crate's cell.
TEST_F(Sweeps, ATunnelDoesNotReleaseOntoAPartlyCoveredBlock) {
  LevelDataJson drawn = DrawnLevel({"AA...", "AA..."}, {"0"});
  // The crate covers (6, 1), one of the four cells of the exit block at (6, 0).
  drawn.listObstacles.push_back({5, 1});
  drawn.listTunnels.push_back({8, 0, kLeft, {0}});
  Start(drawn);
  EXPECT_EQ(GroupsLeft(), 0);
  EXPECT_THAT(State().tunnels, ElementsAre(1));
  Play({0, 0});
  EXPECT_EQ(GroupsLeft(), 0);
  EXPECT_THAT(State().tunnels, ElementsAre(1));
}

TEST_F(Sweeps, ABombExplodesOnlyWhileItsColourWaits) {
  struct Case {
    const char* name;
    std::vector<int> tunnel;
    int tap;
    Outcome outcome;
  };
  const Case cases[] = {
      {"its colour is on the grid", {}, 1, Outcome::Bomb},
      {"its own hole took the last", {}, 0, Outcome::Playing},
      {"another hole took the last in this move", {}, 2, Outcome::Bomb},
      {"its colour is in a tunnel's mouth", {1, 0}, 0, Outcome::Bomb},
      {"its colour is behind the mouth", {1, 1, 0}, 0, Outcome::Playing},
  };
  for (const Case& c : cases) {
    // Hole 2 is the lower A, which also reaches the single group of colour 0. The tunnel's exit at
    // (12, 4) is walled in, so what it holds stays there: the first group stands on the exit, the
    // second is in the mouth. The countdown of 1 runs out in each case, and just the outcome
    // differs.
    LevelDataJson drawn = DrawnLevel({"AA#BB1#", "AA0BB#.", "#AA###.", "#AA####"}, {"0", "1"});
    drawn.listHoles[0].CountDownBomb = 1;
    drawn.listTunnels.push_back({12, 2, 0, c.tunnel});
    Start(drawn);
    Play({c.tap});
    EXPECT_EQ(State().outcome, c.outcome) << c.name;
    EXPECT_EQ(HoleState(0).bomb, -1) << c.name;
  }
}

TEST_F(Sweeps, HalfOfAGroupIsHeardAndTheBlenderFallsSilent) {
  Start(DrawnLevel({"AA..0", "AA..#"}, {"0"}));
  Play({0});
  // Gives the blender's loop time to end after the board has come to rest.
  Wait(1);
  EXPECT_EQ(audio.CountOf("sfx_HumanJump"), 2);
  EXPECT_EQ(audio.CountOf("sfx_PourWater"), 1);
  const auto loop = std::ranges::find(audio.voices, "sfx_Blender", &decltype(audio)::Voice::clip);
  ASSERT_NE(loop, audio.voices.end());
  EXPECT_FALSE(loop->isLooping);
}

}  // namespace
}  // namespace board
