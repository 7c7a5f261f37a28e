#include "board/scenery.h"

#include <algorithm>

#include "board/pieces/draw_order.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

// The table's edge is 500 units below the top at a height of 1920. The wall gets this share of any
// further height, which brings more cups into view, and the table the rest.
constexpr float kWallShare = 0.25f;
constexpr float kEdgeAboveShare = 1920 * kWallShare - 500;

constexpr float kBannerHeight = 136;
constexpr float kQueueRowDepth = 156;
constexpr float kQueueRowHeight = 236;
constexpr engine::Insets kGridMargins{.left = 14, .top = 282, .right = 14, .bottom = 192};
// Around the cells; at the top there is room for the heads of the last row.
constexpr engine::Insets kFrameMargins{.left = 29, .top = 36, .right = 29, .bottom = 46};
constexpr float kLargestGridScale = 2;

Node& AddWall(Node& area, const DataSpriteDifficultLevel& look) {
  Node& wall = area.AddChild().Fill({.bottom = kEdgeAboveShare});
  wall.anchorMin.y = 1 - kWallShare;
  wall.Add<engine::Backdrop>(look.wallTop, look.wallBottom);
  wall.Add<Image>("board/stripes");
  return wall;
}

Node& AddTable(Node& area) {
  Node& table = area.AddChild().Fill({.top = -kEdgeAboveShare});
  table.anchorMax.y = 1 - kWallShare;
  table.Add<engine::Backdrop>(Color::Hex(0xf2b872), Color::Hex(0xd98e4a));
  table.Add<Image>("board/planks");
  table.AddChild().Dock(anchor::kTop, 44).At(0, 12).Add<Image>("board/table_edge");
  return table;
}

void AddFloor(Node& space, const Grid& grid) {
  Node& floor = space.AddChild();
  floor.order = draw_order::kFloor;
  for (int y = grid.SizeY() % 2; y < grid.SizeY(); y += 2) {
    for (int x = grid.SizeX() % 2; x < grid.SizeX(); x += 2) {
      if ((x / 2 + y / 2) % 2 == 0) ui::AddImage(floor, "board/tile", grid.CenterOf({x, y}, 2));
    }
  }
}

Node& AddFramedGrid(Node& table, const Grid& grid, ui::Tone tone) {
  constexpr Vec2 kMargin{kFrameMargins.left + kFrameMargins.right,
                         kFrameMargins.top + kFrameMargins.bottom};
  Node& room = table.AddChild().Fill(kGridMargins);
  Node& frame = ui::AddImage(room, ui::Toned("board/frame", tone)).GetNode();
  Node& space = frame.AddChild().At(0, (kFrameMargins.bottom - kFrameMargins.top) / 2);
  space.sortsByOrder = true;
  AddFloor(space, grid);
  room.Add<SizeWatcher>([&frame, &space, kMargin, extent = grid.Extent()](Vec2 size) {
    const Vec2 inside = size - kMargin;
    const float scale = std::min({inside.x / extent.x, inside.y / extent.y, kLargestGridScale});
    space.Scale(scale);
    frame.Size(extent * scale + kMargin);
  });
  return space;
}

}  // namespace

Scenery AddScenery(Node& parent, const Grid& grid, const DataSpriteDifficultLevel& look) {
  Node& area = AddLayoutArea(parent);
  area.clips = true;
  area.sortsByOrder = true;
  Node& wall = AddWall(area, look);
  Node& table = AddTable(area);

  // Over the table, since tokens fly from there into the cups.
  Node& cups = wall.AddChild().Fill({.top = kBannerHeight});
  cups.order = 1;
  cups.sortsByOrder = true;

  Node& queueRow = table.AddChild().Anchor(anchor::kTop).At(0, -kQueueRowDepth);
  queueRow.Size(0, kQueueRowHeight)
      .Add<Image>("theme/round", ui::ShadesOf(look.tone).dark.WithAlpha(0.2f));
  Node& space = AddFramedGrid(table, grid, look.tone);
  // The boosters' effects fly from the grid to the cups.
  space.order = 2;
  Node& spill = table.AddChild().Anchor(anchor::kTop).At(0, -kQueueRowDepth - 110);
  spill.order = 3;
  return {cups, queueRow, space, spill};
}

}  // namespace board
