#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/library.h"
#include "art/rasteriser.h"

namespace art {

/// Draws a group's pictures at every scale and writes their pages to `art/<group>-<n>.png` in
/// `assetFolder`, in place of the group's earlier pages. Returns the group's index, as JSON.
std::string WriteAtlas(const std::string& group, const std::vector<Picture>& pictures,
                       const Rasteriser& rasteriser, const std::filesystem::path& assetFolder);

/// One index of all the pages and pictures in the groups' indexes.
std::string MergeIndexes(const std::vector<std::string>& indexes);

}  // namespace art
