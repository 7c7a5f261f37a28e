/*
 * Builds a pill with empty text, shifted right to clear the clock; callers write the time through
 * the returned plate.
 */
#include "events/countdown_badge.h"

namespace events {

ui::Plate AddCountdownBadge(engine::Node& parent, ui::Tone tone, engine::Vec2 at) {
  const ui::Plate badge = ui::AddPill(parent, "", tone, at, {340, 68});
  badge.text.GetNode().At(18, 0).Size(-40, 0);
  ui::AddIcon(badge.node, "icon/clock", {-160, 4}, 88);
  return badge;
}

}  // namespace events
