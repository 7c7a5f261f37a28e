#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/level_json.h"

namespace level {

/// A level, or why there is none.
struct LevelResult {
  std::optional<LevelDataJson> level;
  /// Names the fault; empty when there is a level.
  std::string error;
};

/// Reads the record without judging it, so the level tool can open a board that is not finished.
/// An absent key leaves its field's default and an unknown key is ignored. Never throws.
LevelResult ParseLevel(std::string_view json);

enum class JsonLayout {
  /// A field to a line, as the level tool saves.
  Indented,
  /// A group, hole, obstacle, tunnel or column to a line, as the level pack is kept.
  Compact,
};

std::string WriteLevel(const LevelDataJson& level, JsonLayout layout);

}  // namespace level
