#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/renderer.h"
#include "platform/sdl/handles.h"

namespace engine {
class Assets;
}

namespace platform {

/// A rectangle of whole pixels, y downward.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

class SdlRenderer final : public engine::Renderer {
 public:
  SdlRenderer(Owned<SDL_Renderer> renderer, const engine::Assets& assets)
      : assets_(assets), renderer_(std::move(renderer)) {}

  /// Clears the whole output, and draws into that area of it from then on.
  void BeginFrame(const PixelRect& area);
  void Present();

  engine::TextureId LoadTexture(std::string_view assetPath) override;
  void ReleaseTexture(std::string_view assetPath) override;
  void Draw(engine::TextureId texture, engine::Blend blend, const engine::Rect& clip,
            std::span<const engine::Vertex> vertices, std::span<const int> indices) override;

  /// A square texture of unknown content; `None` when there is no memory for it.
  engine::TextureId CreateTexture(int side);
  /// Replaces a part of a texture with 0xAARRGGBB pixels, row after row.
  void Upload(engine::TextureId texture, const PixelRect& part,
              std::span<const std::uint32_t> pixels);

  SDL_Renderer* Native() const { return renderer_.get(); }
  /// Null for `None`.
  SDL_Texture* Native(engine::TextureId texture) const;

 private:
  engine::TextureId Keep(SDL_Texture* texture);
  void SetClip(const engine::Rect& clip);

  const engine::Assets& assets_;
  Owned<SDL_Renderer> renderer_;
  /// A texture's id is its place here, counted from 1; a released one leaves its place empty for
  /// the next.
  std::vector<Owned<SDL_Texture>> textures_;
  std::map<std::string, engine::TextureId, std::less<>> loaded_;
  std::optional<engine::Rect> clip_;
};

}  // namespace platform
