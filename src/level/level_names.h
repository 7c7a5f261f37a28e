#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which file a level plays. Levels and files are both numbered from 1.
namespace level {

/// The number of level files.
inline constexpr int MaxLevel = 413;
/// The first file that is played again once the player is past the last.
inline constexpr int loopStartLevel = 51;

/// The packaged folder of the encrypted files.
inline constexpr std::string_view ENCRYPTED_LEVEL_FOLDER_PATH_NORMAL = "LevelsEncypted";

/// The name table: entry n - 1 names file n, as in "LevelsJson/Level1".
const std::vector<std::string>& ListStringLevelLoad();

/// The packaged path of a file from 1 to `MaxLevel`.
std::string EncryptedLevelPath(int fileNumber);

/// The loop rule. Any stored level gives a file from 1 to `MaxLevel`.
constexpr int FileNumberOfLevel(int level) {
  if (level <= MaxLevel) return level < 1 ? 1 : level;
  return loopStartLevel + (level - MaxLevel) % (MaxLevel - loopStartLevel + 1);
}

}  // namespace level
