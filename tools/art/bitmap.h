#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

/// Not premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Rows of pixels from the top down; transparent at first.
class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  static Bitmap LoadPng(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Half the size, rounded up. Transparent pixels lend no colour to their neighbours.
  Bitmap Halved() const;

  /// A copy whose transparent pixels have the colour of the visible ones beside them, so that
  /// filtering draws no dark fringe.
  Bitmap Bled() const;

  /// Copies `source` to (left, top) and repeats its edge pixels `border` times around it.
  void Paste(const Bitmap& source, int left, int top, int border);

 private:
  /// Outside the bitmap, the nearest pixel of its edge.
  Pixel Nearest(int x, int y) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace art
