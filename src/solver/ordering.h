#pragma once

#include <algorithm>
#include <vector>

namespace solver {

/// Adds `index` to a list kept in ascending order of `key`, behind its equals. For the few holes,
/// columns and slots of a board this is a stable sort without the buffer that one would allocate.
template <class Key>
void InsertInOrder(std::vector<int>& indices, int index, Key key) {
  indices.insert(std::ranges::upper_bound(indices, key(index), {}, key), index);
}

/// The indices from 0 to `count` - 1 in ascending order of `key`, equals in index order.
template <class Key>
std::vector<int> IndicesInOrder(int count, Key key) {
  std::vector<int> indices;
  indices.reserve(count);
  for (int index = 0; index < count; ++index) InsertInOrder(indices, index, key);
  return indices;
}

}  // namespace solver
