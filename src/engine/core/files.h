#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file; nothing when there is none or it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Creates or replaces a file, and the folders above it. The new bytes take the file's place only
/// once they are all written, so a failure, which gives false, leaves the old ones.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
