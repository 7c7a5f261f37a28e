/*
 * Draws the life count on a heart with a countdown pill beside it, reading everything afresh from
 * the shared lives state. The `ticked` signal redraws picture, number and countdown together,
 * while `changed` only plays a punch on the heart.
 */
#include "screens/lives/lives_display.h"

#include "engine/flow/tween.h"
#include "player/lives_state.h"
#include "ui/theme/reward_row.h"

namespace screens {

LivesDisplay::LivesDisplay(engine::Node& node, Context& context, const Look& look)
    : Component(node.Size(kSize)),
      lives_(context.lives),
      countdown_(ui::AddPill(node, "", ui::Tone::Blue, look.countdownAt, look.countdownSize)),
      heart_(ui::AddIcon(node, "", look.heartAt, look.heartSide)),
      count_(ui::AddText(heart_.GetNode(), "",
                         ui::TitleStyle(look.heartSide * 0.46f, ui::Tone::Red),
                         {0, look.heartSide * 0.03f}, {look.heartSide * 0.66f, 0})) {
  // The text is narrower than its pill by the indent and shifted right by half of it, which keeps
  // its right edge in place: an indent of 50 moves it by 25 and centres it in the uncovered part.
  countdown_.text.GetNode().At(look.countdownIndent / 2, 0).Size(-look.countdownIndent, 0);
  UpdateUILife();
  Listen(context.lives.ticked, [this] { UpdateUILife(); });
  Listen(context.lives.changed, [this] { Start(engine::Punch(heart_.GetNode(), 0.2f, 0.4f)); });
}

void LivesDisplay::UpdateUILife() {
  const bool isFreePlay = lives_.IsFreePlayActive();
  heart_.SetPicture(isFreePlay ? ui::kFreePlayPicture : "icon/heart");
  count_.GetNode().SetActive(!isFreePlay);
  count_.SetNumber(lives_.LifesCount());
  countdown_.text.SetText(lives_.CountdownText());
}

}  // namespace screens
