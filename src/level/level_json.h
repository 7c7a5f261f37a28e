#pragma once

#include <vector>

// The records of a level file. Each field is named as its JSON key and stands in file order.
// An anchor (`indexX`, `indexY`) is the lower-left cell of a block; row 0 is the bottom row.
namespace level {

inline constexpr int kColorCount = 7;
inline constexpr int kNoColor = -1;
inline constexpr int kNoKey = -1;

inline constexpr int kHumansPerGroup = 4;
inline constexpr int kHumansPerCup = 16;
inline constexpr int kHumansPerQueuePlace = 32;
inline constexpr int kQueuePlaceCount = 4;
inline constexpr int kMaxColumns = 3;

enum class TypeGroupHuman { HumanNormal = 0, HumanSecret = 1 };

/// Four characters on a 2x2 block.
struct GroupHumanJson {
  int ColorIdGroup = 0;
  int indexInListGroupHuman = 0;
  int indexX = 0;
  int indexY = 0;
  int CountIce = 0;
  TypeGroupHuman typeGroupHuman = TypeGroupHuman::HumanNormal;

  bool operator==(const GroupHumanJson&) const = default;
};

/// A blender on a 4x4 block.
struct HoleJson {
  int indexX = 0;
  int indexY = 0;
  int ColorIdHole = 0;
  /// The identity by which another hole's `KeyHole` names this one.
  int indexInListHole = 0;
  /// How many characters the hole takes before it closes for good; 0 for an ordinary hole.
  int ClosedHole = 0;
  /// The hole that this one's key opens, or `kNoKey`. A file that leaves it out means hole 0.
  int KeyHole = 0;
  /// Moves until the bomb goes off; 0 or less for no bomb.
  int CountDownBomb = 0;
  int UpColorId = kNoColor;
  int CountUpColor = 0;
  int CountIce = 0;

  bool operator==(const HoleJson&) const = default;
};

struct ObstacleJson {
  int indexX = 0;
  int indexY = 0;

  bool operator==(const ObstacleJson&) const = default;
};

struct TunnelJson {
  int indexX = 0;
  int indexY = 0;
  /// 0 up, 1 down, 2 left, 3 right.
  int DirectTunnel = 0;
  /// The colours of the groups that it releases, in order.
  std::vector<int> listColorIdGroupMan;

  bool operator==(const TunnelJson&) const = default;
};

struct HoleExitJson {
  int ColorIdHoleExit = 0;

  bool operator==(const HoleExitJson&) const = default;
};

/// A column of cups, the front cup first.
struct VerticalHoleExitJson {
  std::vector<HoleExitJson> ListHoleExitJson;

  bool operator==(const VerticalHoleExitJson&) const = default;
};

struct LevelDataJson {
  int Difficult = 0;
  int UseQueue = 0;
  int MaxUseQueue = 0;
  int amountColumnHoleExit = 0;
  int SizeX = 0;
  int SizeY = 0;
  float posLocalYGridCell = 0;
  std::vector<GroupHumanJson> ListGroupHuman;
  std::vector<HoleJson> listHoles;
  std::vector<ObstacleJson> listObstacles;
  std::vector<TunnelJson> listTunnels;
  /// Left to right; the game uses the first `kMaxColumns`.
  std::vector<VerticalHoleExitJson> ListVerticalHoleExitJsons;

  bool operator==(const LevelDataJson&) const = default;
};

}  // namespace level
