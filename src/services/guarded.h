#pragma once

#include <exception>

#include "engine/core/log.h"

namespace services {

/// Runs a step that the game can do without: what it throws is logged and goes no further.
template <class Step>
void Guarded(Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    engine::LogError("Ex:{}", failure.what());
  }
}

}  // namespace services
