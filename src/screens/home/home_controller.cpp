/*
 * Builds the home screen as layers over a landscape and moves the player between it and a level.
 * The constructor makes the tabs, header and popups, registers the offers' popups with the home
 * tab, and leaves the screen switched off. SwitchToSceneHome brings it up to date, shows it and
 * then opens the offers for that arrival; GoToGameplay leaves it again. Changes of lives and
 * purchases reach the side buttons through TabHomeController, whose signal makes the event views
 * refresh as well.
 */
#include "screens/home/home_controller.h"

#include "engine/device/preferences.h"
#include "events/packages_sale/packages_sale_popup.h"
#include "events/piggy_bank/piggy_bank_popup.h"
#include "events/treasure_chain/endless_treasure_view.h"
#include "events/treasure_island/treasure_island_view.h"
#include "player/lives_state.h"
#include "screens/common/coin_display.h"
#include "screens/common/landscape.h"
#include "screens/home/menu_bottom_controller.h"
#include "screens/home/tab_home_controller.h"
#include "screens/lives/lives_display.h"
#include "screens/settings/tab_setting_controller.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/popup_reward_control.h"
#include "screens/shop/tab_shop_controller.h"
#include "services/services.h"
#include "ui/notice.h"
#include "ui/sound_controller.h"
#include "ui/theme/motion.h"
#include "ui/widgets/shining.h"

namespace screens {
namespace {

using engine::Node;
namespace anchor = engine::anchor;

constexpr float kProfileSide = 144;

// The landscape is added first, so it lies behind the layer returned here. A slide moves only the
// tabs' screens inside that layer.
Node& AddTabLayer(Node& screen) {
  AddLandscape(screen);
  return screen.AddChild().Fill();
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters: the menu
// must exist before ScreenOf can give the home tab its node, and the event views need that tab's
// button columns.
HomeController::HomeController(Node& node, Context& context)
    : Component(node.Fill()),
      context_(context),
      tabs_(AddTabLayer(node)),
      menu_(node.Spawn<MenuBottomController>(context.ui, tabs_)),
      header_(node.AddChild().Dock(anchor::kTop, kHeaderHeight)),
      popups_(node.AddChild().Fill()),
      coinEffect_(node.Spawn<CoinEffect>(context)),
      notice_(node.Spawn<ui::Notice>()),
      profileSlot_(
          header_.AddChild().Anchor(anchor::kLeft).At(104, -4).Size(kProfileSide, kProfileSide)),
      coins_(header_.AddChild().Anchor(anchor::kRight).At(-245, 0).Add<CoinDisplay>(context)),
      tabHome_(menu_.ScreenOf(Tab::Home).Add<TabHomeController>(context)),
      eventViews_({context.ui, context.services.purchases, *this, tabHome_.LeftButtons(),
                   tabHome_.RightButtons(), profileSlot_, popups_},
                  context.events),
      popupBuyLife_(popups_.Spawn<PopupBuyLifeControl>(context, static_cast<BuyLifeHost&>(*this),
                                                       /*isPopupInGameplay=*/false)),
      popupRewardHome_(popups_.Spawn<PopupRewardControl>(
          context.ui, [this](int rate) { SetTextGoldWithEffectInHome(rate); })) {
  // Counted once for each home screen built, not for each arrival: SwitchToSceneHome leaves it
  // alone.
  context.preferences.AddInt(services::kCountSessionPlayKey, 1);

  // Unlike OpenShop, this does not ask the shop to scroll to its coins.
  coins_.MakeButton("Coins").OnClick(
      [this] { menu_.OnPressButtonBottom(Tab::Shop, /*haveSound=*/true); });
  // Halfway between the profile and the coins, on a wide screen too: that is 135 left of the
  // middle.
  auto& lives = header_.AddChild()
                    .At(-135, 0)
                    .Size(LivesDisplay::kSize)
                    .Add<ui::ZBButton>(context.ui, "Lives");
  lives.Face().Spawn<LivesDisplay>(context);
  lives.OnClick([this] { popupBuyLife_.Show(); });
  AddOfferPopups();
  AddPlayButton();
  AddShopTab();
  AddSettingsTab();
  ConnectEvents();

  // OnLivesChanged walks the play button's animations and the home tab's buttons, so it is
  // connected after the steps above have made them.
  Listen(context.lives.changed, [this] { OnLivesChanged(); });
  SwitchToDifferentScene();
}

void HomeController::SwitchToSceneHome(bool isCheck) {
  CheckAnimButtonPlay();
  menu_.JumpTo(Tab::Home);
  tabHome_.SetUpTabHome();
  GetNode().SetActive(true);

  // Read once on arrival and handed on, so that a wait for the step board still acts on the state
  // the player came home with.
  const bool isStruggling = context_.services.offers.IsStruggling();
  if (eventViews_.treasureIsland.IsShowingStepBoard()) {
    // The task is kept in a member, so a new wait replaces one left over from an earlier arrival.
    Restart(arrivalOffers_, OpenArrivalOffersAfterStepBoard(isCheck, isStruggling));
  } else {
    OpenArrivalOffers(isCheck, isStruggling);
  }
}

// With both flags set, the first-time offer goes first. CheckActivePopupPacksIAP then opens
// another only if no registered offer reports that it is showing.
void HomeController::OpenArrivalOffers(bool isCheck, bool isStruggling) {
  if (isCheck) tabHome_.CheckActiveFirstPopupPacksIAP();
  if (isStruggling) {
    tabHome_.CheckActivePopupPacksIAP();
    // Zeroed even when an offer that was already open kept the repeat offer away.
    context_.preferences.SetInt(player::CONSTANT::CountFailLevel, 0);
  }
}

// The island's own screens come first: the step just played and, at a run's end, its panel.
engine::Routine HomeController::OpenArrivalOffersAfterStepBoard(bool isCheck, bool isStruggling) {
  while (eventViews_.treasureIsland.IsShowingStepBoard()) co_await engine::NextFrame();
  // Played on from the board: the next arrival looks again.
  if (!GetNode().IsActive()) co_return;
  // The failure count is zeroed in this call, so a wait that ends at the return above leaves it as
  // it was.
  OpenArrivalOffers(isCheck, isStruggling);
}

void HomeController::SwitchToDifferentScene() {
  coinEffect_.SwitchAllOff();
  GetNode().SetActive(false);
}

void HomeController::OnButtonPlay() {
  context_.ui.sound.PlayDefaultButtonSound();
  if (context_.lives.CanPlay()) {
    GoToGameplay();
  } else {
    popupBuyLife_.Show();
    // The lives button in the header opens the same popup without setting this.
    popupBuyLife_.isClickButtonPlayRecently = true;
  }
}

// Reached from the play button and, through PlayWithNewLives, from the popup for buying lives. It
// does not check the lives itself; OnButtonPlay does that first. With no gameplay screen set, home
// stays on.
void HomeController::GoToGameplay() {
  if (!context_.gameplay) return;
  context_.ui.sound.OnTaptic(engine::TypeTaptic::Medium);
  context_.gameplay->SwitchToSceneGameplay();
  SwitchToDifferentScene();
  // The level is loaded last, when gameplay has been switched on and home off.
  context_.gameplay->LoadLevelGame();
}

void HomeController::SetTextGoldWithEffectInHome(int rateGoldPerSecond) {
  coinEffect_.Play(coins_, rateGoldPerSecond);
}

void HomeController::ShowPopupRewardCoin(int amountCoin) {
  popupRewardHome_.ShowPopupRewardCoin(amountCoin);
}

void HomeController::ShowPopupNoti(std::string_view content) { notice_.ShowPopupNoti(content); }

void HomeController::OpenShop() {
  // The switch comes before the scroll, so the shop's screen is already active when it is asked to
  // move.
  menu_.OnPressButtonBottom(Tab::Shop, /*haveSound=*/true);
  shop_->ScrollToCoins();
}

// A popup is hidden only if it is showing. The buttons and the shop are refreshed whatever was
// bought, since a product need not match one of the three popups here.
void HomeController::CheckUIButtonAfterBuyPurchase(const services::Product& product) {
  const auto hide = [](ui::ZBBasePopUp& popup) {
    if (popup.IsShowingPopup()) popup.Hide();
  };
  if (product.RemovesAds()) hide(*popupNoAds_);
  if (product.family == services::ProductFamily::StarterPack) hide(*popupStarterPack_);
  if (product.family == services::ProductFamily::SupplyPack) hide(*popupSupplyPack_);
  tabHome_.CheckActiveButtonAndEventsTabHome();
  shop_->CheckActiveProductInShop();
}

// Fills the pointers that CheckUIButtonAfterBuyPurchase dereferences, so it has to run during
// construction. The other offers are registered in ConnectEvents, because their views belong to
// the event views.
void HomeController::AddOfferPopups() {
  ui::Context& ui = context_.ui;
  services::Services& services = context_.services;
  popupNoAds_ = &popups_.Spawn<PopupNoAdsController>(ui, services.purchases);
  popupStarterPack_ =
      &popups_.Spawn<PopupStarterPackController>(ui, services.purchases, services.offers);
  popupSupplyPack_ =
      &popups_.Spawn<PopupSupplyPackController>(ui, services.purchases, services.offers);
  tabHome_.SetOfferPopup(Offer::NoAds, *popupNoAds_);
  tabHome_.SetOfferPopup(Offer::StarterPack, *popupStarterPack_);
  tabHome_.SetOfferPopup(Offer::SupplyPack, *popupSupplyPack_);
}

void HomeController::AddPlayButton() {
  ui::ThemeButton& play =
      ui::AddButton(tabHome_.GetNode(), context_.ui,
                    {.name = "Play", .at = {0, 338}, .size = {530, 176}, .label = "PLAY"});
  play.GetNode().Anchor(anchor::kBottom);
  play.Label().SetFontSize(100);
  play.OnClick([this] { OnButtonPlay(); });
  playAnimations_ = {&ui::Pulse(play.GetNode()), &play.Ground().GetNode().Add<ui::Shining>()};
}

void HomeController::AddShopTab() {
  // The inset keeps the shop clear of the header and the menu bar: 190 from the top and 176 from
  // the bottom. Its popups go to the shared layer instead, which is not inset.
  Node& window = menu_.ScreenOf(Tab::Shop).AddChild().Fill(
      {.top = kHeaderHeight, .bottom = MenuBottomController::kHeight});
  shop_ = &window.Add<TabShopController>(context_, popups_);
}

void HomeController::AddSettingsTab() {
  auto& settings = menu_.ScreenOf(Tab::Settings).Add<TabSettingController>(context_);
  // The settings are read again as their tab begins to slide in. JumpTo does not emit this signal,
  // and neither does a press on the tab that is already current.
  Listen(menu_.sliding, [&settings](Tab tab) {
    if (tab == Tab::Settings) settings.SetUp();
  });
}

void HomeController::ConnectEvents() {
  // The home tab emits this at the start of each button update, so the events' buttons change
  // along with the offers'.
  Listen(tabHome_.refreshing, [this] { eventViews_.Refresh(); });
  tabHome_.SetOfferPopup(Offer::PackagesSale, eventViews_.packagesSale);
  tabHome_.SetOfferPopup(Offer::PiggyBank, eventViews_.piggyBank);
  // This view answers to IsShowing, not to the IsShowingPopup that the shorter overload calls, so
  // both actions are spelled out.
  tabHome_.SetOfferPopup(
      Offer::TreasureChain, [this] { eventViews_.treasureChain.Show(); },
      [this] { return eventViews_.treasureChain.IsShowing(); });
}

// Lives also change during a level. The row can wait for the arrival home; the buttons cannot,
// since a win wipes the count of failures that unlocks some of them.
void HomeController::OnLivesChanged() {
  CheckAnimButtonPlay();
  tabHome_.CheckActiveButtonAndEventsTabHome();
}

// Without a life to play, the button lies still but can still be pressed: OnButtonPlay then shows
// the popup for lives.
void HomeController::CheckAnimButtonPlay() {
  for (engine::Component* animation : playAnimations_)
    animation->SetEnabled(context_.lives.CanPlay());
}

}  // namespace screens
