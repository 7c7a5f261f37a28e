#pragma once

#include <functional>

#include "platform/runtime.h"
#include "playtest/driver.h"

namespace support {

/// A program that is only what `build` puts on the stage: for playing, or drawing, one view alone.
inline playtest::Launcher SceneLauncher(std::function<void(platform::Runtime&)> build) {
  return {.start = [build](platform::Runtime& runtime, const playtest::Options&) {
    build(runtime);
    return std::make_unique<playtest::Program>();
  }};
}

}  // namespace support
