/*
 * Lays out the home screen's settings tab: fruit characters, a panel with the sound switches, and
 * a button for the privacy policy. The switches do their own work, and `SetUp` only passes the
 * call on to refresh them. A button that restores purchases is built as well but left inactive.
 * The button listeners keep a reference to the context, which must therefore outlive the tab.
 */
#include "screens/settings/tab_setting_controller.h"

#include "screens/common/landscape.h"
#include "screens/navigation.h"
#include "services/services.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using engine::Node;

void AddCast(Node& parent) {
  AddStroller(parent, {6, {-260, 235}, 150, 0.7f});
  AddStroller(parent, {0, {-110, 225}, 170, 0.6f});
  AddStroller(parent, {3, {150, 235}, 160, 0.2f});
  // These three peek over the panel.
  ui::Bob(ui::AddIcon(parent, "fruit/body_lemon", {-205, 560}, 200).GetNode(), 8, 2.4f, 0.3f);
  ui::Bob(ui::AddIcon(parent, "fruit/body_blueberry", {205, 565}, 195).GetNode(), 8, 2.4f, 0.6f);
  ui::Bob(ui::AddIcon(parent, "fruit/happy_orange", {0, 595}, 250).GetNode(), 8);
}

// The game's own page, packaged with it; a setting may name another.
constexpr std::string_view kPrivacyPolicyPage = "privacy/privacy.html";

void OnButtonPrivacyPolicy(Context& context) {
  services::Browser& browser = context.services.browser;
  // A configured address takes precedence, and the packaged page serves only when none is set. A
  // configured address that fails to open doesn't fall back to the packaged page; the player gets
  // the notice.
  const bool isOpen = context.privacyPolicyUrl.empty()
                          ? browser.OpenPackagedPage(kPrivacyPolicyPage)
                          : browser.OpenUrl(context.privacyPolicyUrl);
  // The home screen is looked up at the press and not while the tab is built, so `context.home`
  // need only be set by the time a page fails to open.
  if (!isOpen) context.home->ShowPopupNoti("The page could not be opened");
}

}  // namespace

TabSettingController::TabSettingController(Node& node, Context& context) : Component(node) {
  // The cast goes in before the panel, so the panel is drawn over it. The panel's top edge is at
  // -40 + 500 = 460, just where the lemon, 200 high around y 560, begins.
  AddCast(node);
  const ui::Panel panel =
      ui::AddPanel(node, {.at = {0, -40}, .size = {880, 1000}, .title = "Settings", .footer = 250});
  switches_ = &panel.paper.Spawn<SoundSwitches>(context.ui);

  ui::AddButton(panel.footer, context.ui,
                {.name = "PrivacyPolicy",
                 .size = {620, 140},
                 .label = "Privacy Policy",
                 .icon = "home/shield"})
      .OnClick([&context] { OnButtonPrivacyPolicy(context); });

  // Only a port to a store that restores purchases on request has a use for this button.
  ui::AddButton(node, context.ui,
                {.name = "RestorePurchase",
                 .at = {0, -650},
                 .size = {620, 130},
                 .label = "Restore Purchases"})
      .OnClick([&context] { context.services.purchases.RestorePurchases(); })
      .GetNode()
      .SetActive(false);
}

}  // namespace screens
