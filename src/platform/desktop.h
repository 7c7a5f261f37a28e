#pragma once

#include <string>

#include "platform/runtime.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/window.h"
#include "platform/start_error.h"
#include "platform/storage/storage.h"
#include "platform/system_clock.h"

namespace platform {

/// The platform of a program in a desktop window. Build the application on its runtime, then `Run`.
class Desktop {
 public:
  /// Throws `StartError`.
  Desktop(std::string dataFolder, const WindowOptions& window, engine::CanvasScaler scaler = {});

  Runtime& GetRuntime() { return runtime_; }

  /// Runs 60 frames a second until the window is closed or the process is asked to end. While the
  /// window is minimised the application is paused, as a phone's is in the background.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void SetPaused(bool paused);
  void Frame(float seconds);

  Storage storage_;
  Window window_;
  SdlRenderer renderer_;
  GlyphAtlas glyphs_{renderer_};
  SdlAudio audio_;
  SdlHaptics haptics_;
  SystemClock clock_;
  Runtime runtime_;
  bool isPaused_ = false;
  bool isClosed_ = false;
};

/// Tells the person who started the program why it cannot start: on the standard error stream, and
/// in a message box where there is a display to show one.
void ReportStartError(const char* title, const StartError& error);

}  // namespace platform
