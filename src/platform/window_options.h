#pragma once

#include <optional>
#include <string>

namespace platform {

struct WindowOptions {
  std::string title = "Quendrix";
  /// In points; smaller, in proportion, on a display that has no room for it.
  int width = 540;
  int height = 960;
  /// A window that is wider than this (width over height) gets bars at its sides.
  std::optional<float> maxAspect = 0.75f;
};

}  // namespace platform
