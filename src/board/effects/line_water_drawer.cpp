/*
 * Draws a line that grows at constant speed from `pointA` to `pointB`, both of which are set
 * before `StartDrawLine`.
 */
#include "board/effects/line_water_drawer.h"

#include "engine/flow/tween.h"
#include "player/constants.h"

namespace board {

LineWaterDrawer::LineWaterDrawer(engine::Node& node)
    : Component(node), line_(node.Add<engine::Polyline>()) {
  line_.width = 10;
}

// Both points are read again at each step, so they may move while the line grows.
void LineWaterDrawer::StartDrawLine() {
  Restart(drawing_, engine::Tween(player::CONSTANT::TimeRotNuocHoleExit, engine::Ease::Linear,
                                  [this](float t) {
                                    line_.points = {pointA, engine::Lerp(pointA, pointB, t)};
                                  }));
}

}  // namespace board
