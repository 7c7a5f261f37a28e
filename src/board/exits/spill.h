#pragma once

#include <vector>

#include "engine/graphics/image.h"

namespace board {

class CupVizez;
class EffectPools;

/// The characters for which a move found no place, spilled over the queue row.
class Spill final : public engine::Component {
 public:
  struct Contents {
    int colorId = 0;
    int amount = 0;
    /// Fewer than `amount` while they are still tumbling out.
    std::vector<CupVizez*> tokens;
  };

  explicit Spill(engine::Node& node);

  /// Holds the characters from now on; the routine shows them tumbling out after `delay`.
  engine::Routine Pour(EffectPools& effects, int colorId, int amount, float delay);
  /// The puddle.
  void ActiveObjectDropOut();
  /// Hands over all that it holds, and is clean again. Stop `Pour` first.
  Contents Take();

 private:
  engine::Routine Tumble(EffectPools& effects, float delay);
  void AddToken(EffectPools& effects);
  void AddWater();

  Contents contents_;
  engine::Image& objectDropOut_;
  engine::Node& water_;
};

}  // namespace board
