#include "art/packing.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace art {
namespace {

/// Where a new shelf of that height goes: below the others of the first page that has room.
Place OpenShelf(std::vector<Size>& pages, int height, int side) {
  auto page = std::ranges::find_if(pages, [&](Size used) { return used.height + height <= side; });
  if (page == pages.end()) page = pages.insert(page, Size{});
  const Place start{static_cast<int>(page - pages.begin()), 0, page->height};
  page->height += height;
  return start;
}

}  // namespace

Packing Pack(const std::vector<Size>& boxes, int side) {
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return boxes[i].height; });

  Packing packing{.places = std::vector<Place>(boxes.size())};
  // The next free place of each shelf. Boxes only get lower, so every shelf is tall enough.
  std::vector<Place> shelves;
  for (const std::size_t i : order) {
    const Size box = boxes[i];
    auto shelf =
        std::ranges::find_if(shelves, [&](Place end) { return end.x + box.width <= side; });
    if (shelf == shelves.end()) {
      shelf = shelves.insert(shelf, OpenShelf(packing.pages, box.height, side));
    }
    packing.places[i] = *shelf;
    shelf->x += box.width;
    Size& page = packing.pages[shelf->page];
    page.width = std::max(page.width, shelf->x);
  }
  return packing;
}

}  // namespace art
