/*
 * Lays out the two offer buttons and keeps their look in step with what they offer. The coin
 * button compares its price with the balance whenever either changes, so its owner need not
 * refresh it. The ad button has no such link and changes only when its owner presents a new offer.
 */
#include "screens/common/offer_buttons.h"

#include "player/game_resource_data.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr float kLimitedFontSize = 60;
// A slab's lip takes its bottom, so what it carries stands above the middle.
constexpr float kFaceLift = 9;

engine::Text& AddPrice(Node& slab, bool hasHeading) {
  // A heading makes the price smaller and pushes it down: on a slab 164 high the coin is about 66
  // wide at y -18, but without a heading about 92 wide at y 9.
  const float side = slab.size.y * (hasHeading ? 0.4f : 0.56f);
  const float y = hasHeading ? -0.11f * slab.size.y : kFaceLift;
  ui::AddIcon(slab, ui::kCoinPicture, {-side, y}, side);
  return ui::AddText(slab, "", ui::TitleStyle(side * 0.85f), {side * 0.55f, y}, {side * 2.1f, 0});
}

engine::Text& AddAdFace(Node& face, const ui::ButtonLook& look) {
  constexpr float kIconSide = 84;
  constexpr float kMargin = 26;
  ui::AddTitle(face, "", look.tone, {}, look.size);
  // On a button 390 wide the icon's centre is at -127, which leaves the margin of 26 on its left.
  // The label gets the remaining 254, from the icon's right edge to the same margin on the other
  // side.
  ui::AddIcon(face, "icon/ad", {(kIconSide - look.size.x) / 2 + kMargin, kFaceLift}, kIconSide);
  return ui::AddText(face, look.label, ui::TitleStyle(kLimitedFontSize, look.tone),
                     {kIconSide / 2, kFaceLift}, {look.size.x - kIconSide - 2 * kMargin, 0});
}

}  // namespace

// The price is built on the slab's node, so slab_ has to stay declared before amount_: members are
// initialised in the order of declaration.
CoinPriceButton::CoinPriceButton(Node& node, Context& context, const ui::ButtonLook& look,
                                 int price)
    : ZBButton(node.At(look.at).Size(look.size), context.ui, look.name),
      wallet_(context.wallet),
      slab_(ui::AddTitle(Face(), look.label, Tone::Green, {}, look.size)),
      amount_(AddPrice(slab_.node, !look.label.empty())) {
  slab_.text.SetFontSize(look.size.y * 0.3f);
  slab_.text.GetNode().At(0, look.size.y * 0.19f);
  // Sets the first colours too, as the listener below acts only on later changes of the balance.
  SetPrice(price);
  Listen(wallet_.coinChanged, [this](int) { Refresh(); });
}

void CoinPriceButton::SetPrice(int price) {
  price_ = price;
  amount_.SetNumber(price);
  Refresh();
}

// A balance equal to the price is enough.
bool CoinPriceButton::IsAffordable() const { return wallet_.Coin() >= price_; }

// Changes colours only. A grey button is not disabled here, so whoever handles the press has to
// ask IsAffordable.
void CoinPriceButton::Refresh() {
  const Tone tone = IsAffordable() ? Tone::Green : Tone::Grey;
  slab_.ground.SetPicture(ui::Toned("theme/button", tone));
  slab_.text.SetOutlineColor(ui::ShadesOf(tone).dark);
  amount_.SetOutlineColor(ui::ShadesOf(tone).dark);
}

RewardedAdButton::RewardedAdButton(Node& node, Context& context, const ui::ButtonLook& look,
                                   float unlimitedFontSize)
    : ZBButton(node.At(look.at).Size(look.size), context.ui, look.name),
      textFree_(AddAdFace(Face(), look)),
      allowance_(ui::AddPill(Face(), "", look.tone, look.size / 2 - Vec2{56, 4}, {112, 54})),
      unlimitedFontSize_(unlimitedFontSize) {
  // Starts with an empty allowance, which hides the corner pill and gives the label its unlimited
  // size.
  Present(player::AdOffer{.isShown = true});
}

void RewardedAdButton::Present(const std::optional<player::AdOffer>& offer) {
  if (!offer) return;
  const bool isLimited = !offer->allowance.empty();
  GetNode().SetActive(offer->isShown);
  allowance_.node.SetActive(isLimited);
  allowance_.text.SetText(offer->allowance);
  textFree_.SetFontSize(isLimited ? kLimitedFontSize : unlimitedFontSize_);
}

}  // namespace screens
