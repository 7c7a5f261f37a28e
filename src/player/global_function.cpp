/*
 * Writes durations as short readable texts and draws a random index in proportion to its weight.
 * Both readable forms run through one routine and differ in the unit texts they hand to it.
 */
#include "player/global_function.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "player/text_formats.h"

namespace player {
namespace {

using engine::Ticks;

/// Two digits and the unit; nothing for 0.
std::string Part(int value, std::string_view unit) {
  return value > 0 ? fmt::format("{:02}{}", value, unit) : "";
}

/// What follows the larger and the smaller of the two parts that a readable duration shows.
struct Units {
  std::string_view larger;
  std::string_view smaller;
};

std::string Readable(Ticks span, Units withHours, Units withMinutes) {
  if (span <= Ticks::zero()) return "0s";
  const DurationParts parts = SplitDuration(span);
  if (parts.days > 0) return fmt::format("{}d{}", parts.days, Part(parts.hours, "h"));
  if (parts.hours > 0) {
    return Part(parts.hours, withHours.larger) + Part(parts.minutes, withHours.smaller);
  }
  // Minutes vanish at 0 but seconds stay, so the text is never empty. Half a second passes the
  // zero check at the top and reads "00s" with the letter units.
  return fmt::format("{}{:02}{}", Part(parts.minutes, withMinutes.larger), parts.seconds,
                     withMinutes.smaller);
}

}  // namespace

std::string GlobalFunction::ToReadableString(Ticks span) {
  return Readable(span, {"h", "m"}, {"m", "s"});
}

std::string GlobalFunction::ToReadableString2(Ticks span) {
  return Readable(span, {":", ""}, {":", ""});
}

int GlobalFunction::GetRandomWeightedIndex(std::span<const int> weights, engine::Random& random) {
  // The 64-bit start value makes the sum 64 bits wide, so large weights do not overflow it.
  std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  const int last = std::max(0, static_cast<int>(weights.size()) - 1);
  // Each round draws against the weight still left. For weights 1, 2, 3, index 0 wins 1 in 6, then
  // index 1 wins 2 in 5 of the remaining 5/6, which is 1/3; the last index takes the rest without
  // a draw.
  for (int index = 0; index < last; ++index) {
    if (random.Range(0, engine::Saturate(total)) < weights[index]) return index;
    total -= weights[index];
  }
  return last;
}

}  // namespace player
