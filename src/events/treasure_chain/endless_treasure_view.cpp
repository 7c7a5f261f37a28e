/*
 * Draws the controller's chain as a home button and a panel with six slots. There is one card for
 * each chest of the list, and the cards are moved between slots or switched off as the position
 * advances. Opening the panel or starting a chain places the cards afresh through PlaceChests,
 * while a taken chest slides them on through ShowTreasure. Both take the position from the
 * controller, which has already moved on when its signals arrive. The tick keeps the button and
 * the countdowns current through Refresh.
 */
#include "events/treasure_chain/endless_treasure_view.h"

#include <algorithm>

#include "engine/flow/tween.h"
#include "events/event_screen.h"
#include "events/treasure_chain/endless_treasure_controller.h"
#include "events/treasure_chain/item_treasure.h"
#include "events/treasure_chain/popup_info_treasure.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Color;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr float kFadeSeconds = 0.2f;

/// The current chest's slot first, then to and fro down the screen.
constexpr Vec2 kSlots[] = {{-272, 160},  {272, 160},   {272, -280},
                           {-272, -280}, {-272, -720}, {272, -720}};
constexpr int kSlotCount = std::size(kSlots);
constexpr Vec2 kHoardPlace{0, 535};
constexpr Vec2 kTooltipOffset{0, 150};

// Puts the link halfway between two slots and turns it along the way between them. From (272, 160)
// to (272, -280) the way is (0, -440), so the link sits at (272, -60), turned by -90 degrees. The
// arrow is a child of the link and turns with it.
Node& AddLink(Node& parent, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  Node& link = ui::AddImage(parent, "chain/links", from + way / 2).GetNode();
  link.Rotate(std::atan2(way.y, way.x) * 180 / engine::kPi);
  ui::Pulse(ui::AddIcon(link, "chain/arrow", {}, 56).GetNode(), 0.12f);
  return link;
}

}  // namespace

EndlessTreasureView::EndlessTreasureView(Node& node, const ViewContext& context,
                                         EndlessTreasureController& chain)
    : Component(node.Fill()),
      context_(context),
      chain_(chain),
      iconInHome_(
          context.rightButtons.Spawn<ui::SideButton>(context.ui, "TreasureChain", "chain/icon")) {
  node.blocksPresses = true;
  node.opacity = 0;
  node.SetActive(false);
  BuildCave();
  BuildChain();
  // The tooltip and the claim effect are spawned after the cards, so that they are drawn over
  // them.
  tooltip_ = &node.Spawn<PopupInfoTreasure>();
  claimEffect_ = &node.Spawn<ClaimEffect>(context);

  Listen(iconInHome_.clicked, [this] { Show(); });
  Listen(chain.ticked, [this] { Refresh(); });
  Listen(chain.chainStarted, [this] { PlaceChests(); });
  Listen(chain.chestTaken, [this](int taken) { ShowTreasure(taken); });
  // Sets the button and the texts now, without waiting for the next tick.
  Refresh();
}

void EndlessTreasureView::BuildCave() {
  Node& cave = GetNode();
  cave.Add<engine::Backdrop>(Color::Hex(0x7a42d8), Color::Hex(0x43228e));
  ui::AddRays(cave, kHoardPlace, 1300, ui::ShadesOf(Tone::Gold).light.WithAlpha(0.45f));
  ui::AddImage(cave, "chain/ceiling").GetNode().Anchor(anchor::kTop).Pivot(anchor::kTop);
  ui::AddImage(cave, "chain/floor").GetNode().Anchor(anchor::kBottom).Pivot(anchor::kBottom);
  ui::AddImage(cave, "chain/hoard", kHoardPlace);
  ui::AddSparkles(cave, kHoardPlace, {800, 280});
  ui::AddSparkles(cave, {}, {1400, 2200});

  const ScreenHeading heading =
      AddScreenHeading(cave, context_.ui, "Endless Treasure", Tone::Violet, "ChainClose");
  heading.close.OnClick([this] { Hide(); });
  textTime_ = &heading.countdown;
}

void EndlessTreasureView::BuildChain() {
  Node& cave = GetNode();
  // Six slots need five links, and link 0 joins slots 0 and 1. They are added before the cards, so
  // they hang behind them.
  for (int slot = 1; slot < kSlotCount; ++slot) {
    links_.push_back(&AddLink(cave, kSlots[slot - 1], kSlots[slot]));
  }
  // A card's place in chests_ must equal its chest's position in the chain, as the methods below
  // look cards up by that position.
  for (int id = 0; id < std::ssize(TreasureList()); ++id) {
    ItemTreasure& item = *chests_.emplace_back(&cave.Spawn<ItemTreasure>(context_, id));
    Listen(item.claimPressed, [this, id] {
      // The effect plays only for a claim that was paid. The card itself is moved by the
      // chestTaken signal that TakeReward sends.
      if (chain_.TakeReward(id)) claimEffect_->OnClaimItem(TreasureList()[id].reward);
    });
    Listen(item.infoPressed,
           [this, id, &item] { tooltip_->Show(item.GetNode().position + kTooltipOffset, id); });
  }

  finished_ = &cave.AddChild().At(0, -200);
  ui::AddRays(*finished_, {0, 100}, 700);
  ui::Bob(ui::AddIcon(*finished_, "reward/coins_6", {0, 100}, 420).GetNode());
  ui::AddRibbon(*finished_, "All collected!", Tone::Gold, {0, -190}, {760, 150});
  ui::AddText(*finished_, "New chests are on their way.", ui::BodyStyle(56, ui::kCream), {0, -330},
              {900, 0});
}

void EndlessTreasureView::Refresh() {
  const bool isOffered = chain_.IsOffered();
  iconInHome_.GetNode().SetActive(isOffered);
  iconInHome_.SetAttention(chain_.CheckNotiAttention());
  // An offer can open the panel between two chains, when there is no time to count.
  textTime_->GetNode().Parent()->SetActive(isOffered);
  iconInHome_.SetCaption(chain_.TextTimeInButton());
  textTime_->SetText(chain_.TextTime());
}

void EndlessTreasureView::Show() {
  isShowing_ = true;
  GetNode().SetActive(true);
  GetNode().BringToFront();
  // The fade-out and the delayed switch-off in Hide are both kept in fading_ too, so reopening
  // during a fade takes the place of whichever is pending. Otherwise the panel could be switched
  // off just after it opened.
  Restart(fading_, engine::FadeTo(GetNode(), 1, kFadeSeconds, Ease::Linear));
  PlaceChests();
}

void EndlessTreasureView::Hide(engine::Action actionDone) {
  isShowing_ = false;
  tooltip_->Hide();
  if (actionDone) GetNode().opacity = 0;
  const float seconds = actionDone ? 0 : kFadeSeconds;
  Restart(fading_, engine::FadeTo(GetNode(), 0, seconds, Ease::Linear).Then([this, actionDone] {
    fading_ = Delay(0, [this, actionDone] {
      // Switched off before the action runs, so that an action which opens this panel again is not
      // undone.
      GetNode().SetActive(false);
      if (actionDone) actionDone();
    });
  }));
}

int EndlessTreasureView::ChestsInView() const {
  // The bound for the loops over slots. With 20 chests and position 17, three are left and three
  // slots are used; a finished chain gives 0.
  return std::min(kSlotCount, static_cast<int>(chests_.size()) - chain_.IndexTreasure());
}

// Sets the whole panel without any movement, whatever state the cards were in. Place locks a card,
// so the current one has to be unlocked after the loop. In a finished chain the position is one
// past the last card, hence the check.
void EndlessTreasureView::PlaceChests() {
  const int current = chain_.IndexTreasure();
  for (ItemTreasure* chest : chests_) chest->GetNode().SetActive(false);
  for (int slot = 0; slot < ChestsInView(); ++slot) chests_[current + slot]->Place(kSlots[slot]);
  if (!chain_.IsFinished()) chests_[current]->Unlock();
  ShowLinks();
}

// The position is already taken + 1 here, so slot 0 belongs to the card after the taken one. When
// chest 2 goes, chests 3 to 7 slide from slots 1 to 5 into slots 0 to 4, and chest 8 fades in at
// slot 5. Near the end of the list there is no such newcomer, and the loop stops earlier.
void EndlessTreasureView::ShowTreasure(int taken) {
  tooltip_->Hide();
  chests_[taken]->FadeToHide();
  for (int slot = 0; slot < ChestsInView(); ++slot) {
    ItemTreasure& chest = *chests_[taken + 1 + slot];
    if (slot + 1 == kSlotCount) {
      chest.Place(kSlots[slot]);
      chest.FadeToShow();
    } else {
      // Put on its old slot first, which also ends a slide still running from the chest before.
      chest.Place(kSlots[slot + 1]);
      chest.MoveTo(kSlots[slot], /*isCurrent=*/slot == 0);
    }
  }
  ShowLinks();
  // Taking a chest can end the offer or change the attention mark, and this shows it before the
  // next tick.
  Refresh();
}

void EndlessTreasureView::ShowLinks() {
  for (int link = 0; link < std::ssize(links_); ++link) {
    // A link is shown if the slot at its far end holds a chest: with three chests in view, links 0
    // and 1.
    links_[link]->SetActive(link + 1 < ChestsInView());
  }
  finished_->SetActive(chain_.IsFinished());
}

}  // namespace events
