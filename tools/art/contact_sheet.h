#pragma once

#include <string>
#include <vector>

#include "art/library.h"

namespace art {

/// An SVG for `Library::Expand` that shows each picture in its box, above its name and size.
std::string ContactSheet(const std::vector<Picture>& pictures);

}  // namespace art
