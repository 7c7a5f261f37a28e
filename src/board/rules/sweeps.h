#pragma once

#include <set>

#include "board/rules/setting.h"

namespace board {

class Ending;
struct Hole;

/// What a move or a booster does to the rest of the board: keys, closed holes, layers, ice, bombs
/// and hidden groups. A countdown of `amount` characters is spread over `time` seconds.
class Sweeps {
 public:
  Sweeps(const Setting& setting, Ending& ending) : setting_(setting), ending_(ending) {}

  /// Opens the lock of the hole's key, if it still has one.
  void CheckHoleLock(Hole& keyed);
  /// At 0 the hole vanishes and leaves free cells.
  void StartMinusClosedHole(Hole& hole, int amount, float time);
  void StartMinusLayerHole(Hole& hole, int amount, float time);
  /// On every group, then on every hole.
  void CheckMinusIce(int amount, float time);
  /// A bomb whose colour is gone is defused; one at 0 explodes, unless the level is already over.
  void CheckBombInAllHole(bool isMinusBomb);
  void CheckGroupHumanSecretCanUnlock();

  /// Notes a tap that moved nothing, and says so once every hole has been tried.
  void AddHoleClicked(const Hole& hole);
  void ResetHolesClicked() { holesClicked_.clear(); }

 private:
  engine::Routine MinusClosedHole(Hole& hole, int amount, float time);
  engine::Routine Vanish(Hole& hole);
  /// Ticks the hole's bomb when `isMinusBomb`, then defuses it or lets it go off.
  void CheckBomb(Hole& hole, bool isMinusBomb, bool mayExplode);
  bool IsColorWaiting(const Hole& hole) const;
  void Explode(Hole& hole);

  const Setting& setting_;
  Ending& ending_;
  std::set<const Hole*> holesClicked_;
};

}  // namespace board
