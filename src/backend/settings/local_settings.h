#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

inline constexpr std::string_view kLocalSettingsFileName = "zubeno.local.settings.json";

/// A value of the developer's local settings file, which is looked for in the current folder and
/// then in the temporary one. Gives "" without a file, and nothing when the key is absent or null.
/// Throws `JsonError` when the file is not a JSON object.
std::optional<std::string> GetLocalSettingsFileProperty(std::string_view propertyKey);

}  // namespace backend
