/*
 * Builds and animates one chest card, which is reused for every chain. The card reports presses
 * through its signals and leaves payment and progress to others. Place is the reset that brings it
 * from any state to closed, locked and visible; the view calls it before MoveTo, Unlock or
 * FadeToShow. FadeToHide ends with the card switched off, until Place brings it back.
 */
#include "events/treasure_chain/item_treasure.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/treasure_chain/chests.h"
#include "ui/shop/item_purchase.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

using engine::Ease;
using engine::Node;
using ui::Tone;

constexpr float kMoveSeconds = 0.2f;
constexpr engine::Vec2 kChestPlace{0, 60};

// Paid chests are red wherever they stand, even in last place, and a free last chest is gold. The
// others go through the four colours by position, so chest 5 has 5 % 4 = 1 and is green.
std::string_view ColorOf(int id) {
  constexpr std::string_view kFreeColors[] = {"wood", "green", "blue", "violet"};
  if (TreasureList()[id].IsPaid()) return "red";
  return id + 1 == std::ssize(TreasureList()) ? "gold" : kFreeColors[id % std::size(kFreeColors)];
}

}  // namespace

ItemTreasure::ItemTreasure(Node& node, const ViewContext& context, int id)
    : Component(node.Size(kSize)), id_(id) {
  const Chest& chest = TreasureList()[id];
  const Tone tone = chest.IsPaid() ? Tone::Gold : Tone::Blue;
  ui::AddImage(node, ui::Toned("theme/panel", tone), {}, kSize).borderScale = 0.7f;
  ui::AddIcon(node, "theme/glow", kChestPlace, 300).color = engine::kWhite.WithAlpha(0.6f);
  rays_ = &ui::AddRays(node, kChestPlace, 380, ui::kCream);
  ui::AddSparkles(*rays_, {}, {300, 180});
  // Has no picture yet; Place sets the closed chest.
  chest_ = &ui::AddIcon(node, "", kChestPlace, 214);

  auto& info = node.AddChild()
                   .At(0, 70)
                   .Size(kSize.x, 230)
                   .Add<ui::ZBButton>(context.ui, fmt::format("ChestInfo{}", id));
  ui::AddIcon(ui::AddBadge(info.Face(), "", Tone::Violet, {138, 52}, 68).node, "icon/info", {}, 42);
  info.OnClick([this] { infoPressed.Emit(); });

  ui::ButtonLook look{.at = {0, -96}, .size = {310, 104}};
  // A paid chest gets its button from the shop's purchase item, and claimPressed is not sent for
  // it. Either way buttonClaim_ is set, as SetLocked and FadeToHide use it without a check.
  if (chest.IsPaid()) {
    buttonClaim_ = &node.Spawn<ui::ItemPurchase>(context.ui, context.purchases, look,
                                                 chest.productId, "TreasureChain")
                        .Button();
  } else {
    const std::string name = fmt::format("ChestClaim{}", id);
    look.name = name;
    look.label = "Free";
    buttonClaim_ = &ui::AddButton(node, context.ui, look);
    buttonClaim_->OnClick([this] { claimPressed.Emit(); });
  }
  node.SetActive(false);
}

void ItemTreasure::Place(engine::Vec2 position) {
  // Must come first: a fade-out still running would go on lowering the opacity and then switch the
  // card off in its new place.
  StopAll();
  SetLocked(true);
  // Closes the chest again, as FadeToHide left the open picture when the card was used in an
  // earlier chain.
  chest_->SetPicture(fmt::format("reward/chest_{}", ColorOf(id_)));
  GetNode().opacity = 1;
  GetNode().At(position).SetActive(true);
}

void ItemTreasure::SetLocked(bool isLocked) {
  buttonClaim_->isInteractable = !isLocked;
  buttonClaim_->SetTone(isLocked ? Tone::Grey : Tone::Green);
  buttonClaim_->SetIcon(isLocked ? "icon/lock" : "");
  rays_->SetActive(!isLocked);
}

void ItemTreasure::MoveTo(engine::Vec2 position, bool isCurrent) {
  // Unlocks on arrival, so the next chest can't be claimed while it slides. If Place stops the
  // slide, this step is dropped and the card stays locked until its caller unlocks it.
  Start(engine::MoveTo(GetNode(), position, kMoveSeconds, Ease::Linear).Then([this, isCurrent] {
    if (!isCurrent) return;
    Unlock();
    Start(engine::Punch(chest_->GetNode(), 0.15f, 0.4f));
  }));
}

void ItemTreasure::FadeToShow() {
  GetNode().opacity = 0;
  Start(engine::FadeTo(GetNode(), 1, kMoveSeconds, Ease::Linear));
}

void ItemTreasure::FadeToHide() {
  // Disabled at once, because the card stays on the screen for the 0.2 seconds of the fade and
  // could be pressed again.
  buttonClaim_->isInteractable = false;
  chest_->SetPicture(fmt::format("reward/chest_open_{}", ColorOf(id_)));
  Start(engine::FadeTo(GetNode(), 0, kMoveSeconds, Ease::Linear).Then([this] {
    GetNode().SetActive(false);
  }));
}

}  // namespace events
