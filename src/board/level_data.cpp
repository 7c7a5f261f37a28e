/*
 * Puts one level together and answers questions about the whole board from its lists of pieces.
 * The constructor makes the scenery and the queue row first, then lets BoardBuilder work on the
 * result. Groups can also join during play: one that a tunnel releases goes through AddGroup,
 * which makes it known to the holes. Advance moves the columns before the queue places, and the
 * settled and view checks gather their answers from those pieces.
 */
#include "board/level_data.h"

#include <algorithm>

#include "board/board_builder.h"
#include "board/exits/queue_place.h"
#include "board/exits/spill.h"
#include "board/exits/vertical_hole_exit.h"
#include "board/layout.h"
#include "board/pieces/tunnel.h"
#include "board/scenery.h"
#include "engine/flow/tween.h"
#include "player/constants.h"

namespace board {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kPlacePitch = 182;
// What the queue row's mat is wider than its places.
constexpr float kMatMargin = 16;

float AspectOf(const Node& node) {
  const Vec2 size = node.LocalRect().Size();
  // A node without height counts as square, which avoids a division by zero.
  return size.y > 0 ? size.x / size.y : 1;
}

float PlaceX(int index, int count) {
  // Centers the row on 0: four places stand at -273, -91, 91 and 273.
  return kPlacePitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

float MatWidth(int places) { return kPlacePitch * static_cast<float>(places) + kMatMargin; }

}  // namespace

LevelData::LevelData(Node& node, const level::LevelDataJson& record, Tunnels tunnels)
    : Component(node),
      Difficult(GradeOf(record.Difficult)),
      grid(record.SizeX, record.SizeY, RatioMap(record.SizeX, record.SizeY, AspectOf(node))),
      holeCountOfFile_(static_cast<int>(record.listHoles.size())) {
  const Scenery scenery = AddScenery(node, grid, LookOf(Difficult));
  gridNode_ = &scenery.grid;
  cupsNode_ = &scenery.cups;
  queueRow_ = &scenery.queueRow;
  spill_ = &scenery.spill.Add<Spill>();

  queueRow_->size.x = MatWidth(level::kQueuePlaceCount);
  for (int i = 0; i < level::kQueuePlaceCount; ++i) {
    AddQueuePlace(PlaceX(i, level::kQueuePlaceCount));
  }
  // Last, because the builder is handed this object and needs its scenery nodes and queue places
  // in being.
  BoardBuilder(*this, record).Build(tunnels);
}

const Cell* LevelData::CellAt(Vec2 canvasPoint) const {
  return grid.CellAt(gridNode_->FromCanvas(canvasPoint));
}

Vec2 LevelData::PointOf(GridPoint cell) const {
  return gridNode_->ToCanvas().Apply(grid.PositionOf(cell));
}

void LevelData::CheckGroupSameColorForHole() {
  for (Hole* hole : ListHoles) hole->CheckGroupManSameColor(ListGroupHuman);
}

void LevelData::CheckListTunnel() {
  for (Tunnel* tunnel : ListTunnels) CheckMoveGroupHumanTunnel(*tunnel);
}

void LevelData::CheckMoveGroupHumanTunnel(Tunnel& tunnel) {
  // Null means that the tunnel released nothing this time.
  if (GroupHuman* released = tunnel.CheckMoveGroupHumanTunnel(grid)) AddGroup(*released);
}

void LevelData::AddGroup(GroupHuman& group) {
  // Taken before the push, so it equals the group's position in the list; the first gets 0.
  group.indexInListGroupHuman = static_cast<int>(ListGroupHuman.size());
  ListGroupHuman.push_back(&group);
  // Reaches only the holes that are in ListHoles by now.
  for (Hole* hole : ListHoles) hole->Register(group);
}

QueuePlace& LevelData::AddQueuePlace(float x) {
  return *ListQueuePlace.emplace_back(&queueRow_->AddChild().At(x, 0).Add<QueuePlace>());
}

bool LevelData::IsUsedBoosterAddQueuePlace() const {
  return std::ssize(ListQueuePlace) > level::kQueuePlaceCount;
}

void LevelData::UseBoosterAddQueuePlace() {
  constexpr int kCount = level::kQueuePlaceCount + 1;
  constexpr float kSeconds = player::CONSTANT::TimeUseBoosterAddQueuePlace;
  if (IsUsedBoosterAddQueuePlace()) return;

  // Starts one pitch beyond its final seat, so that it slides in with the rest: with a kCount of 5
  // it goes from 546 to 364. It joins the list at once, so a second call during the slide already
  // returns early.
  Node& added = AddQueuePlace(PlaceX(kCount, kCount)).GetNode();
  for (int i = 0; i < kCount; ++i) {
    Start(engine::MoveTo(ListQueuePlace[i]->GetNode(), {PlaceX(i, kCount), 0}, kSeconds));
  }
  Start(engine::Tween(kSeconds, engine::kDefaultEase, [this, &added](float t) {
    // The fade and the mat share the time of the slide, so the mat widens by one pitch as the new
    // place appears.
    added.opacity = t;
    queueRow_->size.x = engine::Lerp(MatWidth(kCount - 1), MatWidth(kCount), t);
  }));
}

void LevelData::Advance(float frameSeconds, EffectPools& effects) {
  for (VerticalHoleExit* column : ListVerticalHoleExit) column->Advance(frameSeconds, effects);
  for (QueuePlace* place : ListQueuePlace) place->Advance(frameSeconds, effects);
}

bool LevelData::IsSettled() const {
  // A single column or place still at work is enough to make this false; an empty list does not
  // hold it up.
  return !IsBusy() && std::ranges::all_of(ListVerticalHoleExit, &VerticalHoleExit::IsSettled) &&
         std::ranges::all_of(ListQueuePlace, &QueuePlace::IsSettled);
}

bool LevelData::IsHeldFromView() const {
  return std::ranges::any_of(ListVerticalHoleExit, [](const VerticalHoleExit* column) {
    return column->IsHeldFromView();
  });
}

bool LevelData::IsShowingArrivals() const {
  return std::ranges::any_of(ListVerticalHoleExit, &VerticalHoleExit::IsShowingArrivals);
}

}  // namespace board
