#pragma once

#include "engine/core/signal.h"

namespace engine {
class Stage;
}

namespace ui {

class SoundController;

/// What every view shares. Its owner keeps it, and what it refers to, until the views are gone.
struct Context {
  engine::Stage& stage;
  SoundController& sound;
  /// True at each `Show` of a popup and false at each `Hide`, whatever other popups are open.
  /// The board stops taking taps in between.
  engine::Signal<bool> pauseChanged;
  /// Above zero while a button answers a click. A popup that is asked to open at any other time
  /// opens by itself, and waits for the popup in front to close.
  int clicksAnswered = 0;
};

}  // namespace ui
