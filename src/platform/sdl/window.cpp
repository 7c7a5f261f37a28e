/*
 * Opens the desktop window and reports how the game lies in it. The constructor starts SDL's video
 * and makes the window hidden; CreateRenderer then gives it a renderer and shows it.
 * CurrentViewport measures the window anew on each call, so a resize or a move to a denser display
 * shows up in the next one.
 */
#include "platform/sdl/window.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/sdl/leak_amnesty.h"
#include "platform/start_error.h"

namespace platform {
namespace {

/// Room for the title bar and the frame, in points.
constexpr int kDecoration = 64;
// The least width and height a player can shrink the window to, in points.
constexpr int kMinSide = 240;

Subsystem StartVideo() {
  // The hints come before the subsystem starts, since SDL reads some of them only while starting.
  SDL_SetHint(SDL_HINT_APP_NAME, "Quendrix");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // A puzzle in a window has no business keeping the screen awake or the compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return Subsystem(SDL_INIT_VIDEO);
}

/// Without a display SDL falls back on a driver that shows nothing, unasked.
bool IsUnseen() {
  // Needs running video: otherwise SDL gives null, from which no string_view can be made. The
  // constructor therefore tests IsRunning first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint, or by its environment variable, was asked for and is accepted.
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Point SizeOnDisplay(const WindowOptions& options) {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return {options.width, options.height};
  // One factor for both sides keeps the shape, and 1.0 prevents enlarging. For 1000 by 2000 in a
  // room of 1920 by 1064, the height allows 1000 / 2000, so the window becomes 500 by 1000.
  const double scale = std::min({1.0, static_cast<double>(room.w) / options.width,
                                 static_cast<double>(room.h - kDecoration) / options.height});
  return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

}  // namespace

Window::Window(const WindowOptions& options) : maxAspect_(options.maxAspect), video_(StartVideo()) {
  if (!video_.IsRunning() || IsUnseen()) {
    throw StartError(
        "There is no display to open a window on. Start Quendrix from a desktop session, or use "
        "quendrix-playtest, which needs none.");
  }
  const SDL_Point size = SizeOnDisplay(options);
  // Hidden until it has its renderer, for which SDL may have to make it anew.
  window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw StartError(fmt::format("Cannot open a window: {}.", SDL_GetError()));
}

Owned<SDL_Renderer> Window::CreateRenderer() {
  const LeakAmnesty amnesty;
  Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Software drawing is the fallback when no driver offers a renderer with vertical sync.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) throw StartError(fmt::format("Cannot draw in the window: {}.", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kMinSide, kMinSide);
  SDL_ShowWindow(window_.get());
  return renderer;
}

Viewport Window::CurrentViewport() const {
  SDL_Point points{};
  SDL_Point pixels{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
  Viewport viewport = Viewport::Fit(pixels.x, pixels.y, maxAspect_);
  // A window 800 points and 1600 pixels wide gives 2. The lower bound of 1 avoids dividing by zero
  // when the width is reported as 0.
  viewport.pixelsPerPoint =
      static_cast<float>(pixels.x) / static_cast<float>(std::max(1, points.x));
  return viewport;
}

bool Window::IsMinimised() const {
  // Hidden counts as well, so this is true until CreateRenderer has shown the window.
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace platform
