#pragma once

#include "board/pieces/group_human.h"

namespace engine {
class AudioSource;
}

namespace board {

class HoleView;

inline constexpr int kNoBomb = -1;

/// A layer that takes nothing would block its hole for good, so it is none.
constexpr bool HasLayer(const level::HoleJson& record) {
  return record.UpColorId >= 0 && record.CountUpColor > 0;
}

/// The state of a blender on a 4x4 block. Its counts are in characters, but the bomb's in moves.
struct Hole {
  Hole(const level::HoleJson& record, int indexInFile, HoleView& holeView);

  bool IsLayered() const { return UpColorId != level::kNoColor; }
  /// The colour that it takes now.
  int SearchColor() const { return IsLayered() ? UpColorId : ColorIdHole; }
  Groups& Candidates() {
    return IsLayered() ? ListGroupHumanSameColorLayer : ListGroupHumanSameColor;
  }
  int CountIce() const;

  /// Refills both lists of candidates.
  void CheckGroupManSameColor(const Groups& groups);
  /// Adds a group to the lists of its colour.
  void Register(GroupHuman& group);
  /// Drops the groups that are leaving.
  void CheckGroupHumanSameColorMoved();

  void ForceMinusCountLayerHole(int amount);

  const GridPoint anchor;
  const int ColorIdHole;
  const int fileIndex;
  /// The identity by which a key names it.
  const int IndexInListHole;
  HoleView& view;
  /// For the blender's loop; made when that is first heard.
  engine::AudioSource* audioSourceHole = nullptr;

  int KeyHole;
  bool LockHole = false;
  /// What it takes before it vanishes; 0 for an ordinary hole.
  int ClosedHole;
  /// From a move into a closed hole until its first character has been counted.
  bool IsHoleClosedWorking = false;
  /// Its closed count has run out: it takes nothing more, and is about to vanish.
  bool isSpent = false;
  int UpColorId;
  int CountUpColor;
  int CountdownBomb;

  /// The groups of its colour, and of its layer's, that may still come.
  Groups ListGroupHumanSameColor;
  Groups ListGroupHumanSameColorLayer;
};

}  // namespace board
