#pragma once

#include <optional>
#include <string>

#include "level/level_names.h"
#include "level/level_text.h"

namespace engine {
class Assets;
}

namespace level {

/// The game's levels, read from their encrypted files.
class LevelLibrary {
 public:
  explicit LevelLibrary(const engine::Assets& assets) : assets_(assets) {}

  /// The validated record of a file (see `FileNumberOfLevel`), or an error that names the file and
  /// its fault.
  LevelResult Load(int fileNumber) const;

  /// From now on this plain JSON text stands in for every file. For play-testing.
  void ServeForEveryLevel(std::string json) { standIn_ = std::move(json); }

 private:
  const engine::Assets& assets_;
  std::optional<std::string> standIn_;
};

}  // namespace level
