#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Random;
}

// Candidate orders for the colours of a level's cups.
namespace solver {

/// One colour per cup, column after column, each from its front cup.
using Pattern = std::vector<int>;
/// A pattern cut into its columns.
using ColorColumns = std::vector<std::vector<int>>;
using Signatures = std::unordered_set<std::string>;

/// Whether the heights add up to the length of the pattern.
bool FillsColumns(const Pattern& pattern, const std::vector<int>& columnHeights);

/// Cuts a pattern that fills the columns.
ColorColumns CutIntoColumns(const Pattern& pattern, const std::vector<int>& columnHeights);

/// The longest run of equal neighbours; 1 for a list shorter than 2.
int CountMaxConsecutive(std::span<const int> colors);

/// Whether the cups look mixed: never four of a colour in a row within a column, and at most one
/// pair of equal cups side by side.
bool IsValid(const ColorColumns& columns);

/// The front `compareRatio` of each column, and at least one cup of it, as in "1,2|4".
std::string GetSignature(const ColorColumns& columns, float compareRatio);

/// How many shuffles the sampler tries at most: 100 for each sample, but no more than 20 for each
/// distinct ordering of `colors`, since a few cups have few orderings, and shuffling on once all
/// have come up only keeps the designer waiting.
std::int64_t ShuffleLimit(const std::vector<int>& colors, int maxSamples);

/// Up to `maxSamples` valid shuffles of `inputColors`. No two agree on the front 70 % of every
/// column, and none was in `globalSeen`, to which they are added. Logs an error and gives none when
/// the heights do not add up to the number of colours.
std::vector<Pattern> GeneratePatterns(const std::vector<int>& inputColors,
                                      const std::vector<int>& columnHeights, Signatures& globalSeen,
                                      int maxSamples, engine::Random& random);

/// The exhaustive counterpart of the sampler: appends each distinct ordering of `colors` from
/// `index` on that is not yet in `seen`, valid or not.
void GeneratePermutations(Pattern colors, std::size_t index, std::vector<Pattern>& output,
                          Signatures& seen);

}  // namespace solver
