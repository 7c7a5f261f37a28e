/*
 * Draws the ground of a board by trial: it starts from blocks that are all fill, sets the holes,
 * draws the style around them and keeps the result only if its ground is in one piece. The order
 * matters, since a hole needs four fill blocks and the style then leaves hole blocks alone. Both
 * steps work in mirrored pairs about the vertical middle line. All randomness comes from the
 * caller's generator, so the same state of it gives the same board.
 */
#include "levels/design.h"

#include <algorithm>
#include <cstdlib>

namespace levels {
namespace {

// Draws 0 to 19 ask for a gap between holes; draws 20 to 39 let them touch.
constexpr int kDraws = 40;

/// Pictures drawn in obstacles, the top row first; '#' is an obstacle.
struct Picture {
  std::string_view name;
  // All rows must be as long as the first, from which DrawStyle takes the picture's width.
  std::vector<std::string_view> rows;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures{
      {"heart", {".#.#.", "#.#.#", "#...#", ".#.#.", "..#.."}},
      {"diamond", {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."}},
      {"arrow", {"..#..", ".###.", "#.#.#", "..#..", "..#.."}},
      {"smile", {".#.#.", ".....", "#...#", ".###."}},
      {"cross", {"..#..", "..#..", "##.##", "..#..", "..#.."}},
  };
  return pictures;
}

/// Sets a block and its mirror image, where they are not under a hole.
void SetMirrored(Design& design, int x, int y, Block kind) {
  // With a width of 10, column 2 pairs with column 7. The middle column of an odd width is its own
  // mirror and is simply set twice.
  for (const int at : {x, design.width - 1 - x}) {
    if (design.Contains(at, y) && design.At(at, y) != Block::Hole) design.At(at, y) = kind;
  }
}

void DrawStyle(Design& design, const std::string& style, bool withObstacles,
               engine::Random& random) {
  const int w = design.width;
  const int h = design.height;
  if (style == "open") {
    if (!withObstacles) return;
    for (int i = random.Range(1, 3); i > 0; --i) {
      // A row of h lies above the board; SetMirrored drops it, and that pair is not drawn.
      SetMirrored(design, random.Range(0, w / 2), random.Range(1, h), Block::Obstacle);
    }
  } else if (style == "mirror") {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < (w + 1) / 2; ++x) {
        if (random.Chance(0.1f)) SetMirrored(design, x, y, Block::Obstacle);
      }
    }
  } else if (style == "frame") {
    // A free ring leads round the board, with a post at each corner.
    for (int x = 1; x < w - 1; ++x) {
      SetMirrored(design, x, 1, Block::Free);
      SetMirrored(design, x, h - 2, Block::Free);
    }
    for (int y = 1; y < h - 1; ++y) SetMirrored(design, 1, y, Block::Free);
    if (withObstacles) {
      SetMirrored(design, 0, 0, Block::Obstacle);
      SetMirrored(design, 0, h - 1, Block::Obstacle);
    }
  } else if (style == "corridors") {
    // A width of 10 gives corridors in columns 2 and 7; a narrow board still keeps them off the
    // edge.
    const int x = std::max(1, w / 4);
    for (int y = 1; y < h - 1; ++y) SetMirrored(design, x, y, Block::Free);
    if (withObstacles) SetMirrored(design, x, h - 1, Block::Obstacle);
  } else if (style == "islands") {
    for (int x = 0; x < w; ++x) SetMirrored(design, x, h / 2, Block::Free);
    // An even width has two middle columns, 4 and 5 of 10, and the mirroring frees both.
    for (int y = 0; y < h; ++y) SetMirrored(design, (w - 1) / 2, y, Block::Free);
    if (withObstacles) {
      // Comes after the free lines, because it replaces the block where they cross.
      SetMirrored(design, (w - 1) / 2, h / 2, Block::Obstacle);
    }
  } else if (style == "pillars") {
    for (int y = 2; y < h - 1; y += 3) {
      for (int x = 1; x < (w + 1) / 2; x += 3) SetMirrored(design, x, y, Block::Obstacle);
    }
  } else {
    const auto picture = std::ranges::find(Pictures(), style, &Picture::name);
    // An unknown style leaves the board as it is, with its holes only.
    if (picture == Pictures().end()) return;
    const int ph = static_cast<int>(picture->rows.size());
    const int pw = static_cast<int>(picture->rows.front().size());
    const int left = (w - pw) / 2;
    // Row 0 is at the bottom, so the picture is drawn downwards from here, a little above the
    // middle: 5 rows on a height of 14 start at row 10 and end at row 6.
    const int top = h - 1 - std::max(0, (h - ph) / 2 - 1);
    for (int row = 0; row < ph; ++row) {
      for (int column = 0; column < pw; ++column) {
        const int x = left + column;
        const int y = top - row;
        if (picture->rows[row][column] == '#' && design.Contains(x, y)) {
          SetMirrored(design, x, y, Block::Obstacle);
        }
      }
    }
  }
}

// Whether a 2x2 hole may have its lower left block at (x, y): inside the board, on fill alone, and
// far enough from the other holes.
bool FitsHole(const Design& design, int x, int y, int gap) {
  if (x < 0 || y < 0 || x + 1 >= design.width || y + 1 >= design.height) return false;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      if (design.At(x + dx, y + dy) != Block::Fill) return false;
    }
  }
  return std::ranges::none_of(design.holes, [x, y, gap](const auto& hole) {
    // Holes clash only when they are near in both directions. Beside a hole at column 0, a gap of
    // 1 allows column 3 at the nearest, a gap of 0 column 2.
    return std::abs(hole.first - x) < 2 + gap && std::abs(hole.second - y) < 2 + gap;
  });
}

void PutHole(Design& design, int x, int y) {
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) design.At(x + dx, y + dy) = Block::Hole;
  }
  design.holes.emplace_back(x, y);
}

// Returns false when not every hole found a place; the design then holds only some of them and has
// to be thrown away.
bool PlaceHoles(Design& design, int count, int gap, engine::Random& random) {
  const int w = design.width;
  int left = count;
  // A hole on the middle line is its own mirror image.
  if (count % 2 == 1 && w % 2 == 0) {
    // The rows are all tried first, so this hole fails only if the middle line truly has no room.
    std::vector<int> rows;
    for (int y = 0; y + 1 < design.height; ++y) {
      if (FitsHole(design, w / 2 - 1, y, gap)) rows.push_back(y);
    }
    if (rows.empty()) return false;
    PutHole(design, w / 2 - 1, random.Pick(rows));
    --left;
  }
  for (int tries = 0; left > 0 && tries < 200; ++tries) {
    const int x = random.Range(0, w - 1);
    const int y = random.Range(0, design.height - 1);
    // The mirror is that of a 2x2 block, not of a single column: with a width of 10, a hole on
    // columns 1 and 2 pairs with one on 7 and 8, so anchor 1 gives 7.
    const int mirror = w - 2 - x;
    if (left >= 2 && mirror != x && std::abs(mirror - x) >= 2 && FitsHole(design, x, y, gap)) {
      PutHole(design, x, y);
      // Asked only now, so that the gap to the hole just placed counts too.
      if (FitsHole(design, mirror, y, gap)) {
        PutHole(design, mirror, y);
        left -= 2;
        continue;
      }
      // Takes the first of the pair back. It is the last in the list, and its blocks were all fill
      // before, so this restores the design exactly.
      design.holes.pop_back();
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) design.At(x + dx, y + dy) = Block::Fill;
      }
    } else if (left == 1 && FitsHole(design, x, y, gap)) {
      PutHole(design, x, y);
      --left;
    }
  }
  return left == 0;
}

}  // namespace

int Design::Count(Block kind) const { return static_cast<int>(std::ranges::count(blocks, kind)); }

// Floods the ground from its first block through the four sides, so blocks that meet only at a
// corner are not joined.
bool Design::IsConnected() const {
  const auto isGround = [this](int i) {
    return blocks[i] != Block::Obstacle && blocks[i] != Block::Hole;
  };
  std::vector<bool> seen(blocks.size());
  std::vector<int> stack;
  for (int i = 0; i < std::ssize(blocks) && stack.empty(); ++i) {
    if (isGround(i)) {
      stack.push_back(i);
      seen[i] = true;
    }
  }
  int reached = static_cast<int>(stack.size());
  // Every neighbour the flood looks at, holes and obstacles included; this is how a hole is known
  // to border the ground.
  std::vector<bool> touched(blocks.size());
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int x = at % width;
    const int y = at / width;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      // Without this check, a step right from the last column would land on the first block of the
      // row above.
      if (!Contains(x + dx, y + dy)) continue;
      const int next = (y + dy) * width + x + dx;
      touched[next] = true;
      if (seen[next] || !isGround(next)) continue;
      seen[next] = true;
      ++reached;
      stack.push_back(next);
    }
  }
  const int ground = static_cast<int>(blocks.size()) - Count(Block::Obstacle) - Count(Block::Hole);
  return reached == ground && std::ranges::all_of(holes, [&](const auto& hole) {
           for (int dy = 0; dy < 2; ++dy) {
             for (int dx = 0; dx < 2; ++dx) {
               // One touched block out of the hole's four is enough.
               if (touched[(hole.second + dy) * width + hole.first + dx]) return true;
             }
           }
           return false;
         });
}

std::optional<Design> DrawDesign(const std::string& style, int width, int height, int holes,
                                 bool withObstacles, engine::Random& random) {
  for (int draw = 0; draw < kDraws; ++draw) {
    Design design{width, height, std::vector<Block>(width * height, Block::Fill), {}};
    // Holes keep a block apart where the board has room for that. The style is drawn around them.
    const int gap = draw < kDraws / 2 ? 1 : 0;
    // A failed placement uses up a draw. The generator has moved on, so the next draw differs.
    if (!PlaceHoles(design, holes, gap, random)) continue;
    DrawStyle(design, style, withObstacles, random);
    if (design.IsConnected()) return design;
  }
  return std::nullopt;
}

}  // namespace levels
