/*
 * Translates SDL events into the engine's input events and key names. Pointer places arrive in
 * window points and leave as game pixels, by way of the Viewport that the caller passes with each
 * event. That viewport must match the window's present size, or presses land in the wrong place.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

using engine::Vec2;

// Scaling comes first because the corner is in pixels. At 2 pixels per point and a corner of (100,
// 0), the point (60, 10) becomes (20, 20).
Vec2 ToPixel(int x, int y, const Viewport& viewport) {
  const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
  return point * viewport.pixelsPerPoint - viewport.Corner();
}

std::optional<engine::InputEvent> TranslateButton(const SDL_MouseButtonEvent& event,
                                                  const Viewport& viewport) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
  const Vec2 pixel = ToPixel(event.x, event.y, viewport);
  const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
  // Only presses are held to the game's area. A release outside it still goes through, so a press
  // that began inside and was dragged out gets its end.
  if (isDown && !viewport.Contains(pixel)) return std::nullopt;
  return engine::PointerChanged{pixel, isDown,
                                event.button == SDL_BUTTON_LEFT ? engine::PointerButton::Primary
                                                                : engine::PointerButton::Secondary};
}

std::string NameOf(SDL_Keycode key) {
  // The keypad's Enter takes the name of Return, so listeners need to know just one.
  return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
}

}  // namespace

Viewport Viewport::Fit(int width, int height, std::optional<float> maxAspect) {
  // A 1920 by 1080 window with a limit of 1.5 shows 1620 pixels, starting at x = 150. A window
  // narrower than the limit keeps its full width.
  const int shown = maxAspect
                        ? std::min(width, static_cast<int>(static_cast<float>(height) * *maxAspect))
                        : width;
  return {.area = {(width - shown) / 2, 0, shown, height}};
}

// SDL reports the first finger on a touch screen as the mouse's left button, so this is touch too.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Viewport& viewport) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return engine::PointerMoved{ToPixel(event.motion.x, event.motion.y, viewport)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(event.button, viewport);
    case SDL_MOUSEWHEEL:
      return engine::WheelTurned{ToPixel(event.wheel.mouseX, event.wheel.mouseY, viewport),
                                 event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, and each repeat is passed on as
      // another press.
      return engine::KeyChanged{NameOf(event.key.keysym.sym), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
      return engine::TextTyped{event.text.text};
    default:
      return std::nullopt;
  }
}

std::optional<std::string> KeyNamed(const std::string& name) {
  // By scancode, since SDL knows the keycodes of named keys only once it has a display.
  const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  // SDL's lookup ignores case, and the name it gives back has the usual spelling: "return" becomes
  // "Return".
  return SDL_GetScancodeName(scancode);
}

}  // namespace platform
