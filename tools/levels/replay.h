#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/snapshot.h"
#include "engine/core/geometry.h"
#include "level/level_json.h"

// The real board, run without a window at a fixed step: the only judge of whether a level is won.
namespace engine {
class Node;
}

namespace levels {

/// Taps by hole index in file order.
using Taps = std::vector<int>;

/// How one play of a level ended.
struct Playthrough {
  board::Outcome outcome = board::Outcome::Playing;
  Taps taps;
  /// The player had holes left but none of them took anything.
  bool isStuck = false;
  /// A tap or its aftermath did not settle within two minutes of game time.
  bool isHung = false;

  bool IsWon() const { return outcome == board::Outcome::Won; }
};

/// One level on a real `GameController` for a player with a fresh save, as level `levelNumber`
/// (which decides the tutorials). Nothing is drawn and no sound is played.
class Replay {
 public:
  /// `windowPixels` sizes the screen; the stage's own size by default.
  Replay(const level::LevelDataJson& record, int levelNumber,
         std::optional<engine::Vec2> windowPixels = {});
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  /// Taps each hole in turn, letting each tap settle; stops at an outcome. No booster, no revive.
  Playthrough Play(const Taps& taps);

  /// The careless player: taps at random any hole that takes something, until the level ends.
  Playthrough PlayCareless(std::uint64_t seed);

  /// A player who looks at the cups: a hole whose colour a front cup waits for comes first, then
  /// one whose colour already waits in the queue; ties go at random.
  Playthrough PlayCareful(std::uint64_t seed);

  /// Where a cell's centre is on the canvas, and how big the canvas is.
  std::optional<engine::Vec2> PointOfCell(int x, int y) const;
  engine::Vec2 CanvasSize() const;
  /// The whole screen, for looking at where things are.
  const engine::Node& Screen() const;

  /// What is on the board now.
  board::Snapshot State() const;

 private:
  struct Rig;
  /// Taps a hole and lets it settle; false when it does not settle.
  bool TapAndSettle(int hole);
  /// Plays until an outcome, each time taking the first hole of `order` that moves.
  template <class Order>
  Playthrough PlayBy(Order order);

  std::unique_ptr<Rig> rig_;
};

}  // namespace levels
