#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/device/fonts.h"
#include "platform/sdl/glyph_mask.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

/// The glyphs drawn so far, on shelves in a few textures, so that a text is one draw call.
class GlyphAtlas {
 public:
  using Key = std::uint64_t;

  explicit GlyphAtlas(SdlRenderer& renderer) : renderer_(renderer) {}

  /// Between frames: starts afresh once it has grown large, as a resized window leaves sizes behind
  /// that nothing shows any more.
  void Trim();

  /// Null when it is not there.
  const engine::Glyph* Find(Key key) const;
  engine::Glyph Add(Key key, const GlyphMask& mask);

 private:
  struct Shelf {
    std::size_t page = 0;
    /// What is left of it.
    PixelRect room;
  };

  Shelf& ShelfFor(int width, int height);

  SdlRenderer& renderer_;
  std::vector<engine::TextureId> pages_;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, engine::Glyph> glyphs_;
};

}  // namespace platform
