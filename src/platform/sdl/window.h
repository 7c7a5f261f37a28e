#pragma once

#include <optional>

#include "platform/sdl/handles.h"
#include "platform/sdl/sdl_input.h"
#include "platform/window_options.h"

namespace platform {

/// A resizable window on the desktop.
class Window {
 public:
  /// Throws `StartError` when there is no display.
  explicit Window(const WindowOptions& options);

  /// Once only. Throws `StartError`.
  Owned<SDL_Renderer> CreateRenderer();

  Viewport CurrentViewport() const;
  bool IsMinimised() const;

 private:
  std::optional<float> maxAspect_;
  Subsystem video_;
  Owned<SDL_Window> window_;
};

}  // namespace platform
