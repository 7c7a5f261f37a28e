#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

// Owners of SDL's objects, for headers that do not include SDL.
namespace platform {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running, where the machine can start it.
class Subsystem {
 public:
  /// One of the SDL_INIT_ flags.
  explicit Subsystem(std::uint32_t flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool IsRunning() const { return isRunning_; }

 private:
  std::uint32_t flag_;
  bool isRunning_ = false;
};

}  // namespace platform
