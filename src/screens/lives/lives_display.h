#pragma once

#include "screens/context.h"
#include "ui/theme/theme.h"

namespace screens {

/// A heart with the count of lives, and the countdown beside it. It follows the account by itself.
class LivesDisplay final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{350, 100};

  /// Where the two parts stand, and how large they are.
  struct Look {
    engine::Vec2 heartAt{-122, 0};
    float heartSide = 112;
    engine::Vec2 countdownAt{20, 0};
    engine::Vec2 countdownSize{300, 76};
    /// How much of the capsule's left end something else covers.
    float countdownIndent = 50;
  };

  /// As in a screen's header.
  LivesDisplay(engine::Node& node, Context& context) : LivesDisplay(node, context, Look()) {}
  LivesDisplay(engine::Node& node, Context& context, const Look& look);

 private:
  void UpdateUILife();

  const player::LivesState& lives_;
  ui::Plate countdown_;
  engine::Image& heart_;
  engine::Text& count_;
};

}  // namespace screens
