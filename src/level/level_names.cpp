/*
 * Lays two numbered series of names end to end in a table, built on first use, and turns a file
 * number into a packaged path through it.
 */
#include "level/level_names.h"

#include <fmt/core.h>

namespace level {
namespace {

struct Series {
  std::string_view prefix;
  int first;
  int last;

  constexpr int Count() const { return last - first + 1; }
};

constexpr Series kMainSeries{"LevelsJson/Level", 1, 300};
// Follows the 300 main names, so file 301 is LevelBackUp/Level188 and file 413 is
// LevelBackUp/Level300.
constexpr Series kBackUpSeries{"LevelBackUp/Level", 188, 300};
// 300 + 113 = 413; a shorter table would let a valid file number index past its end.
static_assert(kMainSeries.Count() + kBackUpSeries.Count() == MaxLevel);

std::vector<std::string> MakeNames() {
  std::vector<std::string> names;
  for (const Series& series : {kMainSeries, kBackUpSeries}) {
    for (int number = series.first; number <= series.last; ++number) {
      names.push_back(fmt::format("{}{}", series.prefix, number));
    }
  }
  return names;
}

}  // namespace

const std::vector<std::string>& ListStringLevelLoad() {
  static const std::vector<std::string> names = MakeNames();
  return names;
}

std::string EncryptedLevelPath(int fileNumber) {
  return fmt::format("{}/{}", ENCRYPTED_LEVEL_FOLDER_PATH_NORMAL,
                     ListStringLevelLoad()[fileNumber - 1]);
}

}  // namespace level
