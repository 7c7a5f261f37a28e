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
};

}  // namespace ui
