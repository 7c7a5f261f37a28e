#include "player/global_function.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace player {

int GetRandomWeightedIndex(std::span<const int> weights, engine::Random& random) {
  std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  const int last = std::max(0, static_cast<int>(weights.size()) - 1);
  for (int index = 0; index < last; ++index) {
    if (random.Range(0, engine::Saturate(total)) < weights[index]) return index;
    total -= weights[index];
  }
  return last;
}

}  // namespace player
