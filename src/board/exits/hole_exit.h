#pragma once

#include <span>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "level/level_json.h"

namespace board {

class CupVizez;
class EffectPools;

/// A cup that takes 16 characters of one colour; about 150 units square.
class HoleExit final : public engine::Component {
 public:
  HoleExit(engine::Node& node, int colorId);

  int AmountHumanLeftCanGoHole() const { return level::kHumansPerCup - humanOnHole; }

  /// Shows characters arriving that `humanOnHole` already counts: as new tokens, `timePerCup`
  /// apart,
  void UpdateHumanGoHoleExit(EffectPools& effects, int amountHuman, float timePerCup);
  /// at the pace of a booster's delivery,
  void UpdateHumanGoHoleExit(EffectPools& effects, int amountHuman);
  /// or as the tokens of a queue place.
  void UpdateHumanGoHoleExitFromQueue(EffectPools& effects, std::span<CupVizez* const> cups);
  /// Or one by one, each as its walk of that many cells and its jump end; the count follows each.
  void UpdateHumanGoHoleExit(EffectPools& effects, std::span<const int> listCostHuman,
                             float secondsPerCell);

  const int ColorIdHole;
  /// Counted when they are assigned, not when they arrive.
  int humanOnHole = 0;
  /// Counted full, with its removal queued.
  bool isExited = false;

 private:
  void SpawnTokens(EffectPools& effects, int amount, float timePerCup);
  engine::Vec2 PickPourPoint() const;
  void StartPouring(EffectPools& effects, int amount, float delay);
  engine::Routine CountDown(EffectPools& effects);
  engine::Routine ArriveOneByOne(EffectPools& effects, std::vector<int> costs,
                                 float secondsPerCell);
  void SetWater(float seconds);
  void PlayWaterEffects(int amount);
  void Flourish(EffectPools& effects);

  /// What pulses, apart from the column's hold on the node.
  engine::Node& body_;
  engine::Image& water_;
  engine::Text& textAmountLeftHuman_;
  int arrived_ = 0;
  int counted_ = 0;
  engine::Task counting_;
  engine::Task rising_;
};

}  // namespace board
