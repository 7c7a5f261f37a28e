#include "solver/map_data.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"

namespace solver {
namespace {

constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037U;
constexpr std::uint64_t kFnvPrime = 1099511628211U;

constexpr std::array<std::string_view, 5> kCellTypeNames{"CellNone", "CellHuman", "CellHole",
                                                         "CellObstacle", "CellTunnel"};

/// A breadth-first flood from one hole, over empty cells and through the groups that it takes.
///
/// The search runs several floods at every node, so this is its inner loop. It marks what it has
/// seen on a copy of the grid with a border of one cell, which spares the bounds checks: a border
/// cell counts as seen, and is examined by nothing but the debug log.
class Flood {
 public:
  /// Takes at most `takeable` people: the flood ends once it holds all of its colour.
  Flood(const MapData& map, const Hole& hole, int takeable, bool debug)
      : map_(map),
        cells_(map.cellMatrix.data()),
        color_(hole.GetColor()),
        capacity_(std::min(hole.ReceiveLimit(), takeable)),
        debug_(debug),
        stride_(map.sizeX + 2),
        neighbours_{{{stride_, map.sizeX}, {1, 1}, {-stride_, -map.sizeX}, {-1, -1}}},
        marks_(static_cast<std::size_t>(stride_) * (map.sizeY + 2), kUnseen) {
    MarkBorder();
    queue_.reserve(map.cellMatrix.size());
    taken_.reserve(std::max(capacity_, 0));
    for (GridPoint pos : hole.HoleCells()) {
      const Place place = PlaceOf(pos);
      marks_[place.marked] = kSeen;
      queue_.push_back(place);
    }
  }

  std::vector<GridPoint> Run() && {
    char* const marks = marks_.data();
    for (std::size_t next = 0; next < queue_.size() && !IsFull(); ++next) {
      const Place from = queue_[next];
      for (const Place& step : neighbours_) {
        const Place to{from.marked + step.marked, from.cell + step.cell};
        if (debug_ && marks[to.marked] != kBorder) LogExamined(to.cell);
        if (marks[to.marked] != kUnseen) continue;
        const Cell& cell = cells_[to.cell];
        if (cell.IsEmpty()) {
          queue_.push_back(to);
        } else if (CanTake(cell)) {
          if (debug_) LogWiden(to.cell);
          TakeGroup(cell);
        }
        marks[to.marked] = kSeen;
        if (IsFull()) break;
      }
    }
    return std::move(taken_);
  }

 private:
  /// A cell by its index in the marks and in the board.
  struct Place {
    int marked;
    int cell;
  };

  static constexpr char kUnseen = 0;
  static constexpr char kSeen = 1;
  static constexpr char kBorder = 2;

  Place PlaceOf(GridPoint pos) const {
    return {(pos.y + 1) * stride_ + pos.x + 1, map_.IndexOf(pos)};
  }
  bool IsFull() const { return std::ssize(taken_) >= capacity_; }
  bool CanTake(const Cell& cell) const { return cell.IsColorHuman() && cell.cellValue == color_; }

  void MarkBorder() {
    const int rows = map_.sizeY + 2;
    std::fill_n(marks_.begin(), stride_, kBorder);
    std::fill_n(marks_.end() - stride_, stride_, kBorder);
    for (int row = 1; row < rows - 1; ++row) {
      marks_[row * stride_] = kBorder;
      marks_[row * stride_ + stride_ - 1] = kBorder;
    }
  }

  void TakeGroup(const Cell& reached) {
    // A box turns into an obstacle and a tunnel's exit is filled again: neither opens a way.
    const bool opensWay = !reached.IsBoxHuman() && reached.spType != SpecialType::TunnelLock;
    for (GridPoint pos : reached.humanGroup) {
      const Place place = PlaceOf(pos);
      // An earlier move may have run out of capacity inside this group.
      if (IsFull() || marks_[place.marked] != kUnseen || !CanTake(cells_[place.cell])) continue;
      marks_[place.marked] = kSeen;
      taken_.push_back(pos);
      if (opensWay) queue_.push_back(place);
    }
  }

  GridPoint PointOf(int cell) const { return {cell % map_.sizeX, cell / map_.sizeX}; }

  void LogExamined(int index) const {
    const GridPoint pos = PointOf(index);
    const Cell& cell = cells_[index];
    engine::Log("BFS CHECKKKKKKK: {}, {} {} {} {} {}", pos.x, pos.y,
                kCellTypeNames[static_cast<int>(cell.cellType)],
                cell.IsColorHuman() ? "True" : "False", cell.cellValue, color_);
  }

  void LogWiden(int index) const {
    const GridPoint pos = PointOf(index);
    engine::Log("BFS WIDEN: {}, {} {} {}", pos.x, pos.y, cells_[index].cellValue, color_);
  }

  const MapData& map_;
  const Cell* cells_;
  int color_;
  int capacity_;
  bool debug_;
  int stride_;
  /// Up, right, down, left, as `directions`.
  std::array<Place, 4> neighbours_;
  std::vector<char> marks_;
  std::vector<Place> queue_;
  std::vector<GridPoint> taken_;
};

}  // namespace

MapData::MapData(int width, int height)
    : sizeX(width), sizeY(height), cellMatrix(static_cast<std::size_t>(width) * height) {}

void MapData::PlaceGroup(GridPoint pivot, SpecialType special, int value) {
  const Block block = BlockAt(pivot);
  for (GridPoint pos : block) At(pos) = {TypeCell::CellHuman, special, value, block};
}

std::vector<GridPoint> MapData::ValidPath(int holeIndex, bool validDebug) const {
  const Hole& hole = holeList[holeIndex];
  if (hole.isLocking) return {};
  return Flood(*this, hole, kMaxHumansPerMove, validDebug).Run();
}

std::vector<GridPoint> MapData::ValidPath(int holeIndex, const Takeable& takeable) const {
  const Hole& hole = holeList[holeIndex];
  if (hole.isLocking) return {};
  return Flood(*this, hole, takeable[hole.GetColor()], /*debug=*/false).Run();
}

MapData::Takeable MapData::CountTakeable() const {
  Takeable takeable{};
  for (const Cell& cell : cellMatrix) {
    if (cell.IsColorHuman() && IsColor(cell.cellValue)) ++takeable[cell.cellValue];
  }
  return takeable;
}

std::vector<int> MapData::AllValidPathCount() const {
  std::vector<int> holes;
  for (int index = 0; index < HoleCount(); ++index) {
    if (!ValidPath(index).empty()) holes.push_back(index);
  }
  return holes;
}

bool MapData::IsWin() const {
  return std::ranges::none_of(cellMatrix, &Cell::IsHuman) &&
         std::ranges::all_of(tunnelList, &Tunnel::IsEmpty);
}

std::uint64_t MapData::HashState() const {
  std::uint64_t hash = kFnvOffsetBasis;
  const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * kFnvPrime; };
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) {
      mix(At({x, y}).HashValue());
      mix(x);
      mix(y);
    }
  }
  // A move that takes only a tunnel's exit group leaves every cell as it was.
  for (const Tunnel& tunnel : tunnelList) mix(tunnel.usingIndex);
  return hash;
}

int MapData::GetSpaceInMap() const {
  return static_cast<int>(std::ranges::count_if(cellMatrix, &Cell::IsEmpty));
}

std::string MapData::ToString() const {
  int groups = 0;
  for (int y = 0; y < sizeY; y += 2) {
    for (int x = 0; x < sizeX; x += 2) groups += At({x, y}).IsColorHuman() ? 1 : 0;
  }
  return fmt::format("{} {} {} {}", sizeX, sizeY, groups, tunnelList.size());
}

}  // namespace solver
