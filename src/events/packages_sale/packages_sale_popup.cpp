/*
 * Shows the running sale in a popup and on a side button. A layout for each package is built up
 * front, and `Show` picks the one that the controller names. One countdown badge serves them all,
 * so it hangs on the popup's own node and has to be shown and hidden apart from the panels. The
 * controller's signals update the button and close the popup after a purchase, while the time left
 * is written as frames pass.
 */
#include "events/packages_sale/packages_sale_popup.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/countdown_badge.h"
#include "ui/shop/pack_card.h"
#include "ui/theme/motion.h"
#include "ui/widgets/shining.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr float kCountdownSeconds = 0.25f;
constexpr Vec2 kPanelSize{940, 1350};
/// On the lower edge of the illustration.
constexpr Vec2 kCountdownAt{0, 58};

struct PackageLook {
  Tone tone;
  Tone titleTone;
  /// What stands to the left and to the right of the emblem.
  std::string_view left;
  std::string_view right;
};

// Indexed by package number, as are the stage and emblem pictures, so the order must match the
// controller's packages.
constexpr std::array<PackageLook, PackagesSaleController::kPackages> kLooks{{
    {Tone::Red, Tone::Gold, "reward/coins_3", "reward/gift_blue"},
    {Tone::Violet, Tone::Red, "reward/coins_4", "reward/gift_gold"},
    {Tone::Blue, Tone::Violet, "reward/coins_5", "reward/chest_open_red"},
}};

// Used for both the illustration and the side button, so the two show the same emblem: package 1
// gives "sale/emblem_1".
std::string EmblemOf(int package) { return fmt::format("sale/emblem_{}", package); }

void AddIllustration(Node& paper, int package) {
  Node& stage = ui::AddImage(paper, fmt::format("sale/stage_{}", package), {0, 240}).GetNode();
  ui::AddRays(stage, {0, 20}, 480);
  ui::AddIcon(stage, kLooks[package].left, {-240, -100}, 270);
  ui::AddIcon(stage, kLooks[package].right, {240, -105}, 250);
  Node& emblem = ui::AddIcon(stage, EmblemOf(package), {0, 25}, 350).GetNode();
  emblem.Add<ui::Shining>();
  ui::Bob(emblem, 12);
  ui::Sway(emblem, 3);
  ui::AddSparkles(stage, {}, {720, 400});
}

}  // namespace

PackagesSalePopup::PackagesSalePopup(Node& node, const ViewContext& context,
                                     PackagesSaleController& sale)
    : ZBBasePopUp(node, context.ui),
      sale_(sale),
      button_(context.rightButtons.Spawn<ui::SideButton>(context.ui, "Sale", "", Tone::Red)),
      packages_{&AddPackage(context, 0), &AddPackage(context, 1), &AddPackage(context, 2)},
      countdown_(AddCountdownBadge(node, Tone::Red, kCountdownAt)) {
  countdown_.node.SetActive(false);
  Listen(button_.clicked, [this] { Show(); });
  // Only the button follows this signal. When a sale runs out under an open popup, the popup stays
  // and its countdown reads "Ended".
  Listen(sale.changed, [this] { CheckUIButton(); });
  Listen(sale.bought, [this] {
    if (IsShowingPopup()) Hide();
  });
  CheckUIButton();
}

// Runs from the constructor's initializer list, before `countdown_` exists, so it must not touch
// that member. The close button's handler may, as it runs on a later press.
Node& PackagesSalePopup::AddPackage(const ViewContext& context, int package) {
  const services::Product& product = services::ProductOf(services::ProductFamily::Sale, package);
  const PackageLook& look = kLooks[package];
  Node& layout = AddPopupPanel();
  const ui::Panel panel = ui::AddPanel(
      layout,
      {.size = kPanelSize, .title = product.title, .tone = look.tone, .titleTone = look.titleTone});
  ui::AddCloseButton(panel.frame, context.ui, "SaleClose").OnClick([this] { Hide(); });

  AddIllustration(panel.paper, package);
  ui::AddIcon(panel.paper, ui::kCoinPicture, {-190, -150}, 140);
  ui::AddText(panel.paper, std::to_string(product.grant.coins), ui::TitleStyle(124, Tone::Gold),
              {80, -145}, {390, 0});
  panel.paper.Spawn<ui::RewardRow>(Vec2{0, -375}, Vec2{820, 200}, true).Show(ui::ExtrasOf(product));

  panel.footer.Spawn<ui::ItemPurchase>(context.ui, context.purchases,
                                       ui::ButtonLook{.name = "SaleBuy", .size = {460, 150}},
                                       product.id, "PackagesSale");
  return layout;
}

void PackagesSalePopup::Show() {
  // The panel has to be chosen before the base class shows it. `MarkShown` only records the
  // package; the current one changes when the controller next chooses, so this popup keeps its
  // layout.
  SetPopupPanel(*packages_[sale_.CurrentPackageSale()]);
  sale_.MarkShown();
  ZBBasePopUp::Show();
  // Sets the small scale before switching the badge on, so it does not flash at full size before
  // it grows to 1.
  countdown_.node.Scale(kStartingScale).SetActive(true);
  Start(engine::ScaleTo(countdown_.node, 1, kCountdownSeconds));
}

void PackagesSalePopup::Hide() {
  // The badge is not part of the panel, so it would stay behind if only the base class hid.
  countdown_.node.SetActive(false);
  ZBBasePopUp::Hide();
}

void PackagesSalePopup::Refresh() {
  sale_.LoadStatePackageSale();
  sale_.CheckActiveButtonPackagesSale();
  // Needed besides the `changed` signal: loading can step the package down in the middle of a sale
  // without emitting, and the button's icon would then be out of date.
  CheckUIButton();
}

void PackagesSalePopup::Update(float /*frameSeconds*/) {
  // `GetCountdownTime` is empty when no sale runs, so "Ended" is put in here for a popup that is
  // still open.
  const std::string countdown = sale_.IsEventActive() ? sale_.GetCountdownTime() : "Ended";
  countdown_.text.SetText(countdown);
  button_.SetCaption(countdown);
}

void PackagesSalePopup::CheckUIButton() {
  button_.GetNode().SetActive(sale_.IsEventActive());
  button_.Icon().SetPicture(EmblemOf(sale_.CurrentPackageSale()));
}

}  // namespace events
