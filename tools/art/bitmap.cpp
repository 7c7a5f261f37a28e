/*
 * Reads and writes PNG files through libpng's simplified interface and derives new bitmaps from
 * old ones. Both directions use four 8-bit channels, the layout of Pixel, so libpng works directly
 * on the pixel vector. Halving, bleeding and pasting read their source through Nearest, so none of
 * them needs a special case at the edges.
 */
#include "art/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace art {
namespace {

/// Averages pixels, weighting each colour by its opacity.
class Mix {
 public:
  void Add(Pixel pixel) {
    red_ += pixel.r * pixel.a;
    green_ += pixel.g * pixel.a;
    blue_ += pixel.b * pixel.a;
    alpha_ += pixel.a;
    ++count_;
  }

  Pixel Average() const {
    // Fully transparent pixels have no weight to divide by; their average is transparent black.
    if (alpha_ == 0) return {};
    // Colour is divided by the total opacity, opacity by the number of pixels. An opaque red and a
    // transparent pixel give pure red with an alpha of (255 + 1) / 2 = 128.
    return {Divide(red_, alpha_), Divide(green_, alpha_), Divide(blue_, alpha_),
            Divide(alpha_, count_)};
  }

 private:
  static std::uint8_t Divide(unsigned sum, unsigned weight) { return (sum + weight / 2) / weight; }

  unsigned red_ = 0;
  unsigned green_ = 0;
  unsigned blue_ = 0;
  unsigned alpha_ = 0;
  unsigned count_ = 0;
};

void Check(int succeeded, const png_image& image, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // This reads only the header, which tells how large the buffer must be.
  Check(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  Check(png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr), image, file);
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  Check(png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr), image, file);
}

Bitmap Bitmap::Halved() const {
  // A side of 5 becomes 3: the last column averages column 4 with itself, because Nearest clamps
  // column 5.
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      Mix mix;
      for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) mix.Add(Nearest(2 * x + dx, 2 * y + dy));
      }
      half.At(x, y) = mix.Average();
    }
  }
  return half;
}

Bitmap Bitmap::Bled() const {
  Bitmap bled = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      Mix mix;
      for (const int dy : {-1, 0, 1}) {
        // Reads come from this bitmap and not from the copy, so colour spreads by one pixel
        // whatever the order of the scan.
        for (const int dx : {-1, 0, 1}) mix.Add(Nearest(x + dx, y + dy));
      }
      bled.At(x, y) = mix.Average();
      // The average may have some opacity, which would make the pixel visible.
      bled.At(x, y).a = 0;
    }
  }
  return bled;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int border) {
  for (int y = -border; y < source.height_ + border; ++y) {
    for (int x = -border; x < source.width_ + border; ++x) {
      // At checks no bounds, so this bitmap must have room for the source and its border on each
      // side.
      At(left + x, top + y) = source.Nearest(x, y);
    }
  }
}

Pixel Bitmap::Nearest(int x, int y) const {
  return At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

}  // namespace art
