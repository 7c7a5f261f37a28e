/*
 * Keeps booleans as integers and integer arrays as Base64 text in the preferences store.
 * SetIntArray and DecodeIntArray mirror each other byte for byte, so a change to the layout has to
 * be made in both.
 */
#include "player/stored_values.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"

namespace player {
namespace {

constexpr char kInt32Type = 1;
constexpr std::size_t kBytesPerValue = 4;

std::vector<int> DecodeIntArray(std::string_view key, std::string_view text) {
  const std::string bytes = engine::DecodeBase64(text).value_or("");
  // The type byte plus whole values always leaves a remainder of 1: three values take 13 bytes.
  // Text that fails to decode becomes empty, leaves 0 and stops here too, so front() below has a
  // byte to read.
  if (bytes.size() % kBytesPerValue != 1) {
    engine::LogError("Corrupt preference file for {}", key);
    return {};
  }
  if (bytes.front() != kInt32Type) {
    engine::LogError("{} is not an integer array", key);
    return {};
  }
  std::vector<int> values;
  for (std::size_t start = 1; start < bytes.size(); start += kBytesPerValue) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < kBytesPerValue; ++byte) {
      // The step through uint8_t keeps a byte of 128 or more from being sign-extended over the
      // higher bytes.
      value |= std::uint32_t{static_cast<std::uint8_t>(bytes[start + byte])} << 8 * byte;
    }
    values.push_back(static_cast<int>(value));
  }
  return values;
}

}  // namespace

bool GetBool(const engine::Preferences& preferences, std::string_view key, bool fallback) {
  return preferences.GetInt(key, fallback ? 1 : 0) == 1;
}

void SetBool(engine::Preferences& preferences, std::string_view key, bool value) {
  preferences.SetInt(key, value ? 1 : 0);
}

void SetIntArray(engine::Preferences& preferences, std::string_view key,
                 std::span<const int> values) {
  std::string bytes(1, kInt32Type);
  for (const int value : values) {
    for (std::size_t byte = 0; byte < kBytesPerValue; ++byte) {
      // The cast to char keeps the lowest eight bits of each shift: 258 is written as 2, 1, 0, 0.
      bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> 8 * byte);
    }
  }
  preferences.SetString(key, engine::EncodeBase64(bytes));
}

std::vector<int> GetIntArray(const engine::Preferences& preferences, std::string_view key,
                             int fallback, int size) {
  // Without the clamp, a negative size would convert to a huge element count.
  if (!preferences.HasKey(key)) return std::vector<int>(std::max(size, 0), fallback);
  return DecodeIntArray(key, preferences.GetString(key));
}

}  // namespace player
