#pragma once

#include <array>
#include <string_view>

namespace board {

/// A mechanic, announced at the level that first has it.
struct DataFeature {
  /// Also part of a storage key.
  std::string_view nameFeature;
  int levelUnlock;
  std::string_view featureSprite;
  /// How it works, in a line.
  std::string_view description;
};

/// By rising level.
inline constexpr std::array<DataFeature, 8> DataNewFeature{{
    {"Hidden Fruit", 8, "feature/hidden", "Clear the fruit beside them to see what they are."},
    {"Tunnel", 13, "feature/tunnel", "Clear its exit and more fruit come out."},
    {"Frozen Fruit", 18, "feature/ice_group", "Every fruit you blend melts the ice a little."},
    {"Closed Blender", 24, "feature/closed_hole", "It takes this many fruit, then makes way."},
    {"Lock and Key", 32, "feature/lock_key", "Use the blender with the key to open the lock."},
    {"Layered Blender", 40, "feature/color_layer", "Fill the top blender to free the one below."},
    {"Bomb", 51, "feature/bomb", "Blend all fruit of its color before the moves run out."},
    {"Frozen Blender", 60, "feature/ice_hole", "Blend other fruit to thaw it."},
}};

}  // namespace board
