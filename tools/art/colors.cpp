/*
 * Turns the palette words of an SVG source into text that can stand in the SVG. Placeholders
 * become hex colours, names or references to gradients; the gradients themselves are defined
 * later, by searching the finished text for such references. GradientUrl spells the reference for
 * both steps, so the search finds what the substitution wrote. A word that the palette lacks
 * throws.
 */
#include "art/colors.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "ui/theme/palette.h"

namespace art {
namespace {

struct NamedColor {
  std::string_view name;
  engine::Color color;
};

constexpr NamedColor kPlainColors[] = {
    {"ink", ui::kInk}, {"cocoa", ui::kCocoa}, {"cream", ui::kCream}, {"night", ui::kNight}};

// FindShades takes the first match in this order, and GradientsFor writes its definitions in it.
constexpr std::span<const ui::Shades> kFamilies[] = {ui::kFruits, ui::kTones, ui::kMaterials};

std::string Hex(engine::Color color) {
  // A channel of 0.5 gives 127.5, which lround takes to 128, written as 80.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

const ui::Shades& FindShades(std::string_view name) {
  for (const auto family : kFamilies) {
    for (const ui::Shades& shades : family) {
      if (shades.name == name) return shades;
    }
  }
  throw std::runtime_error(fmt::format("the palette has no \"{}\"", name));
}

std::vector<std::string> NamesOf(std::span<const ui::Shades> family) {
  std::vector<std::string> names;
  for (const ui::Shades& shades : family) names.emplace_back(shades.name);
  return names;
}

std::string GradientUrl(const ui::Shades& shades, std::string_view kind) {
  return fmt::format("url(#{}-{})", shades.name, kind);
}

}  // namespace

std::vector<std::string> VariantsOf(std::string_view word) {
  if (word == "fruits") return NamesOf(ui::kFruits);
  if (word == "tones") return NamesOf(ui::kTones);
  // The lookup makes an unknown word throw here instead of passing as a variant.
  return {std::string(FindShades(word).name)};
}

std::string ValueOf(std::string_view placeholder, std::string_view variant) {
  for (const NamedColor& plain : kPlainColors) {
    if (plain.name == placeholder) return Hex(plain.color);
  }
  // Without a dot, the placeholder is a field of the variant; with one, the part before the dot
  // names the entry. For a variant called plum, {main} and {plum.main} give the same colour.
  std::string_view entry = variant;
  std::string_view field = placeholder;
  if (const auto dot = placeholder.find('.'); dot != std::string_view::npos) {
    entry = placeholder.substr(0, dot);
    field = placeholder.substr(dot + 1);
  }
  // A bare field such as {main} has no entry in a picture without variants and ends in the error
  // below.
  if (!entry.empty()) {
    const ui::Shades& shades = FindShades(entry);
    if (field == "name") return std::string(shades.name);
    if (field == "light") return Hex(shades.light);
    if (field == "main") return Hex(shades.main);
    if (field == "dark") return Hex(shades.dark);
    if (field == "gradient" || field == "ball") return GradientUrl(shades, field);
  }
  // Doubled braces are fmt's way to write one, so the message shows the placeholder in its braces.
  throw std::runtime_error(fmt::format("{{{}}} means nothing here", placeholder));
}

std::string GradientsFor(std::string_view svg) {
  std::string definitions;
  for (const auto family : kFamilies) {
    for (const ui::Shades& shades : family) {
      // The whole reference is compared, from url( to the closing parenthesis, so no entry matches
      // inside the longer name of another.
      if (svg.find(GradientUrl(shades, "gradient")) != std::string_view::npos) {
        definitions +=
            fmt::format(R"(<linearGradient id="{}-gradient" x2="0" y2="1"><stop stop-color="{}"/>)"
                        R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                        shades.name, Hex(shades.light), Hex(shades.main));
      }
      if (svg.find(GradientUrl(shades, "ball")) != std::string_view::npos) {
        // The centre lies above and to the left of the middle, so the ball looks lit from there;
        // the main colour is reached at 0.7 of the radius.
        definitions += fmt::format(
            R"(<radialGradient id="{}-ball" cx=".36" cy=".28" r=".75"><stop stop-color="{}"/>)"
            R"(<stop offset=".7" stop-color="{}"/></radialGradient>)",
            shades.name, Hex(shades.light), Hex(shades.main));
      }
    }
  }
  return definitions;
}

}  // namespace art
