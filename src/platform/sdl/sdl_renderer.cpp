/*
 * Draws the engine's triangles through an SDL renderer and owns the textures they use. A frame
 * runs from BeginFrame through Draw calls to Present. Textures from files and those made empty
 * share one table, where Keep hands out the ids and Native turns them back into SDL textures. The
 * clip last set is remembered, so that draws with the same one skip the call to SDL.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cstddef>

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/device/assets.h"
#include "platform/sdl/leak_amnesty.h"

namespace platform {
namespace {

using engine::TextureId;
using engine::Vertex;

// SDL reads the vertices where they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

/// What shows beside the game in a wide window.
constexpr SDL_Color kBarColor{24, 16, 40, 255};

int Round(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

void SdlRenderer::BeginFrame(const PixelRect& area) {
  SDL_RenderSetClipRect(Native(), nullptr);
  // Has to follow SDL's own state. With an old value left here, SetClip would take an equal
  // rectangle as already set, and the draw would go unclipped.
  clip_.reset();
  SDL_SetRenderDrawColor(Native(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(Native());
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  // From here on SDL counts places from the area's corner, so a vertex at (0, 0) lands on (area.x,
  // area.y).
  SDL_RenderSetViewport(Native(), &viewport);
}

void SdlRenderer::Present() {
  const LeakAmnesty amnesty;
  SDL_RenderPresent(Native());
}

TextureId SdlRenderer::LoadTexture(std::string_view assetPath) {
  if (const auto found = loaded_.find(assetPath); found != loaded_.end()) return found->second;

  const std::string png = assets_.Read(assetPath).value_or("");
  // The stream reads the bytes in place, so they must live until the load below has closed it.
  SDL_RWops* const stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  const TextureId texture = Keep(IMG_LoadTexture_RW(Native(), stream, /*freesrc=*/1));
  if (texture == TextureId::None) engine::LogError("Cannot load {}: {}", assetPath, SDL_GetError());
  // A failure is kept as None too, so a bad file is read and logged once and not on each call,
  // until ReleaseTexture forgets it.
  loaded_.emplace(assetPath, texture);
  return texture;
}

void SdlRenderer::ReleaseTexture(std::string_view assetPath) {
  const auto found = loaded_.find(assetPath);
  if (found == loaded_.end()) return;
  if (found->second != TextureId::None) {
    // The place is emptied and not erased, since erasing would shift the ids of the textures after
    // it. The released id may later name another texture, so callers must drop it.
    textures_[static_cast<std::size_t>(found->second) - 1].reset();
  }
  loaded_.erase(found);
}

void SdlRenderer::Draw(TextureId texture, engine::Blend blend, const engine::Rect& clip,
                       std::span<const Vertex> vertices, std::span<const int> indices) {
  SetClip(clip);
  const SDL_BlendMode mode = blend == engine::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode of plain geometry from the renderer, and that of textured geometry
  // from the texture.
  if (texture == TextureId::None) {
    SDL_SetRenderDrawBlendMode(Native(), mode);
  } else {
    SDL_SetTextureBlendMode(Native(texture), mode);
  }
  SDL_RenderGeometry(
      Native(), Native(texture), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
      static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

// Such a texture has no entry among the loaded paths, so ReleaseTexture cannot reach it and it
// lives as long as the renderer.
TextureId SdlRenderer::CreateTexture(int side) {
  return Keep(
      SDL_CreateTexture(Native(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side));
}

void SdlRenderer::Upload(TextureId texture, const PixelRect& part,
                         std::span<const std::uint32_t> pixels) {
  const SDL_Rect rect{part.x, part.y, part.width, part.height};
  const LeakAmnesty amnesty;
  // The last argument is the length of a row in bytes: 64 for a part 16 pixels wide. The span must
  // hold width times height pixels.
  SDL_UpdateTexture(Native(texture), &rect, pixels.data(),
                    part.width * static_cast<int>(sizeof(std::uint32_t)));
}

SDL_Texture* SdlRenderer::Native(TextureId texture) const {
  if (texture == TextureId::None) return nullptr;
  return textures_[static_cast<std::size_t>(texture) - 1].get();
}

// Takes ownership of the texture and fills the first empty place. With ids 1, 2 and 3 in use and 2
// released, the next texture gets 2 and the one after it 4.
TextureId SdlRenderer::Keep(SDL_Texture* texture) {
  if (!texture) return TextureId::None;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  auto place = std::ranges::find_if(textures_, [](const auto& kept) { return !kept; });
  if (place == textures_.end()) place = textures_.emplace(place);
  place->reset(texture);
  return static_cast<TextureId>(place - textures_.begin() + 1);
}

void SdlRenderer::SetClip(const engine::Rect& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  const int left = Round(clip.min.x);
  const int top = Round(clip.min.y);
  // The edges are rounded, not the size, so clips that share an edge still meet. From 10.4 to 20.6
  // gives 10 to 21, a width of 11.
  const SDL_Rect rect{left, top, Round(clip.max.x) - left, Round(clip.max.y) - top};
  SDL_RenderSetClipRect(Native(), &rect);
}

}  // namespace platform
