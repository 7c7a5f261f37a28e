#include "platform/sdl/sdl_fonts.h"

#include <algorithm>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/utf8.h"
#include "engine/device/assets.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/start_error.h"

namespace platform {
namespace {

/// By `engine::Font`.
constexpr std::string_view kFontFiles[] = {"fonts/title.otf", "fonts/label.otf", "fonts/log.ttf"};

/// SDL_ttf measures in whole pixels, so it is asked at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

/// Packs what names a cached result: 21 bits hold any character, and `detail` has 32.
std::uint64_t KeyOf(engine::Font font, char32_t character, std::uint32_t detail) {
  return (static_cast<std::uint64_t>(font) << 21 | character) << 32 | detail;
}

/// The part of a rendered line that has ink; the pen is at (`penX`, `baseline`) of the surface.
GlyphMask InkOf(const SDL_Surface& surface, int penX, int baseline) {
  const auto alphaAt = [&surface](int x, int y) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[y * surface.pitch / sizeof *pixels + x] >> 24);
  };
  SDL_Point min{surface.w, surface.h};
  SDL_Point max{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), y};
    }
  }
  if (max.x < 0) return {};

  GlyphMask mask{min.x - penX, baseline - min.y, max.x - min.x + 1, max.y - min.y + 1};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) mask.coverage.push_back(alphaAt(x, y));
  }
  return mask;
}

struct TtfLibrary {
  TtfLibrary() { TTF_Init(); }
  ~TtfLibrary() { TTF_Quit(); }
};

}  // namespace

class SdlFonts::Typeface {
 public:
  Typeface(const engine::Assets& assets, std::string_view path)
      : file_(assets.Read(path).value_or("")), measuring_(Open(path)), drawing_(Open(path)) {
    int top = 0;
    TTF_GlyphMetrics32(measuring_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<float>(top) / kMeasuringSize;
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character); }
  float CapHeight() const { return capHeight_; }

  // Only the shaping of a whole line knows these typefaces' kerning, so the advance is what the
  // character adds to a line.
  float Advance(char32_t character, char32_t next) const {
    const std::u32string rest = next ? std::u32string(1, next) : U"";
    return static_cast<float>(Width(character + rest) - Width(rest)) / kMeasuringSize;
  }

  GlyphMask Draw(char32_t character, int pixelSize) {
    TTF_Font* const font = drawing_.get();
    if (std::exchange(drawingSize_, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Owned<SDL_Surface> line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!line) return {};
    // The line is enlarged for a glyph that reaches out of it to the left or above.
    return InkOf(*line, std::max(0, -left), std::max(TTF_FontAscent(font), top));
  }

 private:
  using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  FontHandle Open(std::string_view path) const {
    SDL_RWops* const stream = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
    FontHandle font(TTF_OpenFontRW(stream, /*freesrc=*/1, kMeasuringSize), TTF_CloseFont);
    if (!font) throw StartError(fmt::format("The packaged file {} is missing or damaged.", path));
    // Glyphs are drawn scaled and between pixels, where hinting would only distort them.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  // Between two bars, so that no overhang at either end counts.
  int Width(const std::u32string& characters) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), engine::EncodeUtf8(U'|' + characters + U'|').c_str(), &width,
                 nullptr);
    return width;
  }

  TtfLibrary library_;
  std::string file_;
  FontHandle measuring_;
  FontHandle drawing_;
  int drawingSize_ = kMeasuringSize;
  float capHeight_ = 0;
};

SdlFonts::SdlFonts(const engine::Assets& assets) {
  for (const std::string_view path : kFontFiles) {
    typefaces_.push_back(std::make_unique<Typeface>(assets, path));
  }
}

SdlFonts::~SdlFonts() = default;

float SdlFonts::Advance(engine::Font font, char32_t character, char32_t next) {
  const auto [entry, isNew] = advances_.try_emplace(KeyOf(font, character, next));
  if (isNew) {
    const Source source = SourceOf(font, character);
    entry->second = source.typeface.Advance(source.character, source.typeface.Has(next) ? next : 0);
  }
  return entry->second;
}

float SdlFonts::CapHeight(engine::Font font) {
  return typefaces_[static_cast<int>(font)]->CapHeight();
}

engine::Glyph SdlFonts::Rasterize(engine::Font font, char32_t character, int pixelSize,
                                  int outlinePixels) {
  if (!atlas_) return {};
  const GlyphAtlas::Key key = KeyOf(font, character, pixelSize << 16 | outlinePixels);
  if (const engine::Glyph* glyph = atlas_->Find(key)) return *glyph;
  const Source source = SourceOf(font, character);
  return atlas_->Add(key, Grow(source.typeface.Draw(source.character, pixelSize), outlinePixels));
}

SdlFonts::Source SdlFonts::SourceOf(engine::Font font, char32_t character) {
  Typeface& wanted = *typefaces_[static_cast<int>(font)];
  if (wanted.Has(character)) return {wanted, character};
  for (const auto& typeface : typefaces_) {
    if (typeface->Has(character)) return {*typeface, character};
  }
  return {wanted, '?'};
}

}  // namespace platform
