#pragma once

#include <string>

#include "engine/core/signal.h"

namespace engine {

/// What the operating system tells the application, always on the main thread between frames.
struct AppEvents {
  /// True when the application gains the input focus, false when it loses it.
  Signal<bool> focusChanged;
  /// True when the application goes to the background, false when it returns.
  Signal<bool> pauseChanged;
  /// The last event; what its listeners store is still committed.
  Signal<> quitting;
  /// A link was opened with the application.
  Signal<const std::string&> linkOpened;
  /// Something that the player must be told, such as that the save was damaged.
  Signal<const std::string&> problemReported;
};

}  // namespace engine
