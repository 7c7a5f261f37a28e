#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/files.h"

// Files of the source tree, found from the folder that the build gives the suite, so that a test
// reads the same file wherever it is started from.
namespace support {

inline std::filesystem::path SourceFile(std::string_view relative) {
  return std::filesystem::path(QUENDRIX_SOURCE_DIR) / relative;
}

/// The file's text. A file that cannot be read fails the test that asked for it, by its name.
inline std::string ReadSourceFile(std::string_view relative) {
  const std::filesystem::path path = SourceFile(relative);
  std::optional<std::string> text = engine::ReadFile(path.string());
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return *std::move(text);
}

}  // namespace support
