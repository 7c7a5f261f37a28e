/*
 * Checks moves on a board: which cells a hole reaches, what a move changes, and that undoing it
 * restores the board exactly. Play holds a board and its progress; a tap plans a move, simulates
 * it, and either undoes it or adds it to the progress. Drawn levels try single rules, while seeded
 * random boards mix them and compare whole states. A digit in a drawing is a block of 2 x 2 cells
 * with four people, and the lowest row stands at y = 0.
 */
#include "solver/moves.h"

#include <climits>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"
#include "support/log_capture.h"

namespace solver {
namespace {

using level::LevelDataJson;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLeft = static_cast<int>(level::Direction::Left);
// A count of people cannot be negative, so a refusal is never mistaken for one.
constexpr int kRefused = -1;

/// A board in play, from the first release of its tunnels on.
struct Play {
  explicit Play(const LevelDataJson& data, const LevelExtras& extras = {},
                Rules playRules = Rules::OnlyCells)
      : map(ConvertData(data, extras).value()), rules(playRules) {
    // Tunnels put out their first groups before any tap. This release is not undone later, so its
    // record is dropped.
    StepData firstRelease;
    TunnelSimulate(map, firstRelease);
  }

  /// The people that the tap takes, or `kRefused`.
  int Tap(int hole) {
    StepData step = PlanMove(map, hole);
    if (!Simulate(map, step, progress, rules)) {
      // A refused move may already have changed part of the board, which must be put back before
      // the next tap. The progress stays as it was: a refusal does not count as a move.
      UndoValue(map, step, rules);
      return kRefused;
    }
    progress = progress.After(step);
    return step.HumanCount();
  }

  // The list is the method's own copy, so each hole number can be replaced by the result of its
  // tap, in playing order.
  std::vector<int> Taps(std::vector<int> holes) {
    for (int& hole : holes) hole = Tap(hole);
    return holes;
  }

  MapData map;
  Rules rules;
  Progress progress;
};

TEST(ConvertData, RefusesWhatItCannotHoldAndSaysWhy) {
  const std::pair<const char*, std::function<void(LevelDataJson&)>> faults[] = {
      {"the grid is", [](auto& data) { data.SizeX = INT_MAX; }},
      {"the grid is", [](auto& data) { data.SizeY = -2; }},
      {"a hole at", [](auto& data) { data.listHoles[0].indexY = 2; }},
      {"a group at", [](auto& data) { data.ListGroupHuman[0].indexX = INT_MAX; }},
      {"an obstacle at", [](auto& data) { data.listObstacles[0].indexX = -1; }},
      {"a tunnel's exit at",
       [](auto& data) {
         // On this 8 x 4 grid a tunnel at 6, 2 with direction 0 has its exit outside.
         data.listTunnels = {{6, 2, 0, {0}}};
       }},
      {"a hole has the colour 8", [](auto& data) { data.listHoles[0].ColorIdHole = 8; }},
      {"layer has the colour 9", [](auto& data) { data.listHoles[0].UpColorId = 9; }},
      {"a group has the colour -1", [](auto& data) { data.ListGroupHuman[0].ColorIdGroup = -1; }},
      {"in a tunnel has the colour",
       [](auto& data) {
         data.listTunnels = {{6, 2, 1, {8}}};
       }},
      {"a cup has the colour -1",
       [](auto& data) { data.ListVerticalHoleExitJsons[0].ListHoleExitJson = {{-1}}; }},
  };
  support::LogCapture log;
  for (const auto& [message, spoil] : faults) {
    // Each fault gets a fresh level, so an earlier one cannot cause the message.
    LevelDataJson data = DrawnLevel({"AA0.", "AA#."}, {"0"});
    spoil(data);
    EXPECT_FALSE(ConvertData(data));
    EXPECT_THAT(log.Take(), Contains(HasSubstr(message)));
  }
}

TEST(ValidPath, FloodsThroughItsOwnColourOnly) {
  // The flood crosses the empty block to the second group, and colour 1 shuts off the third: 2 x 4
  // = 8 cells.
  EXPECT_THAT(Play(DrawnLevel({"AA0.010", "AA#####"})).map.ValidPath(0), SizeIs(8));
  EXPECT_THAT(Play(DrawnLevel({"AA00000", "AA00000"})).Taps({0, 0, 0}),
              ElementsAre(32, 8, kRefused));
}

TEST(ValidPath, TakesTheRestOfACutGroupOnce) {
  LevelDataJson data = DrawnLevel({"AA00.AA", "AA###AA"});
  // The closed count of 6 takes the first group whole and two people of the second. The other hole
  // must then find just the two who are left, not the full group.
  data.listHoles[0].ClosedHole = 6;
  Play play(data);
  EXPECT_THAT(play.map.ValidPath(0),
              ElementsAre(GridPoint{4, 2}, GridPoint{4, 3}, GridPoint{5, 2}, GridPoint{5, 3},
                          GridPoint{6, 2}, GridPoint{6, 3}));
  EXPECT_EQ(play.Tap(0), 6);
  EXPECT_TRUE(play.map.At({0, 0}).IsEmpty()) << "the used-up hole is gone";
  EXPECT_THAT(play.map.ValidPath(0), IsEmpty());
  EXPECT_EQ(play.Tap(1), 2);
  EXPECT_TRUE(play.map.IsWin());
}

TEST(ValidPath, LogsCellsOnlyWhenAsked) {
  const Play play(DrawnLevel({"AA0", "AA#"}));
  support::LogCapture log;
  play.map.ValidPath(0);
  EXPECT_THAT(log.Take(), IsEmpty());
  play.map.ValidPath(0, true);
  EXPECT_THAT(log.Take(), testing::IsSupersetOf(
                              {"BFS CHECKKKKKKK: 4, 2 CellHuman True 0 0", "BFS WIDEN: 4, 2 0 0"}));
}

TEST(Simulate, LayerComesOffAndOverridesAClosedCount) {
  LevelDataJson data = DrawnLevel({"BB33", "BB11"});
  // The layer takes 4 of the 8 people of colour 3. Once it is off, the blender takes both groups
  // of colour 1, and the third tap finds only colour 3 left.
  data.listHoles[0].UpColorId = 3;
  data.listHoles[0].CountUpColor = 4;
  data.listHoles[0].ClosedHole = 12;
  Play play(data);
  EXPECT_THAT(play.Taps({0, 0, 0}), ElementsAre(4, 8, kRefused));
  EXPECT_TRUE(play.map.At({0, 0}).IsHole());
}

TEST(Simulate, KeyOpensTheHoleOfThatIdentity) {
  LevelDataJson data = DrawnLevel({"AA01BB", "AA##BB"});
  // The key names this hole by its identity 5, not by its place 1 in the list.
  data.listHoles[1].indexInListHole = 5;
  data.listHoles[0].KeyHole = 5;
  EXPECT_THAT(Play(data).Taps({1, 0, 1}), ElementsAre(kRefused, 4, 4));
}

TEST(Simulate, IceAndHiddenGroupsWaitTheirTurn) {
  LevelDataJson data = DrawnLevel({"AA0001BB", "AA####BB"});
  data.ListGroupHuman[1].typeGroupHuman = level::TypeGroupHuman::HumanSecret;
  data.ListGroupHuman[2].CountIce = 12;
  data.listHoles[1].CountIce = 8;
  // After the first 4 people the hidden group shows itself, and at 8 hole 1 thaws. The last group
  // needs 12, so the fourth tap fails until hole 1 has taken its 4.
  EXPECT_THAT(Play(data).Taps({0, 1, 0, 0, 1, 0}), ElementsAre(4, kRefused, 4, kRefused, 4, 4));
}

TEST(Simulate, BombAndVipRefuseMovesFromTheirDeadlineOn) {
  LevelDataJson data = DrawnLevel({"AA0BB1CC2", "AA#BB#CC#"});
  const LevelExtras vip{.groups = {{2, {.CountdownBomb = 2}}}};
  // The first move is free. With a countdown of 2 the second must take group 2, so tap 1 is
  // refused until that is done, then works.
  EXPECT_THAT(Play(data, vip).Taps({0, 1, 2, 1}), ElementsAre(4, kRefused, 4, 4));
  data.listHoles[2].CountDownBomb = 2;
  EXPECT_THAT(Play(data).Taps({0, 1, 2, 1}), ElementsAre(4, kRefused, 4, 4));
}

TEST(Simulate, BoxBlocksAndFlipRefills) {
  const LevelDataJson data = DrawnLevel({"AA00BB", "AA##BB"});
  // Without the box one tap would take both groups. With it, the way to the far group stays closed
  // after the near one is gone.
  EXPECT_THAT(Play(data, {.groups = {{0, {.BoxOut = true}}}}).Taps({0, 0}),
              ElementsAre(4, kRefused));
  // Group 1 first goes to the other blender as colour 1, then stands there again as colour 0, so
  // two groups give 12 people.
  EXPECT_THAT(Play(data, {.groups = {{1, {.ColorFlipFirst = 1}}}}).Taps({0, 1, 0}),
              ElementsAre(4, 4, 4));
}

TEST(Simulate, TunnelBlocksItsExitUntilItsLastGroup) {
  LevelDataJson data = DrawnLevel({"AA#0#", "AA0.."});
  data.listTunnels = {{8, 0, kLeft, {0, 0}}};
  // The first tap takes the group at 4, 0 and the one on the exit at 6, 0, but not the one above,
  // since the tunnel still holds a group. When that last one comes out, the second tap takes it
  // and reaches the group above too.
  EXPECT_THAT(Play(data).Taps({0, 0, 0}), ElementsAre(8, 8, kRefused));
}

TEST(Simulate, TunnelWaitsForAGroupOnItsExit) {
  LevelDataJson data = DrawnLevel({"AA##", "AA0."});
  data.listTunnels = {{6, 0, kLeft, {0}}};
  // A group stands on the exit at 4, 0 from the start, so the tunnel keeps its own until the first
  // tap has cleared the place.
  EXPECT_THAT(Play(data).Taps({0, 0, 0}), ElementsAre(4, 4, kRefused));
}

TEST(Simulate, ATunnelsExitIsAWallWhateverTheTunnelHolds) {
  LevelDataJson data = DrawnLevel({"AA.0", "AA.#"});
  EXPECT_THAT(Play(data).Taps({0}), ElementsAre(4)) << "the way to the group";
  // The exit at 4, 2 is the only way to the group. It is shut when the tunnel holds nobody, and a
  // held group of colour 1 would stand on it.
  for (const std::vector<int>& held : {std::vector<int>{}, std::vector<int>{1}}) {
    data.listTunnels = {{4, 0, static_cast<int>(level::Direction::Up), held}};
    EXPECT_THAT(Play(data).Taps({0}), ElementsAre(kRefused)) << held.size() << " held";
  }
}

TEST(Simulate, ReplacesWhatARecordNotedOfAnEarlierPlay) {
  LevelDataJson data = DrawnLevel({"AA##", "AA.."});
  data.listTunnels = {{6, 0, kLeft, {0, 0}}};
  Play play(data);
  const MapData before = play.map;
  StepData step = PlanMove(play.map, 0);
  // Both rounds use the same record. If Simulate added to its lists instead of replacing them, the
  // second undo would also take back the first round's changes.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(Simulate(play.map, step, {}, Rules::OnlyCells));
    UndoValue(play.map, step, Rules::OnlyCells);
    EXPECT_TRUE(play.map == before);
  }
}

/// A board with every special kind, counts that cut groups, and cups that match its people.
Play RandomPlay(engine::Random& random, Rules rules) {
  LevelDataJson data =
      DrawnLevel({"AA...BB", "AA...BB", ".......", ".......", "CC...AA", "CC...AA"});
  LevelExtras extras;
  // Twelve groups are dealt onto these sixteen blocks. The tunnels' exits at 10, 4 and 10, 6 are
  // not among them, so the first releases find them free.
  std::vector<GridPoint> blocks{{4, 0}, {6, 0},  {8, 0},  {4, 2},  {6, 2}, {8, 2}, {4, 8}, {6, 8},
                                {8, 8}, {4, 10}, {6, 10}, {8, 10}, {0, 4}, {2, 4}, {4, 4}, {6, 6}};
  random.Shuffle(blocks);
  data.listTunnels = {{12, 4, kLeft, {0, 1}}, {12, 6, kLeft, {1, 0}}};
  const std::string colors = "001122220011";
  for (int index = 0; index < std::ssize(colors); ++index) {
    // Draws inside a braced list run from left to right, so a seed gives the same board with every
    // compiler. Moving or adding a draw gives other boards for all seeds.
    data.ListGroupHuman.push_back(
        {.ColorIdGroup = colors[index] - '0',
         .indexX = blocks[index].x,
         .indexY = blocks[index].y,
         .CountIce = random.Chance(0.1f) ? random.Range(1, 20) : 0,
         .typeGroupHuman = static_cast<level::TypeGroupHuman>(random.Chance(0.15f))});
    extras.groups[index] = {.CountdownBomb = random.Chance(0.05f) ? random.Range(1, 9) : kNone,
                            .ColorFlipFirst = random.Chance(0.05f) ? random.Range(0, 3) : kNone,
                            .BoxOut = random.Chance(0.05f)};
  }
  for (level::HoleJson& hole : data.listHoles) {
    if (random.Chance(0.2f)) hole.ClosedHole = random.Range(1, 20);
    if (random.Chance(0.1f)) hole.KeyHole = random.Range(0, 4);
    if (random.Chance(0.15f)) hole.CountDownBomb = random.Range(1, 9);
    if (random.Chance(0.15f)) hole.CountIce = random.Range(1, 12);
    if (random.Chance(0.2f)) {
      hole.UpColorId = random.Range(0, 3);
      hole.CountUpColor = random.Range(0, 10);
    }
  }
  std::vector<level::HoleExitJson> cups{{0}, {1}, {2}};
  random.Shuffle(cups);
  data.ListVerticalHoleExitJsons = {{{cups[0], cups[1]}}, {{cups[2]}}};
  if (random.Chance(0.3f)) extras.ConnectedHole[{0, random.Range(0, 2)}] = {1};

  Play play(data, extras, rules);
  // People of no cup's colour, so that the queue can run out.
  for (Slot& slot : play.map.exits.slots) slot = {7, random.Chance(0.6f) ? 1 : 0};
  return play;
}

TEST(UndoValue, GivesBackExactlyTheBoardBeforeAnyMove) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 400; ++seed) {
    engine::Random random(seed);
    Play play = RandomPlay(random, seed % 4 == 0 ? Rules::OnlyCells : Rules::Full);
    for (int turn = 0; turn < 25; ++turn) {
      const MapData before = play.map;
      StepData step = PlanMove(play.map, random.Range(0, play.map.HoleCount()));
      // The result is not asserted, because accepted and refused moves alike must be undone
      // exactly.
      const bool allowed = Simulate(play.map, step, play.progress, play.rules);
      // These are read before the undo, which puts back the map that several of them compare with
      // the earlier one.
      const std::pair<const char*, bool> events[] = {
          {"refused midway", !allowed && play.map != before},
          {"no room", !allowed && play.map.exits != before.exits},
          {"cut", step.HumanCount() % 4 != 0},
          {"hole", !step.holeStateChange.empty()},
          {"hidden", !step.unHiddenHumanList.empty()},
          {"frozen", !step.unFrozenHumanList.empty()},
          {"flip", !step.unGridHumanList.empty()},
          {"tunnel", !step.tunnelList.empty()},
          {"two cups", play.map.exits.holeExits[0].front == before.exits.holeExits[0].front + 2}};
      for (const auto& [event, happened] : events) {
        if (happened) seen.insert(event);
      }
      UndoValue(play.map, step, play.rules);
      ASSERT_TRUE(play.map == before) << "seed " << seed << ", turn " << turn;
      // The same hole is now tapped for good, so later turns start from boards further into play.
      play.Tap(step.holeIndex);
    }
  }
  // One entry for each of the nine events above; a new event needs a new number here.
  EXPECT_THAT(seen, SizeIs(9)) << "the boards must exercise every rule";
}

TEST(ValidPath, CountedFloodTakesWhatAFullOneTakes) {
  for (int seed = 0; seed < 100; ++seed) {
    engine::Random random(seed);
    Play play = RandomPlay(random, Rules::OnlyCells);
    for (int turn = 0; turn < 25; ++turn) {
      // One count serves all holes of this board. The tap below changes the board and makes it
      // stale, so every turn counts again.
      const MapData::Takeable takeable = play.map.CountTakeable();
      for (int hole = 0; hole < play.map.HoleCount(); ++hole) {
        ASSERT_EQ(play.map.ValidPath(hole, takeable), play.map.ValidPath(hole))
            << "seed " << seed << ", turn " << turn << ", hole " << hole;
      }
      play.Tap(random.Range(0, play.map.HoleCount()));
    }
  }
}

TEST(Validate, EverySolutionReplaysToAWin) {
  CountingStopwatch stopwatch(10);
  Validate validate(stopwatch);
  int solved = 0;
  for (int seed = 0; seed < 400; ++seed) {
    engine::Random random(seed);
    const bool full = seed % 2 == 0;
    Play play = RandomPlay(random, full ? Rules::Full : Rules::OnlyCells);
    if (!(full ? validate.ValidateLevel(play.map) : validate.ValidateCells(play.map))) continue;
    ++solved;
    for (const StepData& step : *validate.WinPath()) {
      // The play has had the same first release as the solved map. A refused tap gives -1 and
      // fails here, as does a move that takes another number of people.
      ASSERT_EQ(play.Tap(step.holeIndex), step.HumanCount()) << "seed " << seed;
    }
    EXPECT_TRUE(play.map.IsWin()) << "seed " << seed;
    // Play by cells alone wins without emptying the cups, so its columns must still be there.
    EXPECT_EQ(play.map.exits.AreColumnsEmpty(), full) << "seed " << seed;
  }
  // Boards without a solution are skipped, so this keeps the test from passing with hardly
  // anything replayed.
  EXPECT_GT(solved, 40);
}

}  // namespace
}  // namespace solver
