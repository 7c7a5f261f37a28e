/*
 * Checks the way from a bare board to one whose people fill whole cups of 16. A total is split
 * between the colours by what their blenders take, a generator places clusters of four-person
 * groups up to those quotas, and AutoFillGroupHuman joins both with the solver so that the result
 * can be cleared. The fixture holds the random source and solver that the steps share. A fill that
 * fails leaves the level as it was and logs the reason.
 */
#include "solver/group_fill.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/group_generator.h"
#include "solver/polyomino_shapes.h"
#include "solver/split_people.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"
#include "support/log_capture.h"

namespace solver {
namespace {

using level::HoleJson;
using level::LevelDataJson;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

bool IsConnected(const Shape& shape) {
  // The shape must have at least one block, since the search starts from its first.
  std::set<GridPoint> reached{shape.front()};
  // While connected blocks remain, a round reaches at least one more, so as many rounds as blocks
  // are enough.
  for (std::size_t round = 0; round < shape.size(); ++round) {
    for (GridPoint block : shape) {
      for (GridPoint direction : directions) {
        if (reached.contains(block + direction)) reached.insert(block);
      }
    }
  }
  return reached.size() == shape.size();
}

/// Tries every choice of `size` cells of a square of that side.
void EnumerateShapes(int size, int firstCell, Shape chosen, std::vector<Shape>& shapes) {
  if (std::ssize(chosen) == size) {
    // Cells are chosen in rising order, x first, so the first block has the smallest x. Asking for
    // a block at x = 0 and one at y = 0 keeps one position of each shape and leaves out its
    // shifted copies.
    const bool touchesAxes = chosen.front().x == 0 && std::ranges::count(chosen, 0, &GridPoint::y);
    if (touchesAxes && IsConnected(chosen)) shapes.push_back(chosen);
    return;
  }
  for (int cell = firstCell; cell < size * size; ++cell) {
    chosen.push_back({cell / size, cell % size});
    EnumerateShapes(size, cell + 1, chosen, shapes);
    chosen.pop_back();
  }
}

TEST(AllShapes, HoldsEveryFixedPolyominoOfUpToFiveBlocks) {
  ASSERT_THAT(AllShapes(),
              ElementsAre(SizeIs(1), SizeIs(2), SizeIs(6), SizeIs(19), SizeIs(63), SizeIs(14)));
  for (int size = 1; size <= 5; ++size) {
    std::vector<Shape> expected;
    EnumerateShapes(size, 0, {}, expected);
    // Only the order of the shapes is free. The blocks inside each must run by x and then by y, as
    // the enumeration yields them.
    EXPECT_THAT(AllShapes()[size - 1], testing::UnorderedElementsAreArray(expected));
  }
  // There are 216 fixed hexominoes and the table holds 14, so these are checked one by one and not
  // against a full list.
  for (const Shape& shape : AllShapes()[5]) EXPECT_TRUE(shape.size() == 6 && IsConnected(shape));
}

class GroupFillTest : public testing::Test {
 protected:
  std::vector<int> Split(int total, const std::vector<HoleJson>& holes, ColorCounts preset = {}) {
    return SplitPeople(total, holes, {0, 1}, preset, 16, random_);
  }
  GroupGenerator Generator(const LevelDataJson& data, std::vector<int> colors) {
    return {ConvertData(data).value(), std::move(colors), CountPeople(data), random_};
  }
  bool Fill(LevelDataJson& data, int shapeSize = 3) {
    return AutoFillGroupHuman(data, ColorsUsed(data), shapeSize, validate_, random_);
  }

  support::LogCapture log_;
  engine::Random random_{1};
  CountingStopwatch stopwatch_{5};
  Validate validate_{stopwatch_};
};

TEST_F(GroupFillTest, SplitGivesFixedColoursTheirLimitsAndTheRestToFreeOnes) {
  const HoleJson open1{.ColorIdHole = 1};
  // The closed blender fixes colour 0 at 16, and the open one takes the other 32.
  EXPECT_THAT(Split(48, {{.ClosedHole = 16}, open1}), ElementsAre(16, 32));
  EXPECT_THAT(Split(80, {{.ColorIdHole = 1, .UpColorId = 0, .CountUpColor = 32}}),
              ElementsAre(32, 48));
  // The 40 people already there need 48 to fill whole cups, which leaves 16 for colour 1.
  EXPECT_THAT(Split(64, {{}, open1}, {40}), ElementsAre(48, 16));
  EXPECT_THAT(Split(64, {{.ClosedHole = 16}, {.ColorIdHole = 5}}), ElementsAre(16, 0));
  EXPECT_THAT(log_.Take(), ElementsAre("Color 5 không nằm trong danh sách colorIndexesUsed"));
}

// A closed hole counts every move into it, those of its layer too: the layer takes its own count
// up to the closed count, and the colour beneath what is left of the closed count.
TEST_F(GroupFillTest, SplitSharesAClosedHoleBetweenItsLayerAndTheColourBeneath) {
  const HoleJson closed16Under8{.ClosedHole = 16, .UpColorId = 1, .CountUpColor = 8};
  // Of the closed 32 the layer takes 16 and colour 0 the rest. The total of 64 is not reached, as
  // no open blender can take more.
  EXPECT_THAT(Split(64, {{.ClosedHole = 32, .UpColorId = 1, .CountUpColor = 16}}),
              ElementsAre(16, 16));
  // The layer asks for 32 but is cut at the closed count of 16, so nothing is left for the colour
  // beneath.
  EXPECT_THAT(Split(64, {{.ClosedHole = 16, .UpColorId = 1, .CountUpColor = 32}}),
              ElementsAre(0, 16));
  // Two such holes give each colour 8 + 8, a whole cup; a single one, further down, gives 8 and is
  // refused.
  EXPECT_THAT(Split(64, {closed16Under8,
                         {.indexX = 4, .ClosedHole = 16, .UpColorId = 1, .CountUpColor = 8}}),
              ElementsAre(16, 16));
  // An open hole beneath takes any number of its own colour.
  EXPECT_THAT(Split(32, {{.UpColorId = 1, .CountUpColor = 16}}), ElementsAre(16, 16));
  EXPECT_THAT(Split(64, {closed16Under8}), IsEmpty());
  EXPECT_THAT(log_.Take(), ElementsAre("Màu 0: Tổng giới hạn 8 không chia hết cho 16"));
}

TEST_F(GroupFillTest, FillsAndClearsClosedHolesUnderLayersOfAnotherColour) {
  // Colour 1 stands only in the layers of 8 over the two closed blenders of 24, whose own colours
  // have 16 left each.
  for (unsigned seed = 1; seed <= 4; ++seed) {
    random_ = engine::Random(seed);
    LevelDataJson data = EmptyLargeLevel();
    for (const int hole : {0, 2}) {
      data.listHoles[hole].ClosedHole = 24;
      data.listHoles[hole].UpColorId = 1;
      data.listHoles[hole].CountUpColor = 8;
    }
    // Hole 1 would otherwise be an open blender of colour 1, and that colour could take more than
    // the two layers do.
    data.listHoles[1].ColorIdHole = 5;
    ASSERT_TRUE(Fill(data)) << "seed " << seed;
    EXPECT_EQ(CountPeople(data)[0], 16);
    EXPECT_EQ(CountPeople(data)[1], 16);
    EXPECT_EQ(CountPeople(data)[2], 16);
    EXPECT_TRUE(validate_.CheckCells(data));
  }
}

TEST_F(GroupFillTest, SplitRefusesNumbersThatDoNotWorkOut) {
  EXPECT_THAT(Split(40, {{}}), IsEmpty());
  EXPECT_THAT(Split(48, {{.ClosedHole = 24}}), IsEmpty());
  // Each limit divides by 16, but their sum is 2^31, one more than a 32-bit int holds. It must
  // still be seen as larger than the total.
  EXPECT_THAT(Split(48, {{.ClosedHole = 1 << 30}, {.ClosedHole = 1 << 30}}), IsEmpty());
  EXPECT_THAT(log_.Take(), ElementsAre("Tổng số người phải chia hết cho 16",
                                       "Màu 0: Tổng giới hạn 24 không chia hết cho 16",
                                       "Tổng giới hạn vượt quá tổng số người!"));
}

TEST_F(GroupFillTest, GeneratorKeepsToTheSizeAndTheQuota) {
  // Each size is paired with the group counts that must turn up within 30 rounds, and no others: 3
  // also gives clusters of 2, and 6 gives clusters of 5.
  const std::pair<int, std::set<std::size_t>> cases[] = {{1, {1}}, {3, {2, 3}}, {6, {5}}};
  GroupGenerator generator = Generator({.SizeX = 20, .SizeY = 20}, {2});
  for (const auto& [size, expected] : cases) {
    std::set<std::size_t> placed;
    for (int round = 0; round < 30; ++round, generator.RemoveCells()) {
      generator.AutoCreateGroupHuman(size, {64});
      placed.insert(generator.Groups().size());
    }
    EXPECT_EQ(placed, expected);
  }
  // A quota of 8 people ends the cluster at two groups, and the next call has nothing left to
  // place.
  EXPECT_TRUE(generator.TryFillHuman({4, 4}, 5, {8}));
  EXPECT_THAT(generator.Groups(), SizeIs(2));
  EXPECT_FALSE(generator.AutoCreateGroupHuman(5, {8}));
  EXPECT_FALSE(Generator({.SizeX = 11, .SizeY = 10}, {0}).AutoCreateGroupHuman(2, {64}));
}

TEST_F(GroupFillTest, GeneratorTakesBackOnlyItsOwnGroups) {
  LevelDataJson data = DrawnLevel({"34....", "......", "......"});
  // Ice and the hidden kind would be lost if the generator removed and rebuilt these groups, so
  // the comparison of maps would notice.
  data.ListGroupHuman[0].CountIce = 4;
  data.ListGroupHuman[1].typeGroupHuman = level::TypeGroupHuman::HumanSecret;
  GroupGenerator generator = Generator(data, {0, 1});
  ASSERT_TRUE(generator.AutoCreateGroupHuman(2, {32, 32}));
  // From here on BackToBackUpAuto returns to the groups placed so far, while RemoveCells still
  // takes them away.
  generator.ClearBackUpAuto();
  const MapData committed = generator.Map();
  ASSERT_TRUE(generator.AutoCreateGroupHuman(2, {32, 32}));
  generator.BackToBackUpAuto();
  EXPECT_TRUE(generator.Map() == committed);
  generator.RemoveCells();
  EXPECT_TRUE(generator.Map() == ConvertData(data));
  EXPECT_EQ(generator.People(), CountPeople(data));
}

TEST_F(GroupFillTest, FillsAroundWhatIsThereToWholeCupsThatCanBeCleared) {
  for (int size = 1; size <= 6; ++size) {
    LevelDataJson data =
        DrawnLevel({"0.....", ".AA...", ".AA.BB", "1...BB", "......", "..CC.#", "..CC.."});
    // Closed at 16, this hole fixes colour 2 at one cup, so 96 of the 112 people fall to colours 0
    // and 1.
    data.listHoles[2].ClosedHole = 16;
    data.listTunnels = {{0, 0, static_cast<int>(level::Direction::Up), {0, 1, 1}}};
    const LevelDataJson before = data;
    ASSERT_TRUE(Fill(data, size)) << "size " << size;

    // 27 free or taken blocks and 3 groups in the tunnel make 7 whole cups.
    const ColorCounts people = CountPeople(data);
    EXPECT_EQ(people[0] + people[1], 96);
    EXPECT_EQ(people[0] % 16, 0);
    EXPECT_EQ(people[2], 16);
    // The 27 blocks and 3 tunnel groups give 30 places. Seven cups use 28 of them, which leaves
    // two blocks of 4 cells.
    EXPECT_EQ(ConvertData(data)->GetSpaceInMap(), 8) << "no group may stand on another";
    EXPECT_EQ(data.ListGroupHuman[1], before.ListGroupHuman[1]);
    // Of the 28 groups 3 are in the tunnel, so the list has 25, numbered from 0.
    EXPECT_EQ(data.ListGroupHuman.back().indexInListGroupHuman, 24);
    // Taken before CheckCells replaces the path: solving the written level again must give the
    // solution that the fill left behind.
    const std::string solution = DescribeSolution(validate_.WinPath().value());
    EXPECT_TRUE(validate_.CheckCells(data));
    EXPECT_EQ(DescribeSolution(validate_.WinPath().value()), solution);
  }
}

// Room is counted by the blocks where a group can stand. Two crates off the 2x2 lattice spoil
// eight of the twelve free blocks but cover only two of their lower-left cells: counting 4 people
// for each free cell at even x and even y would find room for 40, ask for 32, and no fill could
// ever place them.
TEST_F(GroupFillTest, CountsRoomByTheBlocksWhereAGroupCanStand) {
  LevelDataJson data = DrawnLevel({"AA......", "AA......"});
  // The crate at 5, 1 covers cells 5 to 6 by 1 to 2 and so touches four blocks, from 4, 0 to 6, 2.
  // The other does the same further right, which leaves four blocks, or room for 16.
  data.listObstacles = {{5, 1}, {11, 1}};
  ASSERT_TRUE(Fill(data));
  EXPECT_EQ(CountPeople(data)[0], 16);
  EXPECT_THAT(data.ListGroupHuman, SizeIs(4));
}

// The tool keeps a tunnel's exit clear whatever the tunnel holds, and so does the fill.
TEST_F(GroupFillTest, LeavesATunnelsExitFreeEvenWhileTheTunnelIsEmpty) {
  LevelDataJson data = DrawnLevel({"AA...", "AA..#"});
  data.listTunnels = {{6, 0, static_cast<int>(level::Direction::Up), {}}};
  // The tunnel and its exit take two of the five open blocks. The other three hold 12 people, less
  // than one cup.
  EXPECT_FALSE(Fill(data)) << "a cup's groups would need the exit's block";
  EXPECT_THAT(log_.Take(), Contains(HasSubstr("has room for 12")));
  data.listTunnels.clear();
  ASSERT_TRUE(Fill(data));
  EXPECT_THAT(data.ListGroupHuman, SizeIs(4));
}

TEST_F(GroupFillTest, FailsCleanlyAndSaysWhy) {
  // In order: there is no blender to give a colour; the 8 people that still fit make no cup;
  // colour 3 has no blender; two open colours need 32 people in four blocks; a wall shuts the free
  // blocks off from the blender.
  const std::pair<LevelDataJson, const char*> cases[] = {
      {DrawnLevel({"....", "...."}), "cannot be split"},
      {DrawnLevel({"AA00.", "AA00."}), "nothing to add"},
      {DrawnLevel({"AA3..", "AA..."}), "colour 3 has more people"},
      {DrawnLevel({"AA..BB", "AA..BB"}), "has room for 16"},
      {DrawnLevel({"AA#..", "AA#.."}), "none of 300 attempts"},
  };
  for (const auto& [before, reason] : cases) {
    LevelDataJson data = before;
    EXPECT_FALSE(Fill(data));
    EXPECT_EQ(data, before);
    EXPECT_THAT(log_.Take(), Contains(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace solver
