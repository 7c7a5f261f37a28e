#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/sdl/leak_amnesty.h"
#include "platform/start_error.h"

namespace platform {
namespace {

Subsystem StartUnseenVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing here reads SDL's events, so a signal that became one would never end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return Subsystem(SDL_INIT_VIDEO);
}

/// An OpenGL window loads the system's whole graphics driver, which SDL's software renderer
/// would never use.
bool IsSoftwareAskedFor() {
  const char* const driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && SDL_strcasecmp(driver, "software") == 0;
}

Owned<SDL_Surface> OpaqueSurface(int width, int height) {
  return Owned<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
}

}  // namespace

Offscreen::Offscreen(int width, int height, const engine::Assets& assets)
    : width_(width),
      height_(height),
      video_(StartUnseenVideo()),
      renderer_(CreateRenderer(), assets) {}

Owned<SDL_Renderer> Offscreen::CreateRenderer() {
  const LeakAmnesty amnesty;
  Owned<SDL_Renderer> renderer;
  if (video_.IsRunning() && !IsSoftwareAskedFor()) {
    window_.reset(SDL_CreateWindow("", 0, 0, width_, height_, SDL_WINDOW_OPENGL));
  }
  if (window_) renderer.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (renderer) return renderer;

  softwareTarget_ = OpaqueSurface(width_, height_);
  renderer.reset(SDL_CreateSoftwareRenderer(softwareTarget_.get()));
  if (!renderer) throw StartError(fmt::format("Cannot draw: {}.", SDL_GetError()));
  return renderer;
}

Owned<SDL_Surface> Offscreen::Capture() {
  Owned<SDL_Surface> picture = OpaqueSurface(width_, height_);
  // SDL reads only what lies in the viewport.
  SDL_RenderSetViewport(renderer_.Native(), nullptr);
  if (picture) {
    const LeakAmnesty amnesty;
    SDL_RenderReadPixels(renderer_.Native(), nullptr, picture->format->format, picture->pixels,
                         picture->pitch);
  }
  return picture;
}

bool Offscreen::SavePng(const std::string& path) {
  const Owned<SDL_Surface> picture = Capture();
  return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

}  // namespace platform
