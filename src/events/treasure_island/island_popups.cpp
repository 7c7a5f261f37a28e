/*
 * Builds the five Treasure Island popups, each by handing its title, texts and buttons to
 * EventPopup and then adding pictures to the postcard. Four are complete once constructed. The
 * reward panel leaves blanks that ShowReward fills in before it shows the panel.
 */
#include "events/treasure_island/island_popups.h"

#include <fmt/core.h>

#include "engine/graphics/particles.h"
#include "events/profile/avatar_view.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr std::string_view kPostcard = "island/postcard";

// Adds from back to front: the rays lie behind the chest, and the sparkles go over it.
void AddTreasure(Node& postcard, std::string_view chest) {
  ui::AddRays(postcard, {0, -30}, 360);
  ui::AddIcon(postcard, chest, {0, -45}, 220);
  ui::AddSparkles(postcard, {0, -20}, {400, 220});
}

// Places two pictures level with each other, 185 to either side of the postcard's middle, which
// leaves the centre to the chest.
void AddPair(Node& postcard, std::string_view left, std::string_view right) {
  ui::Sway(ui::AddIcon(postcard, left, {-185, -90}, 130).GetNode(), 7, 1.8f);
  ui::Sway(ui::AddIcon(postcard, right, {185, -90}, 130).GetNode(), 7, 1.8f, 0.5f);
}

// Throws coins and stars upwards, within 35 degrees of straight up, and lets them fall back. At
// the top speed of 1250 against a gravity of 1700, one thrown straight up climbs about 460 and is
// back at its starting height after about 1.5 seconds. The lifetimes of 1.2 to 1.6 seconds fit
// that flight, so a change to speed or gravity calls for a look at them too.
void AddCoinFountain(Node& postcard) {
  postcard.Spawn<engine::Particles>(engine::ParticleSettings{
      .pictures = {std::string(ui::kCoinPicture), "icon/star"},
      .burst = 16,
      .rate = 12,
      .duration = 1.5f,
      .lifetime = {1.2f, 1.6f},
      .speed = {700, 1250},
      .direction = {55, 125},
      .gravity = {0, -1700},
      .size = {50, 84},
      .spin = {-200, 200},
      .switchesOff = false,
  });
}

}  // namespace

// The numbers of players, levels and coins are written out in the text and not read from the
// event's rules, so they have to be changed here by hand when the rules change.
PopupStartEventTreasureIsland::PopupStartEventTreasureIsland(Node& node, ui::Context& context)
    : EventPopup(node, context,
                 {.title = "Treasure Island",
                  .postcard = kPostcard,
                  .text = "Race 100 players across the sea! Win 7 levels in a row to share a "
                          "treasure of 10000 coins.",
                  .buttonName = "IslandStart",
                  .buttonLabel = "Start",
                  .closeName = "IslandStartClose"}) {
  AddTreasure(Postcard(), "reward/chest_red");
  AddPair(Postcard(), "fruit/body_strawberry", "fruit/body_blueberry");
}

// Uses the same layout as the invitation, with the chest open and the fruit happy.
PopupAfterWinEventTreasureIsland::PopupAfterWinEventTreasureIsland(Node& node, ui::Context& context)
    : EventPopup(node, context,
                 {.title = "Treasure Found!",
                  .postcard = kPostcard,
                  .text = "You have had your share of today's treasure. A new race sets sail "
                          "tomorrow!",
                  .buttonName = "IslandAfterWinClose",
                  .buttonLabel = "OK"}) {
  AddTreasure(Postcard(), "reward/chest_open_red");
  AddPair(Postcard(), "fruit/happy_strawberry", "fruit/happy_blueberry");
}

PopupAfterLostEventTreasureIsland::PopupAfterLostEventTreasureIsland(Node& node,
                                                                     ui::Context& context)
    : EventPopup(node, context,
                 {.title = "Treasure Island",
                  .postcard = kPostcard,
                  .text = "The next raft is on its way. Dry off, and join a new race when it is "
                          "here!",
                  .buttonName = "IslandAfterLostClose",
                  .buttonLabel = "OK"}) {
  // A grey chest behind a lock takes the place of the treasure and its rays, as there is no race
  // to join yet.
  ui::AddIcon(Postcard(), "reward/chest_grey", {0, -45}, 220);
  ui::Sway(ui::AddIcon(Postcard(), "icon/lock", {0, -60}, 120).GetNode());
}

// No text is given here, because the sentence depends on the number of winners and ShowReward sets
// it.
IslandRewardPanel::IslandRewardPanel(Node& node, ui::Context& context)
    : EventPopup(node, context,
                 {.title = "You Won!",
                  .postcard = kPostcard,
                  .buttonName = "IslandRewardContinue",
                  .buttonLabel = "Continue"}) {
  Node& postcard = Postcard();
  // The rays and the fountain come first, so that the coin piles, the avatar and the ribbon are
  // drawn in front of them.
  ui::AddRays(postcard, {}, 520);
  AddCoinFountain(postcard);
  for (const float x : {-190.0f, 190.0f}) ui::AddIcon(postcard, "reward/coins_3", {x, -95}, 180);
  avatar_ = &postcard.Spawn<AvatarView>(Vec2{0, 10}, 270.0f);
  ui::Bob(avatar_->GetNode(), 6);

  const ui::Plate prize = ui::AddRibbon(postcard, "", Tone::Gold, {0, -205}, {520, 140});
  ui::AddIcon(prize.node, ui::kCoinPicture, {-112, 14}, 90);
  textAmountCoinReward_ = &prize.text;
  // Moved right of the ribbon's middle to make room for the coin on its left.
  prize.text.GetNode().At(44, 0);
}

// Expects the player to be left out of otherWinners already: for five winners in all, the caller
// passes 4. Everything is filled in before Show, so the panel never appears with the blanks or an
// earlier result.
void IslandRewardPanel::ShowReward(const player::UserController& user, int rewardCoin,
                                   int otherWinners) {
  avatar_->Show(user);
  textAmountCoinReward_->SetNumber(rewardCoin);
  Body().SetText(fmt::format("You are sharing the reward with {} other winners", otherWinners));
  Show();
}

// The waiting time is part of the fixed text, so it must be kept in step with the event's cooldown
// by hand.
IslandFailPanel::IslandFailPanel(Node& node, ui::Context& context)
    : EventPopup(node, context,
                 {.title = "Overboard!",
                  .postcard = kPostcard,
                  .text = "You slipped, and the others went on without you. A new race starts in "
                          "30 minutes.",
                  .buttonName = "IslandFailContinue",
                  .buttonLabel = "Continue"}) {
  Node& castaway = ui::AddIcon(Postcard(), "island/castaway", {0, -100}, 290).GetNode();
  ui::Bob(castaway, 6);
  ui::Sway(castaway, 5, 2.4f, 0.25f);
}

}  // namespace events
