#pragma once

#include "events/view_context.h"
#include "ui/reward_fly_in.h"
#include "ui/theme/buttons.h"

// What the events' full screens have in common.
namespace events {

struct ScreenHeading {
  engine::Text& countdown;
  ui::ThemeButton& close;
};

/// Along the top 250 units of `screen`: the title, the time left and the close button.
ScreenHeading AddScreenHeading(engine::Node& screen, ui::Context& context, std::string_view title,
                               ui::Tone tone, std::string_view closeName);

/// Shows a reward that has been claimed and paid: the sound, the home screen's coin effect, and
/// icons that fly from the middle of the screen to its foot.
class ClaimEffect final : public engine::Component {
 public:
  ClaimEffect(engine::Node& node, const ViewContext& context);

  void OnClaimItem(const player::Reward& reward);

 private:
  ViewContext context_;
  ui::RewardFlyIn& flyIn_;
};

}  // namespace events
