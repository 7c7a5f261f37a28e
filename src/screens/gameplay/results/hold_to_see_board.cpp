/*
 * Builds the hint and turns the button's `held` signal into two actions: one after the press has
 * lasted long enough, the other at its release.
 */
#include "screens/gameplay/results/hold_to_see_board.h"

#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace screens {

HoldToSeeBoard::HoldToSeeBoard(engine::Node& node, engine::Action seeingBoard,
                               engine::Action endSeeBoard)
    : Button(node) {
  node.name = "LoseSeeBoard";
  engine::Node& hint = node.AddChild().Anchor(engine::anchor::kTop).At(0, -85);
  ui::AddImage(hint, "theme/round", {}, {680, 116}).color = ui::kNight.WithAlpha(0.85f);
  ui::AddIcon(hint, "gameplay/eye", {-256, 0}, 96);
  ui::AddText(hint, "Hold to see the board", ui::NumberStyle(52), {52, 2}, {490, 70});
  ui::Pulse(hint, 0.03f, 2);

  Listen(held, [this, seeingBoard, endSeeBoard](bool isDown) {
    // Cancels a press still being timed. Without this, a release after 0.1 seconds would be
    // followed by `seeingBoard` at 0.15, with no release left to end it.
    holding_.Stop();
    if (isDown) {
      holding_ = Delay(kRequiredHoldTime, seeingBoard);
    } else {
      endSeeBoard();
    }
  });
}

}  // namespace screens
