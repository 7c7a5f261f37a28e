/*
 * Shows one chest's contents in a bubble and takes it away after three seconds. The id of the
 * chest on display decides whether Show opens the tooltip or closes it. The fades and the timer
 * run on this component, so that StopAll in Show and Hide clears whatever the last call left
 * behind.
 */
#include "events/treasure_chain/popup_info_treasure.h"

#include <algorithm>

#include "engine/flow/tween.h"
#include "events/treasure_chain/chests.h"

namespace events {
namespace {

constexpr float TimeShowPopup = 0.15f;
constexpr float TimeHide = 3;

/// The chain lists the Flying Blender before the Rainbow Blender.
std::vector<ui::RewardItem> RowsOf(const player::Reward& reward) {
  std::vector<ui::RewardItem> rows = ui::ItemsOf(reward, ui::AmountForm::Event);
  const auto rowOf = [&rows](player::Booster booster) {
    return std::ranges::find(rows, ui::BoosterPicture(booster), &ui::RewardItem::picture);
  };
  const auto rainbow = rowOf(player::Booster::GetHumanAroundHole);
  const auto flying = rowOf(player::Booster::GetHumanSameColor);
  // Swaps the two rows if the reward has both; all other rows keep their places. It relies on
  // ItemsOf listing the rainbow row first.
  if (rainbow != rows.end() && flying != rows.end()) std::iter_swap(rainbow, flying);
  return rows;
}

}  // namespace

PopupInfoTreasure::PopupInfoTreasure(engine::Node& node)
    : Component(node.Fill()), bubble_(node.Spawn<RewardBubble>()) {
  node.opacity = 0;
  node.SetActive(false);
}

void PopupInfoTreasure::Show(engine::Vec2 position, int id) {
  if (currentIdChest_ == id) return Hide();
  currentIdChest_ = id;
  bubble_.Show(position, RowsOf(TreasureList()[id].reward));
  GetNode().SetActive(true);
  // Drops the timer of the chest shown before. Without this, a tooltip opened two seconds after
  // another would be hidden after one second instead of three.
  StopAll();
  Start(engine::FadeTo(GetNode(), 1, TimeShowPopup, engine::Ease::Linear));
  Delay(TimeHide, [this] { Hide(); });
}

void PopupInfoTreasure::Hide() {
  // Forgotten at the start of the fade, so a press on the same chest while it fades opens the
  // tooltip again.
  currentIdChest_.reset();
  StopAll();
  Start(engine::FadeTo(GetNode(), 0, TimeShowPopup, engine::Ease::Linear).Then([this] {
    GetNode().SetActive(false);
  }));
}

}  // namespace events
