#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}

// Booleans and integer arrays in the preferences store.
namespace player {

/// Stored as the integer 1 or 0; any other integer reads as false.
bool GetBool(const engine::Preferences& preferences, std::string_view key, bool fallback = false);
void SetBool(engine::Preferences& preferences, std::string_view key, bool value);

/// Stored as the Base64 of the type byte 1 and four little-endian bytes for each value.
void SetIntArray(engine::Preferences& preferences, std::string_view key,
                 std::span<const int> values);
/// An absent key gives `size` elements of `fallback`; a present one gives what it holds, however
/// long, and empty when its text is damaged. A caller that indexes fixed rows sizes the array
/// itself.
std::vector<int> GetIntArray(const engine::Preferences& preferences, std::string_view key,
                             int fallback, int size);

}  // namespace player
