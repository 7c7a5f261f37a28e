#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"

/// The client's JSON reader and writer. They keep no state, so any thread may use them.
namespace backend {

/// Arrays and objects nested deeper are neither read nor written.
inline constexpr int kMaxJsonDepth = 128;

/// Reads the first value of the text and ignores what follows it. Commas are optional.
std::optional<JsonValue> TryDeserializeObject(std::string_view json);
/// As above, but throws `JsonError`.
JsonValue DeserializeObject(std::string_view json);

/// Compact text; nothing when the value holds a number that is not finite or is nested too deeply.
std::optional<std::string> SerializeObject(const JsonValue& value);
/// A text as it is, anything else as its JSON.
std::string ToDisplayText(const JsonValue& value);

/// Turns \" \\ \b \n \r \t back into their characters. Any other backslash is dropped, as is that
/// of an escape in the last two characters.
std::string EscapeToJavascriptString(std::string_view text);

}  // namespace backend
