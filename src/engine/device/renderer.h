#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

/// Names a texture of the renderer that handed it out.
enum class TextureId { None = 0 };

enum class Blend { Alpha, Add };

struct Vertex {
  /// In pixels of the game's area of the window, y downward.
  Vec2 position;
  std::uint8_t r, g, b, a;
  /// From 0 to 1 across the texture, y downward.
  Vec2 uv;
};

/// Draws triangles. The platform clears the frame before the stage draws and presents it after.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// The texture of a packaged PNG file, loaded at the first call; `None` when it cannot be read.
  virtual TextureId LoadTexture(std::string_view assetPath) = 0;
  /// Frees the texture of a file that `LoadTexture` loaded, whose id may then name another one; a
  /// later `LoadTexture` of the file loads it afresh. A file that is not loaded is left alone.
  virtual void ReleaseTexture(std::string_view assetPath) = 0;

  /// Three indices make a triangle, sampled bilinearly. Without a texture it is the vertices'
  /// colour. Nothing is drawn outside `clip`, which is in the vertices' pixels.
  virtual void Draw(TextureId texture, Blend blend, const Rect& clip,
                    std::span<const Vertex> vertices, std::span<const int> indices) = 0;
};

}  // namespace engine
