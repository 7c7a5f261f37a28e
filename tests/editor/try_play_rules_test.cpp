/*
 * Checks the rules by which people of one colour fill the cups of a try-out board or wait in its
 * queue. CheckHoleExit sends arrivals to the front cups of their colour first and seats the rest
 * in the queue; when a cup fills and leaves, the queue pours into the cup that comes forward. The
 * numbers below rest on a cup holding 16 and a queue place holding 32.
 */
#include "editor/try_play_rules.h"

#include <gmock/gmock.h>

namespace editor {
namespace {

constexpr int kRed = 0;
constexpr int kBlue = 1;

TryBoard Board(std::vector<std::vector<TryCup>> columns, std::vector<TryQueuePlace> places = {}) {
  // Pads the queue to four places, so a test need only list those it cares about; the ones added
  // are empty.
  places.resize(4);
  return {std::move(columns), std::move(places)};
}

TEST(TryPlayRules, TheFullestFrontCupIsServedFirstAndAFullCupLeaves) {
  TryBoard board = Board({{{kRed, 10}}, {{kRed, 14}, {kBlue}}});
  // The cup with 14 takes two, reaches 16 and leaves, which brings the blue one forward. The other
  // three go to the cup with 10, making 13.
  EXPECT_EQ(CheckHoleExit(board, kRed, 5), TryOutcome::Playing);
  ASSERT_EQ(board.ListVerticalHoleExit[0].size(), 1u);
  EXPECT_EQ(board.ListVerticalHoleExit[0][0].humanOnHole, 13);
  ASSERT_EQ(board.ListVerticalHoleExit[1].size(), 1u);
  EXPECT_EQ(board.ListVerticalHoleExit[1][0].ColorIdHole, kBlue);
  EXPECT_EQ(CheckHoleExit(board, kRed, 0), TryOutcome::Playing);
}

TEST(TryPlayRules, TheOverflowIsSeatedAndPoursOnceItsCupComesToTheFront) {
  TryBoard board = Board({{{kBlue}, {kRed}}});
  EXPECT_EQ(CheckHoleExit(board, kRed, 8), TryOutcome::Playing);
  // The drain pass sorts the places, the least filled first.
  EXPECT_EQ(board.ListQueuePlace.back().CurrentColorIdQueue, kRed);
  EXPECT_EQ(board.ListQueuePlace.back().NumberSeatOnQueuePlace, 8);

  // Filling the blue cup brings the red one forward, and the queue pours into it.
  EXPECT_EQ(CheckHoleExit(board, kBlue, 16), TryOutcome::Playing);
  ASSERT_EQ(board.ListVerticalHoleExit[0].size(), 1u);
  EXPECT_EQ(board.ListVerticalHoleExit[0][0].humanOnHole, 8);
  EXPECT_TRUE(std::ranges::all_of(board.ListQueuePlace, &TryQueuePlace::IsEmpty));
  // The red cup already holds 8 from the queue, so 8 more fill it. It was the last cup on the
  // board, hence the win.
  EXPECT_EQ(CheckHoleExit(board, kRed, 8), TryOutcome::Won);
}

TEST(TryPlayRules, APlaceOfTheColourComesBeforeAnEmptyOneAndTheLeastFilledFirst) {
  TryBoard board = Board({{{kBlue}}}, {{kBlue, 20}, {-1, 0}, {kRed, 30}, {kRed, 12}});
  // The result points into the list itself, and the drain pass further down reorders that list, so
  // such a pointer must not be kept across it.
  EXPECT_EQ(GetQueuePlaceSameColor(board, kRed), &board.ListQueuePlace[3]);
  EXPECT_EQ(GetQueuePlaceSameColor(board, 5), &board.ListQueuePlace[1]);
  // Twenty fill the place that holds 12 up to 32, and the remaining two bring the one with 30 to
  // 32.
  EXPECT_EQ(CheckHumanGoToQueuePlace(board, 22, kRed), 22);
  EXPECT_EQ(board.ListQueuePlace[3].NumberSeatOnQueuePlace, 32);
  EXPECT_EQ(board.ListQueuePlace[2].NumberSeatOnQueuePlace, 32);

  // The blue cup takes 16 of the 20 waiting and leaves 4. Sorting then gives 0, 4, 32, 32.
  CheckQueuePlaceMove(board);
  EXPECT_THAT(board.ListQueuePlace,
              testing::ElementsAre(testing::Field(&TryQueuePlace::NumberSeatOnQueuePlace, 0),
                                   testing::Field(&TryQueuePlace::NumberSeatOnQueuePlace, 4),
                                   testing::Field(&TryQueuePlace::NumberSeatOnQueuePlace, 32),
                                   testing::Field(&TryQueuePlace::NumberSeatOnQueuePlace, 32)));
}

TEST(TryPlayRules, NoRoomInTheQueueLoses) {
  TryBoard board = Board({{{kBlue}}}, {{kBlue, 32}, {kBlue, 32}, {kBlue, 32}, {kBlue, 30}});
  // The two seats left in the last place belong to blue, so red cannot use them, and no place is
  // empty.
  EXPECT_EQ(CheckHoleExit(board, kRed, 4), TryOutcome::Lost);
}

}  // namespace
}  // namespace editor
