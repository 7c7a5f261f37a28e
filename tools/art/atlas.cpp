/*
 * Turns a group of vector pictures into PNG pages at several scales, with a JSON index of where
 * each picture lies. `WriteAtlas` draws a picture once, halves it step by step, gathers the
 * results by scale and packs one scale after another, so a page holds a single scale.
 * `MergeIndexes` joins the indexes of several groups. A page's number is its position in "pages",
 * so numbers and appended pages must stay in step.
 */
#include "art/atlas.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/packing.h"

namespace art {
namespace {

using nlohmann::json;

constexpr int kPageSide = 2048;
constexpr double kSmallestScale = 0.125;
/// Edge pixels are repeated this often, so that filtering never reaches a neighbour.
constexpr int kBorder = 2;

/// A picture at one scale.
struct Level {
  // Not owned: it points into the vector given to `WriteAtlas`.
  const Picture* picture;
  Bitmap bitmap;
};

/// From the largest scale to the smallest.
using LevelsByScale = std::map<double, std::vector<Level>, std::greater<>>;

json EmptyIndex() { return {{"pages", json::array()}, {"pictures", json::object()}}; }

Bitmap Draw(const Picture& picture, int zoom, const Rasteriser& rasteriser) {
  try {
    return rasteriser.Draw(picture.svg, zoom);
  } catch (const std::runtime_error& error) {
    // The rasteriser is given only the drawing, so the file's name is added here.
    throw std::runtime_error(picture.file.string() + ": " + error.what());
  }
}

void AddLevels(const Picture& picture, const Rasteriser& rasteriser, LevelsByScale& levels) {
  // Halved until the picture fits a page with its borders: 1500 wide at scale 2 would be 3000,
  // over the limit of 2044, so it starts at 1.
  double largest = picture.maxScale;
  while (std::max(picture.width, picture.height) * largest > kPageSide - 2 * kBorder) largest /= 2;

  // Drawn at a whole zoom, the picture covers whole pixels.
  double scale = std::max(largest, 1.0);
  Bitmap bitmap = Draw(picture, static_cast<int>(scale), rasteriser);
  for (; scale >= kSmallestScale; scale /= 2, bitmap = bitmap.Halved()) {
    // Where `largest` is 0.5, the drawing at scale 1 is only a source for halving and is not kept.
    // Halving goes on from `bitmap`, not from the bled result.
    if (scale <= largest) levels[scale].push_back({&picture, bitmap.Bled()});
  }
}

/// Packs the levels of one scale and enters them in the index, their pages after those it has.
std::vector<Bitmap> FillPages(double scale, const std::vector<Level>& levels, json& index) {
  std::vector<Size> boxes;
  boxes.reserve(levels.size());
  for (const Level& level : levels) {
    // A border on both sides: a bitmap of 100 by 60 takes a box of 104 by 64.
    boxes.push_back({level.bitmap.Width() + 2 * kBorder, level.bitmap.Height() + 2 * kBorder});
  }
  const Packing packing = Pack(boxes, kPageSide);

  std::vector<Bitmap> pages;
  for (const Size size : packing.pages) pages.emplace_back(size.width, size.height);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Picture& picture = *levels[i].picture;
    const Place place = packing.places[i];
    const int x = place.x + kBorder;
    const int y = place.y + kBorder;
    pages[place.page].Paste(levels[i].bitmap, x, y, kBorder);
    // The caller appends these pages only after this function returns, so the size here counts the
    // earlier scales' pages. With 3 of them, place.page 1 becomes number 4.
    index["pictures"][picture.name]["levels"].push_back(
        {{"scale", scale},
         {"page", index["pages"].size() + place.page},
         {"rect", {x, y, picture.width * scale, picture.height * scale}}});
  }
  return pages;
}

std::string PageFile(const std::string& group, std::size_t number) {
  return fmt::format("art/{}-{}.png", group, number);
}

}  // namespace

std::string WriteAtlas(const std::string& group, const std::vector<Picture>& pictures,
                       const Rasteriser& rasteriser, const std::filesystem::path& assetFolder) {
  json index = EmptyIndex();
  LevelsByScale levelsByScale;
  for (const Picture& picture : pictures) {
    // Names are the keys, so they must be unique in a group: a repeated one would overwrite the
    // size and mix the levels.
    json& entry = index["pictures"][picture.name];
    entry["size"] = {picture.width, picture.height};
    if (picture.slice) entry["slice"] = *picture.slice;
    AddLevels(picture, rasteriser, levelsByScale);
  }

  std::filesystem::create_directories(assetFolder / "art");
  for (const auto& [scale, levels] : levelsByScale) {
    for (const Bitmap& page : FillPages(scale, levels, index)) {
      const std::string file = PageFile(group, index["pages"].size());
      page.SavePng(assetFolder / file);
      index["pages"].push_back({{"file", file}, {"size", {page.Width(), page.Height()}}});
    }
  }
  // Removes leftover pages with higher numbers, counting up until a file is not there. A gap in
  // the numbers ends the sweep.
  std::size_t stale = index["pages"].size();
  while (std::filesystem::remove(assetFolder / PageFile(group, stale))) ++stale;
  return index.dump();
}

std::string MergeIndexes(const std::vector<std::string>& indexes) {
  json merged = EmptyIndex();
  for (const std::string& text : indexes) {
    json index = json::parse(text);
    for (json& picture : index["pictures"]) {
      for (json& level : picture["levels"]) {
        // Must run before this index's pages are appended: with 5 merged so far, its page 2
        // becomes 7.
        level["page"] = level["page"].get<std::size_t>() + merged["pages"].size();
      }
    }
    // Replaces whole entries, so for a name in two indexes the later one wins.
    merged["pictures"].update(index["pictures"]);
    for (const json& page : index["pages"]) merged["pages"].push_back(page);
  }
  return merged.dump();
}

}  // namespace art
