/*
 * Strings an application's frame together: storage problems are reported first, then the stage
 * advances, then preferences are committed. Drawing is separate and lends the fonts an atlas for
 * its duration.
 */
#include "platform/runtime.h"

#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/storage/storage.h"

namespace platform {

// Members are built in the order of the class, so events_ exists before device_ takes it.
Runtime::Runtime(Storage& storage, engine::Audio& audio, engine::Haptics& haptics,
                 const engine::WallClock& clock, engine::CanvasScaler scaler)
    : storage_(storage),
      device_{storage.Assets(), audio, haptics, storage.Preferences(), clock, events_},
      fonts_(storage.Assets()),
      stage_(storage.Assets(), fonts_, scaler) {}

void Runtime::Frame(float seconds) {
  while (const auto message = storage_.TakeMessage()) events_.problemReported.Emit(*message);
  stage_.Frame(seconds);
  device_.preferences.Commit();
}

void Runtime::Draw(SdlRenderer& renderer, GlyphAtlas& glyphs, const PixelRect& area) {
  renderer.BeginFrame(area);
  glyphs.Trim();
  fonts_.SetAtlas(&glyphs);
  stage_.Draw(renderer);
  // The atlas belongs to the caller, so no pointer to it is kept between draws.
  fonts_.SetAtlas(nullptr);
}

void Runtime::Quit() {
  events_.quitting.Emit();
  device_.preferences.Commit();
}

}  // namespace platform
