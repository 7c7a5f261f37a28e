#pragma once

#include <functional>
#include <memory>

#include "engine/scene/stage.h"
#include "platform/window_options.h"

namespace platform {
class Runtime;
}

namespace playtest {

struct Options;

/// What the driver plays: it builds itself on a runtime, and runs for as long as it lives.
class Program {
 public:
  virtual ~Program() = default;
};

/// How to start one kind of program.
struct Launcher {
  std::function<std::unique_ptr<Program>(platform::Runtime&, const Options&)> start;
  engine::CanvasScaler scaler;
  platform::WindowOptions window;
};

}  // namespace playtest
