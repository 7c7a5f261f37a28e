#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet with "=" padding and no line breaks.
std::string EncodeBase64(std::string_view bytes);
/// Nothing when the text is not in that form.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
