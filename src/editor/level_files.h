#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_text.h"
#include "level/validation.h"

// The level files of a project folder: the base levels that new levels start from, and the levels
// that the tool saves.
namespace editor {

/// The preferences key of the base levels used so far.
inline constexpr std::string_view kBaseLevelUsedKey = "BaseLevelUsed";
/// The largest grid that the tool makes; it opens any that the game can build.
inline constexpr int kMaxToolGridSize = 40;

/// A number in decimal, and nothing else.
std::optional<int> ParseWholeNumber(std::string_view text);

/// The 250 base-level names, "LevelsJson/Level50" to "LevelBackUp/Level299", in their order.
std::vector<std::string> BaseLevelNames();

/// Takes the used base levels out of the full list: each entry of `record` (positions joined by
/// ";") is the position that one had when it was taken out. An entry that is no position in the
/// list as it then stands is skipped, with a logged warning.
void ReplayUsedBaseLevels(std::vector<std::string>& names, std::string_view record);

/// Whether a name can be a file of its folder: not empty, no folder separator, no "..", no
/// control character, and not starting with a dot.
bool IsSafeFileName(std::string_view name);

/// Whether a record can be shown and edited: sizes that the game can build, every anchor on
/// the grid, colours and directions in range. Nothing when it can; else the fault.
std::optional<std::string> FindEditFault(const level::LevelDataJson& data);

/// A project folder, such as the repository.
class ProjectFolder {
 public:
  explicit ProjectFolder(std::filesystem::path root) : root_(std::move(root)) {}

  /// The project's data: assets. The layout search keeps its reports under it, in Reports.
  std::filesystem::path DataFolder() const { return root_ / "assets"; }
  /// The plain files of the game's levels: assets/LevelsQuendrix.
  std::filesystem::path PackFolder() const;
  /// Where the tool saves: assets/Resources/LevelsJson.
  std::filesystem::path SavedFolder() const;

  /// A base level by its name, as "LevelsJson/Level50".
  std::filesystem::path BaseLevelPath(std::string_view name) const;
  /// A saved level by its name, as "Level57"; nothing for a name that would leave the folder.
  std::optional<std::filesystem::path> SavedLevelPath(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

/// Reads a level file and checks it with `FindEditFault`, taking a tunnel's direction above 3 as 0
/// (up), with a logged warning. The error names the file.
level::LevelResult ReadLevelFile(const std::filesystem::path& path);

/// Writes the record indented, through a temporary file that takes the old one's place only once
/// it is whole. Nothing on success; else why not.
std::optional<std::string> WriteLevelFile(const std::filesystem::path& path,
                                          const level::LevelDataJson& data);

}  // namespace editor
