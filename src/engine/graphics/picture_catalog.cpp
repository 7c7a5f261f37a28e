/*
 * Loads the manifest once, at construction, into a list of page files and a map of pictures whose
 * rectangles are already texture coordinates. Get then serves pictures by name and stores a
 * placeholder for an unknown one, so callers always receive a reference.
 */
#include "engine/graphics/picture_catalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/assets.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kManifestPath = "art/pictures.json";
// Not zero, because drawing code divides by a picture's size.
constexpr Vec2 kMissingSize{100, 100};

Vec2 PairAt(const Json& numbers, std::size_t first) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// The rect lists x, y, width and height in page pixels: 256, 128, 128, 64 on a 1024 by 512 page
// becomes uv (0.25, 0.25) to (0.375, 0.375).
Picture::Level ReadLevel(const Json& level, const Json& pages) {
  const int page = level.at("page").get<int>();
  // Throws for a page that is not listed, so a stored page number is a valid index into PageFiles.
  const Vec2 pageSize = PairAt(pages.at(page).at("size"), 0);
  const Vec2 texel{1 / pageSize.x, 1 / pageSize.y};
  const Vec2 corner = PairAt(level.at("rect"), 0);
  return {level.at("scale").get<float>(),
          page,
          {corner * texel, (corner + PairAt(level.at("rect"), 2)) * texel}};
}

}  // namespace

PictureCatalog::PictureCatalog(const Assets& assets) {
  const std::optional<std::string> manifest = assets.Read(kManifestPath);
  if (!manifest) return;
  try {
    // An error ends the reading, but the pictures parsed before it remain usable.
    Parse(*manifest);
  } catch (const Json::exception& error) {
    LogError("{}: {}", kManifestPath, error.what());
  }
}

void PictureCatalog::Parse(const std::string& manifest) {
  const Json root = Json::parse(manifest);
  const Json& pages = root.at("pages");
  for (const Json& page : pages) pageFiles_.push_back(page.at("file").get<std::string>());

  for (const auto& entry : root.at("pictures").items()) {
    const Json& fields = entry.value();
    Picture picture{.name = entry.key(), .size = PairAt(fields.at("size"), 0)};
    if (const auto slice = fields.find("slice"); slice != fields.end()) {
      const Vec2 leftTop = PairAt(*slice, 0);
      const Vec2 rightBottom = PairAt(*slice, 2);
      picture.slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    }
    for (const Json& level : fields.at("levels")) picture.levels.push_back(ReadLevel(level, pages));
    pictures_.emplace(entry.key(), std::move(picture));
  }
}

const Picture& PictureCatalog::Get(std::string_view name) {
  if (const auto entry = pictures_.find(name); entry != pictures_.end()) return entry->second;
  LogError("There is no picture \"{}\"", name);
  missing_.emplace(name);
  // Stored under its name, so the error is logged once per name. Map entries do not move, which
  // keeps references handed out earlier valid.
  return pictures_[std::string(name)] = {.name = std::string(name), .size = kMissingSize};
}

}  // namespace engine
