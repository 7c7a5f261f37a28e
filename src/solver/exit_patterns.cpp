/*
 * Draws random, distinct orderings of cup colours for columns of given heights. A pattern is one
 * flat list, the columns laid end to end with the front cup first. GeneratePatterns shuffles it,
 * deals it into columns, rejects what IsValid refuses and uses signatures to skip repeats;
 * ShuffleLimit makes sure that this ends when few orderings exist. GeneratePermutations instead
 * lists every distinct order by recursion.
 */
#include "solver/exit_patterns.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace solver {
namespace {

constexpr int kLongestRun = 3;
constexpr float kShortSignatureRatio = 0.7f;
constexpr float kFullSignatureRatio = 1.0f;
constexpr int kShufflesPerSample = 100;
/// After this many shuffles per distinct ordering, the chance that a given one never came up is
/// e^-20.
constexpr int kShufflesPerOrdering = 20;

// Reads one colour per cup without checking for the end, so the pattern must fill the columns, as
// FillsColumns tests.
void Deal(const Pattern& pattern, ColorColumns& columns) {
  auto next = pattern.begin();
  for (std::vector<int>& column : columns) {
    for (int& color : column) color = *next++;
  }
}

}  // namespace

std::int64_t ShuffleLimit(const std::vector<int>& colors, int maxSamples) {
  std::map<int, int> cupsOfColor;
  double orderings = 1;
  int cups = 0;
  // Builds the number of distinct orderings step by step. Colours 1, 1, 2 give 1, 1, then 1 * 3 /
  // 1 = 3 orderings, hence 60 shuffles. A double holds the huge values of long lists, and the
  // smaller limit is taken before the cast.
  for (int color : colors) orderings = orderings * ++cups / ++cupsOfColor[color];
  const double limit = static_cast<double>(maxSamples) * kShufflesPerSample;
  return static_cast<std::int64_t>(std::min(limit, orderings * kShufflesPerOrdering));
}

bool FillsColumns(const Pattern& pattern, const std::vector<int>& columnHeights) {
  return std::accumulate(columnHeights.begin(), columnHeights.end(), 0) == std::ssize(pattern);
}

ColorColumns CutIntoColumns(const Pattern& pattern, const std::vector<int>& columnHeights) {
  ColorColumns columns;
  // Each column starts as `height` zeros for Deal to overwrite: 1, 2, 3, 4, 5 with heights 3 and 2
  // becomes 1, 2, 3 and 4, 5.
  for (int height : columnHeights) columns.emplace_back(height);
  Deal(pattern, columns);
  return columns;
}

int CountMaxConsecutive(std::span<const int> colors) {
  int longest = 1;
  int run = 1;
  for (std::size_t index = 1; index < colors.size(); ++index) {
    run = colors[index] == colors[index - 1] ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

bool IsValid(const ColorColumns& columns) {
  // Three equal cups side by side make two pairs, so the one limit refuses them as well.
  int pairs = 0;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    const std::vector<int>& column = columns[index];
    if (CountMaxConsecutive(column) > kLongestRun) return false;
    if (index == 0) continue;
    const std::vector<int>& previous = columns[index - 1];
    // Only depths that both columns have are compared, so the lower part of a taller column pairs
    // with nothing.
    for (std::size_t depth = 0; depth < std::min(column.size(), previous.size()); ++depth) {
      pairs += column[depth] == previous[depth] ? 1 : 0;
    }
  }
  // One pair is allowed in the whole layout, not one per pair of columns.
  return pairs <= 1;
}

std::string GetSignature(const ColorColumns& columns, float compareRatio) {
  fmt::memory_buffer text;
  for (const std::vector<int>& column : columns) {
    if (&column != columns.data()) text.push_back('|');
    const int height = static_cast<int>(column.size());
    // Rounds down, but a column with cups always shows at least one. At ratio 0.7, columns 1, 2,
    // 3, 4, 5 and 1, 1, 2 give "1,2,3|1,1".
    const int front = static_cast<int>(static_cast<float>(height) * compareRatio);
    for (int depth = 0; depth < std::min(height, std::max(1, front)); ++depth) {
      if (depth > 0) text.push_back(',');
      const fmt::format_int digits(column[depth]);
      text.append(digits.data(), digits.data() + digits.size());
    }
  }
  return fmt::to_string(text);
}

std::vector<Pattern> GeneratePatterns(const std::vector<int>& inputColors,
                                      const std::vector<int>& columnHeights, Signatures& globalSeen,
                                      int maxSamples, engine::Random& random) {
  if (!FillsColumns(inputColors, columnHeights)) {
    engine::LogError("Tổng số màu không khớp tổng số ô.");
    return {};
  }
  if (inputColors.empty()) return {};

  std::vector<Pattern> patterns;
  Signatures seenFronts;
  Pattern pattern = inputColors;
  ColorColumns columns = CutIntoColumns(pattern, columnHeights);
  // Rejected shuffles use up the limit too, so fewer than `maxSamples` patterns may come back.
  for (std::int64_t shuffles = ShuffleLimit(inputColors, maxSamples);
       shuffles > 0 && std::ssize(patterns) < maxSamples; --shuffles) {
    random.Shuffle(pattern);
    Deal(pattern, columns);
    // The order of the tests matters: a layout enters `globalSeen` only if it is valid and its
    // front is new to this call. One skipped for its front alone can still be drawn by a later
    // call.
    if (IsValid(columns) && seenFronts.insert(GetSignature(columns, kShortSignatureRatio)).second &&
        globalSeen.insert(GetSignature(columns, kFullSignatureRatio)).second) {
      patterns.push_back(pattern);
    }
  }
  return patterns;
}

void GeneratePermutations(Pattern colors, std::size_t index, std::vector<Pattern>& output,
                          Signatures& seen) {
  if (index >= colors.size()) {
    if (seen.insert(GetSignature({colors}, kFullSignatureRatio)).second) output.push_back(colors);
    return;
  }
  std::set<int> tried;
  for (std::size_t other = index; other < colors.size(); ++other) {
    // Equal colours at one position would lead to the same orders, so 1, 1, 2 yields three orders
    // rather than six.
    if (!tried.insert(colors[other]).second) continue;
    std::swap(colors[index], colors[other]);
    GeneratePermutations(colors, index + 1, output, seen);
    // Undoes the swap, so the next choice starts from the same order.
    std::swap(colors[index], colors[other]);
  }
}

}  // namespace solver
