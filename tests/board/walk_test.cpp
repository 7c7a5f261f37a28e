/*
 * Sends sixteen characters into a hole on a narrow and on a wide board, then searches the node
 * tree for those that landed and measures how far from the bowl they came down.
 */
#include <cmath>

#include "board/level_data.h"
#include "board/pieces/hole_view.h"
#include "board/pieces/human.h"
#include "board_fixture.h"

namespace board {
namespace {

using Walks = BoardTest;

template <class T>
void Collect(const engine::Node& node, std::vector<const T*>& found) {
  // Inactive nodes are searched too, which the test needs, since a character that has landed is
  // inactive.
  if (const T* component = node.Find<T>()) found.push_back(component);
  for (const auto& child : node.Children()) Collect(*child, found);
}

TEST_F(Walks, AJumpLandsWithinAQuarterOfAWorldUnitOfTheBowlWhateverTheBoardsScale) {
  // A narrow board draws its cells large, a wide one small.
  for (const std::string free : {"", ".........."}) {
    Start(DrawnLevel({"00" + free, "AA" + free, "AA" + free, "00" + free}, {"00"}));
    TapHole(0);
    ASSERT_TRUE(Settle());

    std::vector<const LevelData*> levels;
    std::vector<const HoleView*> holes;
    std::vector<const Human*> humans;
    Collect(root, levels);
    Collect(root, holes);
    Collect(root, humans);
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(holes.size(), 1u);
    // Turns the quarter of a world unit into the grid's own units, so the limit follows the scale
    // of each board.
    const float scatter = 0.25f * levels[0]->grid.UnitsPerWorldUnit();
    float widest = 0;
    int landed = 0;
    for (const Human* human : humans) {
      if (human->GetNode().IsActive()) continue;
      ++landed;
      const engine::Vec2 off = human->GetNode().position - holes[0]->Bowl();
      // Each axis is measured by itself, so the limit is a square, not a circle.
      widest = std::max({widest, std::abs(off.x), std::abs(off.y)});
    }
    EXPECT_EQ(landed, 16) << free.size();
    EXPECT_LE(widest, scatter) << free.size();
    // Sixteen landings spread over most of the square.
    EXPECT_GT(widest, 0.6f * scatter) << free.size();
  }
}

}  // namespace
}  // namespace board
