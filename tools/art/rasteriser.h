#pragma once

#include <filesystem>
#include <string>

#include "art/bitmap.h"

namespace art {

/// Draws plain SVG with rsvg-convert. Results are kept in `cacheFolder` under a digest of their
/// input; several builds may share the folder, and it may be deleted between builds.
class Rasteriser {
 public:
  explicit Rasteriser(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

  Bitmap Draw(const std::string& svg, int zoom) const;

 private:
  std::filesystem::path cacheFolder_;
};

}  // namespace art
