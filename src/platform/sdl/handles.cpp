/*
 * Frees SDL's objects with the matching SDL calls and balances each successful start of a
 * subsystem with one stop.
 */
#include "platform/sdl/handles.h"

#include <SDL.h>

#include "platform/sdl/leak_amnesty.h"

namespace platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
  const LeakAmnesty amnesty;
  isRunning_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  // SDL counts the starts, so stopping after a failed one could end the subsystem for another
  // owner.
  if (isRunning_) SDL_QuitSubSystem(flag_);
}

}  // namespace platform
