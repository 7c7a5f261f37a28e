#include "board/rules/distribution.h"

#include "board/effects/effect_pools.h"
#include "board/effects/line_water_drawer.h"
#include "board/exits/hole_exit.h"
#include "board/exits/queue_place.h"
#include "board/exits/vertical_hole_exit.h"
#include "board/level_data.h"
#include "board/rules/timeline.h"
#include "board_fixture.h"
#include "support/cups_in_view.h"

namespace board {
namespace {

/// The cups and the queue places alone, fed with moves of any size.
struct Cups : testing::Test, support::TestUi {
  void Build(const std::vector<std::string>& columns) {
    board = &root.AddChild().Fill().Add<LevelData>(DrawnLevel({"......"}, columns));
    distribution.emplace(*board, timeline, effects);
  }
  int Move(int colorId, int amount) {
    return distribution->CheckHoleExit(0.6f, colorId, std::vector<int>(amount, 1));
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += support::kFrameSeconds) {
      timeline.Advance(support::kFrameSeconds);
      board->Advance(support::kFrameSeconds, effects);
      Frames(1);
    }
  }
  Snapshot State() const { return SnapshotOf(*board, Outcome::Playing); }
  static std::string TextOf(const engine::Node& node) {
    if (const auto* text = node.Find<engine::Text>()) return text->GetText();
    std::string all;
    for (const auto& child : node.Children()) all += child->IsActive() ? TextOf(*child) : "";
    return all;
  }
  std::string PlaceText(int index) const { return TextOf(board->ListQueuePlace[index]->GetNode()); }

  EffectPools effects{root.AddChild(), sound};
  Timeline timeline;
  LevelData* board = nullptr;
  std::optional<Distribution> distribution;
};

TEST_F(Cups, TheFullestFrontCupIsServedFirstAndTheNextComesForward) {
  Build({"0", "001"});
  board->ListVerticalHoleExit[0]->Front()->humanOnHole = 3;
  board->ListVerticalHoleExit[1]->Front()->humanOnHole = 10;
  EXPECT_EQ(Move(0, 8), 0);
  EXPECT_THAT(State().columns, ElementsAre(Fills{{0, 5}}, Fills{{0, 0}, {1, 0}}));
  EXPECT_EQ(Move(0, 32), 0);
  EXPECT_THAT(State().columns, ElementsAre(Fills{}, Fills{{1, 0}}));
  EXPECT_EQ(State().places[0], (Snapshot::Fill{0, 5}));
}

TEST_F(Cups, APlaceOfTheColourFillsBeforeAnEmptyOneUntilNoneIsLeft) {
  Build({"6"});
  Move(0, 20);
  Move(1, 4);
  Move(0, 32);
  Move(2, 4);
  EXPECT_EQ(State().places, (Fills{{0, 32}, {1, 4}, {0, 20}, {2, 4}}));
  EXPECT_EQ(Move(0, 16), 4);
  EXPECT_EQ(State().places[2].count, 32);
}

TEST_F(Cups, QueuedCharactersFollowIntoTheCupsThatAMoveUncovers) {
  Build({"01210"});
  Move(1, 20);
  Move(2, 16);
  Move(0, 16);
  EXPECT_THAT(State().columns, ElementsAre(Fills{{1, 4}, {0, 0}}));
  EXPECT_EQ(State().places, Fills(4, kEmptyPlace));

  Run(12);
  EXPECT_TRUE(board->IsSettled());
  EXPECT_FALSE(effects.IsBusy());
  EXPECT_EQ(TextOf(board->ListVerticalHoleExit[0]->Front()->GetNode()), "12");
  EXPECT_EQ(PlaceText(0), "32");
  EXPECT_EQ(audio.CountOf("sfx_Ting"), 3);
}

TEST_F(Cups, AnEmptiedPlaceKeepsItsColourUntilItsCharactersSetOff) {
  Build({"016"});
  Move(2, 4);
  Move(1, 16);
  Move(0, 16);
  EXPECT_EQ(board->ListQueuePlace[1]->CurrentColorIdQueue, 1);
  Run(8);
  EXPECT_EQ(board->ListQueuePlace[1]->CurrentColorIdQueue, level::kNoColor);
}

TEST_F(Cups, DrainingByCupServesTheFullestCupFirst) {
  Build({"1", "1"});
  board->ListVerticalHoleExit[1]->Front()->humanOnHole = 12;
  board->ListQueuePlace[0]->UpdateHumanInQueue(0, 1, 8);
  distribution->DrainQueuePlacesByCup();
  EXPECT_THAT(State().columns, ElementsAre(Fills{{1, 4}}, Fills{}));
}

TEST_F(Cups, APlaceNeverShowsMoreThan32FreeSeats) {
  Build({"016"});
  Move(1, 20);
  Move(0, 16);
  int fewest = 32;
  for (int frame = 0; frame < 400; ++frame) {
    Run(0.001f);
    ASSERT_LE(std::stoi(PlaceText(0)), 32);
    fewest = std::min(fewest, std::stoi(PlaceText(0)));
  }
  EXPECT_EQ(fewest, 12);
  EXPECT_EQ(PlaceText(0), "28");
}

// After a move-out the place shows what it holds by then. Each token that leaves the first seat of
// a row rings, and the sounds of one frame are heard as one.
TEST_F(Cups, AMoveOutShowsTheCountOfThePlaceAndRingsOncePerRowOfFour) {
  struct Case {
    int held;
    int moved;
    int givenSince;
    const char* shown;
    int sounds;
  };
  const Case cases[] = {
      {20, 5, 0, "17", 1},   // seats 15 to 19
      {20, 5, 10, "7", 1},   // the ten come after the move-out
      {8, 3, 0, "27", 0},    // seats 5 to 7
      {32, 32, 0, "32", 1},  // the place empties
  };
  for (const Case& c : cases) {
    Build({"1"});
    QueuePlace& place = *board->ListQueuePlace[0];
    place.UpdateHumanInQueue(0, 1, c.held);
    Run(1);
    const int before = audio.CountOf("sfx_PutCupDown");
    place.MoveQueuePlaceToHoleExit(0.1f, c.moved, *board->ListVerticalHoleExit[0],
                                   *board->ListVerticalHoleExit[0]->Front());
    if (c.givenSince > 0) place.UpdateHumanInQueue(1, 1, c.givenSince);
    Run(0.2f);
    EXPECT_EQ(PlaceText(0), c.shown) << c.held << " " << c.givenSince;
    EXPECT_EQ(audio.CountOf("sfx_PutCupDown") - before, c.sounds) << c.held;
  }
}

TEST_F(Cups, FullCupsLeaveOneAtATime) {
  Build({"001"});
  Move(0, 32);
  Run(0.6f + 1.4f);
  EXPECT_EQ(distribution->AmountHoleExitLeft(), 3);
  Run(0.2f);
  EXPECT_EQ(distribution->AmountHoleExitLeft(), 2);
  Run(0.3f);
  EXPECT_EQ(distribution->AmountHoleExitLeft(), 2);
  Run(0.2f);
  EXPECT_EQ(distribution->AmountHoleExitLeft(), 1);
}

TEST_F(Cups, ABoosterFillsAnyRowAndDropsWhatNoCupTakes) {
  Build({"120", "101"});
  distribution->CheckHoleExitWhenUsingBooster({{0, 20}, {3, 8}, {level::kNoColor, 0}});
  EXPECT_THAT(State().columns, ElementsAre(Fills{{1, 0}, {2, 0}, {0, 4}}, Fills{{1, 0}, {1, 0}}));
  EXPECT_EQ(State().places, Fills(4, kEmptyPlace));
}

TEST_F(Cups, ACupThatIsAboutToLeaveIsNotQueuedAgainByABooster) {
  Build({"01"});
  Move(0, 16);
  distribution->CheckHoleExitWhenUsingBooster({{1, 4}});
  Run(6);
  EXPECT_EQ(audio.CountOf("sfx_CupMove"), 1);
}

using support::IsInView;
using support::TokensIn;

/// Runs the cups for so long, expecting each to be in view wherever fruit set off for it and at
/// each step of its count; gives the rows that took any.
std::vector<bool> WatchPours(Cups& test, const VerticalHoleExit& column,
                             const std::vector<HoleExit*>& cups, float seconds,
                             const std::function<void(int frame)>& beforeFrame = {}) {
  std::vector<std::string> counts(cups.size(), "16");
  std::vector<int> tokens(cups.size(), 0);
  std::vector<bool> hasPoured(cups.size(), false);
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (beforeFrame) beforeFrame(frame);
    test.Run(support::kFrameSeconds);
    for (std::size_t row = 0; row < cups.size(); ++row) {
      const HoleExit& cup = *cups[row];
      const std::string count = Cups::TextOf(cup.GetNode());
      const int flying = TokensIn(cup);
      if ((flying > 0 && tokens[row] == 0) || count != counts[row]) {
        hasPoured[row] = true;
        EXPECT_TRUE(IsInView(cup, column)) << "row " << row << ", frame " << frame;
      }
      counts[row] = count;
      tokens[row] = flying;
    }
  }
  return hasPoured;
}

struct BoosterDelivery {
  std::string column;
  std::vector<Delivery> deliveries;
  Fills after;
};

void PrintTo(const BoosterDelivery& delivery, std::ostream* out) { *out << delivery.column; }

struct BoosterCups : Cups, testing::WithParamInterface<BoosterDelivery> {};

TEST_P(BoosterCups, ShowEveryCupThatTheyFillWhileTheJuiceArrives) {
  Build({GetParam().column});
  const VerticalHoleExit& column = *board->ListVerticalHoleExit[0];
  const std::vector<HoleExit*> cups = column.HoleExits;
  ASSERT_FALSE(IsInView(*cups.back(), column));

  distribution->CheckHoleExitWhenUsingBooster(GetParam().deliveries);
  WatchPours(*this, column, cups, 8);
  EXPECT_EQ(State().columns.at(0), GetParam().after);
  // Back in line: the front ones show again.
  EXPECT_TRUE(IsInView(*column.HoleExits.at(1), column));
  EXPECT_FALSE(IsInView(*column.HoleExits.back(), column));
}

// Three cups stand in view; the others of the column wait behind them.
INSTANTIATE_TEST_SUITE_P(
    Cups, BoosterCups,
    testing::Values(
        BoosterDelivery{"000001", {{1, 8}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 8}}},
        BoosterDelivery{
            "0000120", {{2, 16}, {1, 4}, {0, 4}}, {{0, 4}, {0, 0}, {0, 0}, {0, 0}, {1, 4}, {0, 0}}},
        // More cups behind than rows beside the front: the last waits its turn.
        BoosterDelivery{"0123456",
                        {{4, 4}, {5, 16}, {6, 4}},
                        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 4}, {6, 4}}}));

// A move that fills the two front cups of a column pours into both while a blender's juice goes to
// a cup far behind them: every cup stands in view as its fruit come and its count goes down.
TEST_F(Cups, CupsThatAMoveFillsStayInViewBesideABoostersCup) {
  Build({"001234"});
  const VerticalHoleExit& column = *board->ListVerticalHoleExit[0];
  const std::vector<HoleExit*> cups = column.HoleExits;
  ASSERT_FALSE(IsInView(*cups[4], column));

  EXPECT_EQ(Move(0, 32), 0);
  distribution->CheckHoleExitWhenUsingBooster({{3, 4}});
  const std::vector<bool> hasPoured = WatchPours(*this, column, cups, 8);
  EXPECT_THAT(hasPoured, ElementsAre(true, true, false, false, true, false));
  EXPECT_EQ(State().columns.at(0), (Fills{{1, 0}, {2, 0}, {3, 4}, {4, 0}}));
  EXPECT_TRUE(board->IsSettled());
}

// Behind a popup the front cup's juice waits, and so does what a queue place then pours into the
// cup behind it; once the board is seen, that cup shows while its count goes down.
TEST_F(Cups, ACupThatAQueuePlaceFillsBehindWaitingJuiceWaitsWithItAndThenStaysInView) {
  Build({"01234"});
  bool isSeen = false;
  board->SetViewer([&isSeen] { return isSeen; });
  const VerticalHoleExit& column = *board->ListVerticalHoleExit[0];
  const HoleExit& front = *column.HoleExits[0];
  const HoleExit& behind = *column.HoleExits[1];
  board->ListQueuePlace[0]->UpdateHumanInQueue(0, 1, 16);
  board->ListQueuePlace[0]->NumberSeatOnQueuePlace = 16;
  board->ListQueuePlace[0]->CurrentColorIdQueue = 1;

  distribution->CheckHoleExitWhenUsingBooster({{0, 16}});
  distribution->DrainQueuePlaces();
  EXPECT_EQ(State().columns.at(0), (Fills{{2, 0}, {3, 0}, {4, 0}}));
  Run(6);
  EXPECT_EQ(TextOf(front.GetNode()), "16");
  EXPECT_EQ(TextOf(behind.GetNode()), "16");
  EXPECT_EQ(TokensIn(behind), 0);
  EXPECT_TRUE(board->IsSettled());

  isSeen = true;
  int seen = 0;
  std::string count = TextOf(behind.GetNode());
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Run(support::kFrameSeconds);
    if (TextOf(behind.GetNode()) == count) continue;
    count = TextOf(behind.GetNode());
    ++seen;
    EXPECT_TRUE(IsInView(behind, column)) << "frame " << frame;
  }
  // Sixteen steps down, and the number goes off.
  EXPECT_EQ(seen, 17);
  EXPECT_EQ(TextOf(front.GetNode()), "");
  EXPECT_TRUE(board->IsSettled());
}

// Juice on its way to four cups behind the front, and a queue place that fills the front cup
// meanwhile: more cups must show at once than the three rows hold, and each still does.
struct CrowdedColumn : Cups, testing::WithParamInterface<std::vector<Delivery>> {};

TEST_P(CrowdedColumn, ShowsEveryCupThatJuiceReachesThoughMoreThanItsRows) {
  Build({"0123456"});
  const VerticalHoleExit& column = *board->ListVerticalHoleExit[0];
  const std::vector<HoleExit*> cups = column.HoleExits;
  distribution->CheckHoleExitWhenUsingBooster(GetParam());
  const std::vector<bool> hasPoured = WatchPours(*this, column, cups, 12, [this](int frame) {
    if (frame != 18) return;
    board->ListQueuePlace[0]->UpdateHumanInQueue(0, 0, 16);
    board->ListQueuePlace[0]->NumberSeatOnQueuePlace = 16;
    board->ListQueuePlace[0]->CurrentColorIdQueue = 0;
    distribution->DrainQueuePlaces();
  });
  EXPECT_TRUE(hasPoured.front());
  EXPECT_EQ(std::ranges::count(hasPoured, true), 5);
  EXPECT_TRUE(board->IsSettled());
}

INSTANTIATE_TEST_SUITE_P(Cups, CrowdedColumn,
                         testing::Values(std::vector<Delivery>{{2, 16}, {3, 16}, {4, 16}, {5, 16}},
                                         std::vector<Delivery>{{1, 16}, {3, 16}, {5, 16}, {6, 16}},
                                         std::vector<Delivery>{
                                             {3, 16}, {4, 16}, {5, 16}, {6, 16}}));

// A batch that is overtaken by a later move, whose characters are given to the cup before the
// batch arrives, must not show the cup emptier than it is and then count back up: every number
// shown is the one before it less one.
TEST_F(Cups, ABatchOvertakenByALaterMoveNeverCountsBackUp) {
  Build({"0"});
  HoleExit& cup = *board->ListVerticalHoleExit[0]->Front();
  std::vector<std::string> shown{"16"};
  const auto watch = [&](float seconds) {
    for (float t = 0; t < seconds; t += support::kFrameSeconds) {
      Run(support::kFrameSeconds);
      if (TextOf(cup.GetNode()) != shown.back()) shown.push_back(TextOf(cup.GetNode()));
    }
  };
  // The second move's three are given before the first move's five arrive.
  cup.humanOnHole = 8;
  cup.UpdateHumanGoHoleExit(effects, 5, 0.02f);
  watch(1);
  cup.UpdateHumanGoHoleExit(effects, 3, 0.02f);
  watch(1);
  EXPECT_THAT(shown, ElementsAre("16", "15", "14", "13", "12", "11", "10", "9", "8"));
}

TEST_F(Cups, CharactersCountedOneByOneArriveAsTheirWalksEnd) {
  Build({"0"});
  HoleExit& cup = *board->ListVerticalHoleExit[0]->Front();
  cup.humanOnHole = 16;
  std::vector<int> costs{4, 1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 9};
  cup.UpdateHumanGoHoleExit(effects, costs, 0.1f);
  // The first two after one cell and the jump.
  Wait(0.65f);
  EXPECT_EQ(TextOf(cup.GetNode()), "16");
  Wait(0.1f);
  EXPECT_EQ(TextOf(cup.GetNode()), "14");
  Wait(0.2f);
  EXPECT_EQ(TextOf(cup.GetNode()), "9");
  EXPECT_EQ(audio.CountOf("sfx_Ting"), 0);
  Wait(0.6f);
  EXPECT_EQ(audio.CountOf("sfx_PourWater"), 4);
  EXPECT_EQ(audio.CountOf("sfx_Ting"), 1);
}

TEST_F(Cups, APourLineRunsToItsEndInHalfASecond) {
  LineWaterDrawer& drawer = effects.GetLineWaterDrawerFromPool();
  drawer.pointB = {0, -100};
  drawer.StartDrawLine();
  const auto& points = drawer.GetNode().Find<engine::Polyline>()->points;
  Wait(0.25f);
  EXPECT_NEAR(points.back().y, -50, 0.1);
  Wait(0.25f);
  EXPECT_EQ(points.back(), drawer.pointB);
}

}  // namespace
}  // namespace board
