#include "art/packing.h"

#include <gtest/gtest.h>

namespace art {
namespace {

TEST(Packing, BoxesLieOnTheirPagesAndNeverOverlap) {
  constexpr int kSide = 100;
  std::vector<Size> boxes = {{kSide, kSide}};
  for (int i = 0; i < 80; ++i) boxes.push_back({1 + i * 37 % 60, 1 + i * 53 % 45});

  const Packing packing = Pack(boxes, kSide);

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Place a = packing.places[i];
    const Size page = packing.pages.at(a.page);
    EXPECT_TRUE(page.width <= kSide && page.height <= kSide);
    EXPECT_TRUE(a.x + boxes[i].width <= page.width && a.y + boxes[i].height <= page.height) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const Place b = packing.places[j];
      EXPECT_TRUE(a.page != b.page || a.x >= b.x + boxes[j].width || b.x >= a.x + boxes[i].width ||
                  a.y >= b.y + boxes[j].height || b.y >= a.y + boxes[i].height)
          << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace art
