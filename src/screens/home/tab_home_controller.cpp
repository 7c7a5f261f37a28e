/*
 * Runs the home tab: it places the level row and the side buttons, decides which offer buttons are
 * visible, and opens offers on a press or on arrival. What an offer opens is registered from
 * outside through SetOfferPopup and kept in one map, which presses and automatic offers share.
 * Each update first signals `refreshing`, so that owners of other side buttons can update theirs.
 * LateUpdate keeps both columns within the height left between the header and the cast.
 */
#include "screens/home/tab_home_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/widgets/layout.h"
#include "player/game_resource_data.h"
#include "screens/common/landscape.h"
#include "screens/home/level_row.h"
#include "services/services.h"
#include "ui/zb_base_pop_up.h"

namespace screens {
namespace {

using engine::Node;
namespace anchor = engine::anchor;
namespace CONSTANT = player::CONSTANT;

// From the screen's edges to the middles of the row's last and first badge.
constexpr engine::Insets kRowMargins{.top = 330, .bottom = 610};
// From the screen's edges to a column: the header is above it, the cast below.
constexpr float kColumnTop = 230;
constexpr float kColumnBottom = 660;
constexpr float kColumnInset = 112;
// By this level the events fill the right column, and the supply pack moves to the left one.
constexpr int kSupplyPackMovesAt = 30;

constexpr Stroller kCast[] = {
    {0, {-385, 455}, 220, 0.9f},
    {2, {-240, 445}, 150, 0.8f},
    {5, {380, 455}, 230, 0.4f},
    {3, {240, 442}, 158, 0.3f},
};

// The strollers are added after the row, so they stand in front of it.
LevelRow& AddMeadow(Node& tab, const level::LevelLibrary& levels) {
  auto& row = tab.AddChild().Fill(kRowMargins).Add<LevelRow>(levels);
  for (const Stroller& stroller : kCast) AddStroller(tab, stroller);
  return row;
}

// The pivot is at the top, so when LateUpdate shrinks a column its upper end stays in place below
// the header.
Node& AddColumn(Node& tab, engine::Vec2 corner, float x) {
  Node& column = tab.AddChild().Anchor(corner).Pivot(anchor::kTop).At(x, -kColumnTop);
  column.Add<engine::Layout>(engine::LayoutSettings{.spacing = 18});
  return column;
}

}  // namespace

// The columns are initialised before the buttons because AddOfferButton spawns each one in the
// right column.
TabHomeController::TabHomeController(Node& node, Context& context)
    : Component(node),
      context_(context),
      levelRow_(AddMeadow(node, context.levels)),
      parentButtonsLeft_(AddColumn(node, anchor::kTopLeft, kColumnInset)),
      parentButtonsRight_(AddColumn(node, anchor::kTopRight, -kColumnInset)),
      buttonNoAds_(AddOfferButton(Offer::NoAds, "NoAds", "icon/no_ads", "No Ads")),
      buttonStarterPack_(
          AddOfferButton(Offer::StarterPack, "StarterPack", "reward/gift_red", "Starter")),
      buttonSupplyPack_(
          AddOfferButton(Offer::SupplyPack, "SupplyPack", "reward/gift_green", "Supply")) {
  context.services.offers.CountSupplyPackSession();
}

void TabHomeController::SetOfferPopup(Offer offer, ui::ZBBasePopUp& popup) {
  SetOfferPopup(
      offer, [&popup] { popup.Show(); }, [&popup] { return popup.IsShowingPopup(); });
}

void TabHomeController::SetOfferPopup(Offer offer, engine::Action show,
                                      std::function<bool()> isShowing) {
  // Registering an offer again replaces its earlier entry.
  popups_[offer] = {std::move(show), std::move(isShowing)};
}

void TabHomeController::SetUpTabHome() {
  levelRow_.Show(context_.wallet.Currentlevel());
  CheckActiveButtonAndEventsTabHome();
}

void TabHomeController::CheckActiveButtonAndEventsTabHome() {
  refreshing.Emit();
  services::Services& services = context_.services;
  // Shown once the preference has been set to 1, and only while ads have not been removed.
  buttonNoAds_.SetActive(context_.preferences.GetInt(CONSTANT::FirstShowInterAds) == 1 &&
                         !services.ads.RemoveAds());
  buttonStarterPack_.SetActive(services.offers.IsStarterPackOffered());
  buttonSupplyPack_.SetActive(services.offers.OfferSupplyPack());
  // Checked on each update, so the button changes sides when the player's level does: at 29 it is
  // on the right, from 30 on the left.
  const bool isOnLeft = context_.wallet.Currentlevel() >= kSupplyPackMovesAt;
  buttonSupplyPack_.SetParent(isOnLeft ? parentButtonsLeft_ : parentButtonsRight_);
}

// The offer is marked as shown before Open looks for its popup, so popups have to be registered
// before the first arrival.
void TabHomeController::CheckActiveFirstPopupPacksIAP() { Open(TakeFirstTimeOffer(context_)); }

void TabHomeController::CheckActivePopupPacksIAP() {
  // Asks each registered offer, including those that have no button here.
  const auto isShowing = [](const auto& entry) { return entry.second.isShowing(); };
  if (std::ranges::none_of(popups_, isShowing)) Open(ChooseRepeatOffer(context_));
}

void TabHomeController::LateUpdate() {
  const float room = GetNode().LocalRect().Size().y - kColumnTop - kColumnBottom;
  // Including the room itself keeps the scale from going above 1. With 1000 of room and columns of
  // 800 and 1250, both are scaled by 1000 / 1250 = 0.8, so their buttons stay equally large; if
  // both fit, the scale is 1.
  const float longest = std::max({room, parentButtonsLeft_.size.y, parentButtonsRight_.size.y});
  for (Node* column : {&parentButtonsLeft_, &parentButtonsRight_}) column->Scale(room / longest);
}

Node& TabHomeController::AddOfferButton(Offer offer, std::string_view name,
                                        std::string_view picture, std::string_view caption) {
  auto& button = parentButtonsRight_.Spawn<ui::SideButton>(context_.ui, name, picture);
  button.SetCaption(caption);
  // The popup is looked up on the press, so it may be registered after the button is made.
  button.OnClick([this, offer] { Open(offer); });
  return button.GetNode();
}

// Does nothing without an offer, or for one that has no popup registered.
void TabHomeController::Open(std::optional<Offer> offer) {
  if (offer && popups_.contains(*offer)) popups_.at(*offer).show();
}

}  // namespace screens
