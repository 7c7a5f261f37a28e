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
class Flood {
 public:
  Flood(const MapData& map, const Hole& hole, bool debug)
      : map_(map),
        color_(hole.GetColor()),
        capacity_(hole.ReceiveLimit()),
        debug_(debug),
        visited_(map.cellMatrix.size()) {
    queue_.reserve(map.cellMatrix.size());
    for (GridPoint pos : hole.HoleCells()) {
      visited_[map.IndexOf(pos)] = true;
      queue_.push_back(pos);
    }
  }

  std::vector<GridPoint> Run() && {
    for (std::size_t next = 0; next < queue_.size() && !IsFull(); ++next) {
      for (GridPoint direction : directions) {
        const GridPoint neighbour = queue_[next] + direction;
        if (map_.InBoundCheck(neighbour)) Examine(neighbour);
        if (IsFull()) break;
      }
    }
    return std::move(taken_);
  }

 private:
  bool IsFull() const { return std::ssize(taken_) >= capacity_; }
  bool CanTake(const Cell& cell) const { return cell.IsColorHuman() && cell.cellValue == color_; }

  void Examine(GridPoint pos) {
    if (debug_) LogExamined(pos);
    const int index = map_.IndexOf(pos);
    if (visited_[index]) return;
    const Cell& cell = map_.cellMatrix[index];
    if (cell.IsEmpty()) {
      queue_.push_back(pos);
    } else if (CanTake(cell)) {
      if (debug_) engine::Log("BFS WIDEN: {}, {} {} {}", pos.x, pos.y, cell.cellValue, color_);
      TakeGroup(cell);
    }
    visited_[index] = true;
  }

  void TakeGroup(const Cell& reached) {
    // A box turns into an obstacle and a tunnel's exit is filled again: neither opens a way.
    const bool opensWay = !reached.IsBoxHuman() && reached.spType != SpecialType::TunnelLock;
    for (GridPoint pos : reached.humanGroup) {
      // An earlier move may have run out of capacity inside this group.
      if (IsFull() || visited_[map_.IndexOf(pos)] || !CanTake(map_.At(pos))) continue;
      visited_[map_.IndexOf(pos)] = true;
      taken_.push_back(pos);
      if (opensWay) queue_.push_back(pos);
    }
  }

  void LogExamined(GridPoint pos) const {
    const Cell& cell = map_.At(pos);
    engine::Log("BFS CHECKKKKKKK: {}, {} {} {} {} {}", pos.x, pos.y,
                kCellTypeNames[static_cast<int>(cell.cellType)],
                cell.IsColorHuman() ? "True" : "False", cell.cellValue, color_);
  }

  const MapData& map_;
  int color_;
  int capacity_;
  bool debug_;
  std::vector<char> visited_;
  std::vector<GridPoint> queue_;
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
  return Flood(*this, hole, validDebug).Run();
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
