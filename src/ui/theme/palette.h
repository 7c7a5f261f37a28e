#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

// The one palette. The code reads it directly; the build recolours the pictures from it.
namespace ui {

/// Three shades of one colour: `light` to `main` for a gradient, `dark` for its outline.
struct Shades {
  std::string_view name;
  engine::Color light;
  engine::Color main;
  engine::Color dark;
};

constexpr Shades MakeShades(std::string_view name, std::uint32_t light, std::uint32_t main,
                            std::uint32_t dark) {
  return {name, engine::Color::Hex(light), engine::Color::Hex(main), engine::Color::Hex(dark)};
}

/// By the board's colour id.
inline constexpr std::array kFruits{
    MakeShades("strawberry", 0xff7d7d, 0xf0303f, 0x9e1230),
    MakeShades("orange", 0xffc368, 0xff8c14, 0xb4500a),
    MakeShades("lemon", 0xfff6a0, 0xffdc1e, 0xb08a00),
    MakeShades("pear", 0xb6f06a, 0x5cc42c, 0x287a1c),
    MakeShades("blueberry", 0x84c6ff, 0x2a86f0, 0x174796),
    MakeShades("grape", 0xc896ff, 0x8a44e0, 0x4c1f92),
    MakeShades("peach", 0xffd2e6, 0xff8cc4, 0xc0447e),
};

/// The colours that buttons, panels and titles come in.
enum class Tone { Green, Blue, Gold, Red, Violet, Grey };

/// By `Tone`.
inline constexpr std::array kTones{
    MakeShades("green", 0x9bee4a, 0x46bc22, 0x23761a),
    MakeShades("blue", 0x6cd0ff, 0x2690ee, 0x17509e),
    MakeShades("gold", 0xffe465, 0xffab1a, 0xb4640a),
    MakeShades("red", 0xff8a80, 0xee3c48, 0x9e1c34),
    MakeShades("violet", 0xc79bff, 0x8f4fe6, 0x53269a),
    MakeShades("grey", 0xd5d9e4, 0xa2a9bd, 0x666e88),
};

constexpr const Shades& ShadesOf(Tone tone) { return kTones[static_cast<std::size_t>(tone)]; }

/// What the things in the pictures are made of.
inline constexpr std::array kMaterials{
    MakeShades("paper", 0xfffaf0, 0xffe9c4, 0xb07c44),
    MakeShades("wood", 0xf2b56e, 0xd88c48, 0x7a4420),
    MakeShades("steel", 0xf4f7fc, 0xa9b5cf, 0x5a6488),
    MakeShades("ice", 0xf0fdff, 0x8fd8ff, 0x3a94d8),
    MakeShades("leaf", 0x86e05a, 0x4cc23a, 0x1f6e22),
    MakeShades("coal", 0x5c5684, 0x34304e, 0x16142a),
};

/// Eyes, numbers on a light ground, and the outline of white text.
inline constexpr engine::Color kInk = engine::Color::Hex(0x3b2350);
/// Running text on cream.
inline constexpr engine::Color kCocoa = engine::Color::Hex(0x8a5a34);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfffaf0);
/// What a popup dims the screen with.
inline constexpr engine::Color kNight = engine::Color::Hex(0x1c1238);

}  // namespace ui
