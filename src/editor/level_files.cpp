/*
 * Finds, reads, checks and writes the level files of the tool, and works out which base levels are
 * still unused. Reading goes through fixed steps: parse, mend the two kinds of value that can be
 * mended, then look for a fault, so a caller receives either a level within the tool's limits or
 * an error text. The list of base levels is rebuilt from the game's name table, and a record of
 * used positions is then replayed on it.
 */
#include "editor/level_files.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "level/level_names.h"

namespace editor {
namespace {

// Positions in the game's name table: its files 50 to 187, then the backups of 188 to 299.
constexpr int kFirstMainBase = 49;
// Each range includes its first position and excludes its end: 187 - 49 gives 138 main names and
// 412 - 300 gives 112 backups, 250 in all. The name table must hold at least 412 entries.
constexpr int kEndMainBase = 187;
constexpr int kFirstBackUpBase = 300;
constexpr int kEndBackUpBase = 412;
constexpr int kLastColor = level::kColorCount - 1;
constexpr int kLastDirection = 3;

// Keeps the first fault only: once fault_ is set, Range and Anchor do nothing. It refers to the
// level without copying it, so the level must outlive the finder.
class FaultFinder {
 public:
  explicit FaultFinder(const level::LevelDataJson& data) : data_(data) {}

  std::optional<std::string> Find() {
    Range("the width", data_.SizeX, level::kMinGridSize, level::kMaxGridSize);
    Range("the height", data_.SizeY, level::kMinGridSize, level::kMaxGridSize);
    // The positions below are judged against the width and height, so they mean nothing until both
    // are in range.
    if (fault_) return fault_;
    for (const auto& group : data_.ListGroupHuman) {
      Anchor("a group", group.indexX, group.indexY);
      Range("a group's colour", group.ColorIdGroup, 0, kLastColor);
    }
    for (const auto& hole : data_.listHoles) {
      Anchor("a hole", hole.indexX, hole.indexY);
      Range("a hole's colour", hole.ColorIdHole, 0, kLastColor);
      // Only kNoColor is let through as "no layer". ReadLevelFile has turned other negative values
      // into it before this check.
      if (hole.UpColorId != level::kNoColor) {
        Range("a hole's layer colour", hole.UpColorId, 0, kLastColor);
      }
    }
    for (const auto& obstacle : data_.listObstacles) {
      Anchor("an obstacle", obstacle.indexX, obstacle.indexY);
    }
    for (const auto& tunnel : data_.listTunnels) {
      Anchor("a tunnel", tunnel.indexX, tunnel.indexY);
      // Directions above 3 have already been set to 0 when the level comes from ReadLevelFile, but
      // a negative one is still reported here.
      Range("a tunnel's direction", tunnel.DirectTunnel, 0, kLastDirection);
      for (const int color : tunnel.listColorIdGroupMan) {
        Range("a tunnel's colour", color, 0, kLastColor);
      }
    }
    for (const auto& column : data_.ListVerticalHoleExitJsons) {
      for (const auto& cup : column.ListHoleExitJson) {
        Range("a cup's colour", cup.ColorIdHoleExit, 0, kLastColor);
      }
    }
    return fault_;
  }

 private:
  // Both limits are allowed values.
  void Range(std::string_view what, int value, int min, int max) {
    if (!fault_ && (value < min || value > max)) {
      fault_ = fmt::format("{} is {}, outside {} to {}", what, value, min, max);
    }
  }

  // The size itself is already outside: with a width of 10, x may be 0 to 9. Only the anchor cell
  // is checked, not other cells that a piece may cover.
  void Anchor(std::string_view what, int x, int y) {
    if (!fault_ && (x < 0 || y < 0 || x >= data_.SizeX || y >= data_.SizeY)) {
      fault_ = fmt::format("{} stands at ({}, {}), off the grid", what, x, y);
    }
  }

  const level::LevelDataJson& data_;
  std::optional<std::string> fault_;
};

// A tunnel's direction beyond the four is taken as up, so that the file opens to be mended.
void TakeWildDirectionsAsUp(level::LevelDataJson& data, const std::filesystem::path& path) {
  for (level::TunnelJson& tunnel : data.listTunnels) {
    if (tunnel.DirectTunnel <= kLastDirection) continue;
    engine::LogWarning("{}: a tunnel's direction {} is taken as 0, up", path.string(),
                       tunnel.DirectTunnel);
    tunnel.DirectTunnel = 0;
  }
}

// Any negative layer colour means no layer, as in the game; the tool knows it only as -1.
void TakeNegativeLayersAsNone(level::LevelDataJson& data) {
  for (level::HoleJson& hole : data.listHoles) {
    if (hole.UpColorId < 0) hole.UpColorId = level::kNoColor;
  }
}

}  // namespace

// The whole text has to be the number. "-3" is read, while "12a", " 12", "+12", an empty text and
// a number too large for an int all give nullopt.
std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return value;
}

// The order matters as much as the names, because the record of used levels stores positions in
// this list.
std::vector<std::string> BaseLevelNames() {
  const std::vector<std::string>& all = level::ListStringLevelLoad();
  std::vector<std::string> names(all.begin() + kFirstMainBase, all.begin() + kEndMainBase);
  names.insert(names.end(), all.begin() + kFirstBackUpBase, all.begin() + kEndBackUpBase);
  return names;
}

// Each position counts in the list as the earlier removals left it. With the names A, B, C, D the
// record "1;1" removes B and then C, leaving A and D. A piece that is skipped removes nothing, so
// it doesn't shift those after it.
void ReplayUsedBaseLevels(std::vector<std::string>& names, std::string_view record) {
  while (!record.empty()) {
    const std::size_t end = std::min(record.find(';'), record.size());
    const std::string_view piece = record.substr(0, end);
    // The last piece may have no separator, and then end + 1 would be past the record; the limit
    // lets the loop finish on an empty view.
    record.remove_prefix(std::min(end + 1, record.size()));
    const std::optional<int> position = ParseWholeNumber(piece);
    if (position && *position >= 0 && *position < std::ssize(names)) {
      names.erase(names.begin() + *position);
    } else {
      engine::LogWarning("The used base level \"{}\" is no position in the list; skipped", piece);
    }
  }
}

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char character : name) {
    // Where char is signed, bytes of 0x80 and up are negative. Without the cast they would count
    // as control characters, and names with accented letters in UTF-8 would be refused.
    if (character == '/' || character == '\\' || static_cast<unsigned char>(character) < 0x20) {
      return false;
    }
  }
  return name.find("..") == std::string_view::npos;
}

std::optional<std::string> FindEditFault(const level::LevelDataJson& data) {
  return FaultFinder(data).Find();
}

std::filesystem::path ProjectFolder::PackFolder() const { return DataFolder() / "LevelsQuendrix"; }

std::filesystem::path ProjectFolder::SavedFolder() const {
  return DataFolder() / "Resources" / "LevelsJson";
}

std::filesystem::path ProjectFolder::BaseLevelPath(std::string_view name) const {
  return PackFolder() / (std::string(name) + ".json");
}

// Gives nullopt for a name that IsSafeFileName refuses, so the result has to be tested before use.
// The ending is appended to the text, so a name with a dot keeps it: "Level.1" becomes
// "Level.1.json".
std::optional<std::filesystem::path> ProjectFolder::SavedLevelPath(std::string_view name) const {
  if (!IsSafeFileName(name)) return std::nullopt;
  return SavedFolder() / (std::string(name) + ".json");
}

level::LevelResult ReadLevelFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::ReadFile(path.string());
  if (!text) return {.error = fmt::format("There is no level file at {}", path.string())};
  level::LevelResult result = level::ParseLevel(*text);
  if (result.level) {
    // Both repairs must come before the fault check, or a direction of 5 would make the file
    // unreadable instead of becoming 0 with a warning.
    TakeWildDirectionsAsUp(*result.level, path);
    TakeNegativeLayersAsNone(*result.level);
    // Replacing the whole result also drops the parsed level, so a level and an error are not
    // handed out together.
    if (const auto fault = FindEditFault(*result.level)) result = {.error = *fault};
  }
  if (!result.level)
    result.error = fmt::format("{} cannot be opened: {}", path.string(), result.error);
  return result;
}

// The result is the error text, so nullopt means that the file was written.
std::optional<std::string> WriteLevelFile(const std::filesystem::path& path,
                                          const level::LevelDataJson& data) {
  const std::string text = level::WriteLevel(data, level::JsonLayout::Indented);
  if (engine::WriteFile(path.string(), text)) return std::nullopt;
  return fmt::format("{} could not be written", path.string());
}

}  // namespace editor
