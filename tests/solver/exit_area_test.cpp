/*
 * Checks how people leaving a hole are shared between the front cups and the four slots, and how
 * slots drain back into cups. In these cases a cup closes at 16 people and gives way to the next
 * in its column, while a slot holds one colour and up to 32 people. Areas are built by hand in the
 * state a case needs, then HoleExitSimulate pours into them.
 */
#include "solver/exit_area.h"

#include <gmock/gmock.h>

namespace solver {
namespace {

using testing::ElementsAre;

TEST(Slot, RefusesAnotherColourAndWhatDoesNotFit) {
  struct Offer {
    Slot slot;
    int color;
    int count;
    bool accepted;
  };
  const Offer offers[] = {
      {{2, 30}, 2, 3, false}, {{2, 30}, 4, 1, false}, {{2, 30}, 2, 2, true},
      {{5, 0}, 4, 32, true},  {{5, 0}, 4, 33, false},
  };
  for (auto [slot, color, count, accepted] : offers) {
    const Slot before = slot;
    EXPECT_EQ(slot.AddHumans(color, count), accepted) << color << " x " << count;
    EXPECT_EQ(slot, accepted ? (Slot{color, before.count + count}) : before);
  }
}

TEST(ExitArea, FillsTheFullestFrontCupFirst) {
  // The cup at 10 takes 6 of the 7 people and closes; the last one goes to the cup at 3.
  ExitArea area{{{{{1, 3}}}, {{{2}}}, {{{1, 10}}}}};
  EXPECT_TRUE(area.HoleExitSimulate(7, 1));
  EXPECT_TRUE(area.holeExits[2].IsEmpty());
  EXPECT_EQ(area.holeExits[0].Front().count, 4);
  EXPECT_EQ(SlotUsage(area.slots), 0);
}

TEST(ExitArea, PoursOnIntoTheNextCupThenIntoASlot) {
  ExitArea area{{{{{1, 12}, {1}, {2}}}}};
  EXPECT_TRUE(area.HoleExitSimulate(24, 1));
  EXPECT_EQ(area.holeExits[0].front, 2);
  EXPECT_EQ(area.slots[0], (Slot{1, 4}));
}

TEST(ExitArea, PrefersTheEmptiestSlotOfTheColourAndFailsWithoutRoom) {
  ExitArea area{.slots = {{{5, 0}, {3, 30}, {3, 20}, {4, 1}}}};
  // The slot at 20 takes 12 and the one at 30 takes 1. The 33 that follow need the last place
  // there and the whole empty slot, whose old colour does not count.
  EXPECT_TRUE(area.HoleExitSimulate(13, 3));
  EXPECT_THAT(area.slots, ElementsAre(Slot{5, 0}, Slot{3, 31}, Slot{3, 32}, Slot{4, 1}));
  EXPECT_TRUE(area.HoleExitSimulate(33, 3));
  EXPECT_FALSE(area.HoleExitSimulate(1, 3));
}

TEST(ExitArea, DrainsUntilNothingMoves) {
  // The smaller slot is asked first, but its cup comes forward only after the larger has poured.
  ExitArea area{{{{{0}, {1}, {2}}}}, {{{2, 4}, {1, 16}}}};
  EXPECT_TRUE(area.HoleExitSimulate(16, 0));
  EXPECT_EQ(SlotUsage(area.slots), 0);
  EXPECT_EQ(area.holeExits[0].Front(), (HoleExit{2, 4}));
}

TEST(ExitArea, LinkedCupWaitsForAMoveButNotForASlot) {
  const ExitArea start{{{{{0, 0, {1}}}}, {{{1, 15}, {2}}}}};
  ExitArea waiting = start;
  waiting.HoleExitSimulate(16, 0);
  EXPECT_FALSE(waiting.holeExits[0].IsEmpty());

  ExitArea dragging = start;
  dragging.slots[0] = {0, 16};
  // Nobody is poured in below, so the linked cup fills from the slot alone and drags the cup at 15
  // along, full or not.
  dragging.HoleExitSimulate(0, 0);
  EXPECT_TRUE(dragging.holeExits[0].IsEmpty());
  EXPECT_EQ(dragging.holeExits[1].front, 1);
  dragging.RestoreColumns(start.BackUpColumns());
  EXPECT_EQ(dragging.holeExits, start.holeExits);
}

}  // namespace
}  // namespace solver
