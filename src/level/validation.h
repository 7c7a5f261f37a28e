#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/level_text.h"

namespace level {

inline constexpr int kMinGridSize = 2;
/// Far more than a screen can show, and still quick to build.
inline constexpr int kMaxGridSize = 128;

/// The groups on the grid and those that the tunnels hold.
int CountGroups(const LevelDataJson& level);

/// The first fault that keeps a board from being built of the record; nothing when it is sound.
/// Blocks that overlap or overhang the edge are no fault: the build leaves them out.
std::optional<std::string> FindFault(const LevelDataJson& level);

/// `ParseLevel`, for a level that is going to be played: a record with a fault is an error too.
LevelResult ParseValidLevel(std::string_view json);

}  // namespace level
