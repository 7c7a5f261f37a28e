#pragma once

#include "engine/device/device.h"
#include "engine/scene/stage.h"
#include "platform/sdl/sdl_fonts.h"

namespace platform {

class GlyphAtlas;
class SdlRenderer;
class Storage;
struct PixelRect;

/// One run of an application: the stage and the device that it is built on, and what a frame is.
/// The window and the play-test driver differ only in what they hand in and when they call it.
class Runtime {
 public:
  /// Throws `StartError`.
  Runtime(Storage& storage, engine::Audio& audio, engine::Haptics& haptics,
          const engine::WallClock& clock, engine::CanvasScaler scaler);

  engine::Stage& GetStage() { return stage_; }
  const engine::Device& GetDevice() const { return device_; }
  Storage& GetStorage() const { return storage_; }

  /// Runs one frame and commits all that it stored.
  void Frame(float seconds);
  void Draw(SdlRenderer& renderer, GlyphAtlas& glyphs, const PixelRect& area);
  /// Tells the application that it ends, and commits what it stores then.
  void Quit();

 private:
  Storage& storage_;
  engine::AppEvents events_;
  engine::Device device_;
  SdlFonts fonts_;
  engine::Stage stage_;
};

}  // namespace platform
