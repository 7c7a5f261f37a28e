/*
 * Lays pictures out in a grid of square boxes with a label under each, as SVG text. The pictures
 * are only referred to by name; Library::Expand later replaces these references by the pictures'
 * contents.
 */
#include "art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace art {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 6;
constexpr int kLabelHeight = 20;
constexpr int kFewestColumns = 3;
/// Columns over rows.
constexpr double kAspect = 1.8;

}  // namespace

std::string ContactSheet(const std::vector<Picture>& pictures) {
  const int count = static_cast<int>(pictures.size());
  // For 10 pictures the root of 18 is 4.24, which gives 5 columns and (10 + 4) / 5 = 2 rows.
  const int columns = std::max(kFewestColumns, static_cast<int>(std::sqrt(count * kAspect) + 1));
  // An empty list still gets one row, because Expand rejects a root whose height is 0.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const int cellWidth = kSheetWidth / columns;
  const int cellHeight = cellWidth + kLabelHeight;

  // A middle grey-blue, on which both white and dark pictures show.
  std::string svg = fmt::format(
      R"(<svg width="{}" height="{}" font-family="Dosis" font-weight="800" font-size="13">)"
      R"(<rect width="100%" height="100%" fill="#6f8fb0"/>)",
      kSheetWidth, rows * cellHeight);
  for (int i = 0; i < count; ++i) {
    const Picture& picture = pictures[i];
    // The longer side fills the cell up to its margins, so small pictures are enlarged.
    const double scale = (cellWidth - 2.0 * kMargin) / std::max(picture.width, picture.height);
    const double width = picture.width * scale;
    const double height = picture.height * scale;
    // The group below is moved to the middle of its cell, so x counts from there and the label is
    // centred at 0.
    const auto box = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", -width / 2,
                                 (cellWidth - height) / 2, width, height);
    // The raw string needs its own delimiter, because its text has a parenthesis followed by a
    // quote.
    svg += fmt::format(
        R"svg(<g transform="translate({0} {1})"><rect {2} fill="#87a5c4"/><use href="{3}" {2}/>)svg"
        R"(<text y="{4}" text-anchor="middle" fill="#fff">{5} {6}x{7}</text></g>)",
        i % columns * cellWidth + cellWidth / 2, i / columns * cellHeight, box, picture.name,
        cellWidth + kLabelHeight / 2, picture.name.substr(picture.name.find('/') + 1),
        picture.width, picture.height);
  }
  return svg + "</svg>";
}

}  // namespace art
