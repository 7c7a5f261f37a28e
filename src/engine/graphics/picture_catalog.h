#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Assets;

/// One picture of the atlases, stored at several resolutions.
struct Picture {
  struct Level {
    /// Texels per canvas unit of the natural size.
    float scale = 1;
    int page = 0;
    /// `min` is the picture's top-left corner on the page.
    Rect uv;
  };

  std::string name;
  /// Its natural size in canvas units.
  Vec2 size;
  /// The borders that keep their size when it is stretched; all 0 for a plain picture.
  Insets slice;
  /// From the finest to the coarsest; none for a picture that is missing.
  std::vector<Level> levels;
};

/// The pictures that the build packed, as "art/pictures.json" lists them.
class PictureCatalog {
 public:
  explicit PictureCatalog(const Assets& assets);

  /// By a name such as "icon/coin". An unknown name gives a picture that draws nothing, and is
  /// noted in `Missing`. The result lives as long as the catalogue.
  const Picture& Get(std::string_view name);

  /// Every unknown name asked for so far; tests expect none.
  const std::set<std::string>& Missing() const { return missing_; }
  const std::vector<std::string>& PageFiles() const { return pageFiles_; }

 private:
  void Parse(const std::string& manifest);

  std::map<std::string, Picture, std::less<>> pictures_;
  std::vector<std::string> pageFiles_;
  std::set<std::string> missing_;
};

}  // namespace engine
