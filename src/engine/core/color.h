/*
 * A plain colour value with constexpr helpers for building, tinting and blending; results are not
 * clamped to the range.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1; not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds before the mask: for 0xff8000, channel(8) takes 0x80, which is 128 / 255,
    // about 0.5.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its hidden channels are black, so a Lerp from here to a bright colour passes through darker
// shades; WithAlpha(0) on that colour avoids this.
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
