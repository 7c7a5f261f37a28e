/*
 * Builds a square button that shows a portrait in a slot, with a border and a tick for the
 * selected state and a lock for the locked one. All parts are created once, and each call to show
 * a state just changes the pictures and switches the marks on or off.
 */
#include "events/profile/item_select.h"

#include "ui/theme/theme.h"

namespace events {
namespace {

constexpr float kSide = ItemSelect::kSide;
constexpr float kBorder = 8;
constexpr engine::Vec2 kCorner{66, -64};

/// A sunken slot, and around it the border that it gives.
engine::Image& AddSlot(engine::Node& face) {
  engine::Image& border = ui::AddImage(face, "theme/round", {}, {kSide, kSide});
  border.color = ui::ShadesOf(ui::Tone::Green).main;
  border.borderScale = 1.25f;
  // The well is a child of the face and not of the border, so it stays visible when the border is
  // switched off. The inset of 8 on each side leaves 176 of the 192 units, enough for the
  // portrait's 168.
  face.AddChild().Fill(engine::Insets::All(kBorder)).Add<engine::Image>("theme/well");
  return border;
}

}  // namespace

// The slot is added by the first member initializer so that it comes before the portrait, the tick
// and the lock among the face's children. Reordering the members in the class would change that
// order.
ItemSelect::ItemSelect(engine::Node& node, ui::Context& context, std::string_view name)
    : ZBButton(node.Size(kSide, kSide), context, name),
      border_(AddSlot(Face())),
      portrait_(Face().Spawn<AvatarView>(engine::Vec2{}, 168.0f)),
      tick_(ui::AddBadge(Face(), "", ui::Tone::Green, kCorner, 60).node),
      lock_(ui::AddIcon(Face(), "icon/lock", kCorner, 72).GetNode()) {
  ui::AddIcon(tick_, "icon/check", {}, 36);
}

// Every mark is set on each call, so a cell can be updated again and again without leftovers from
// its previous state. The tick and the lock share one corner.
void ItemSelect::Show(int avatarId, int frameId, bool isSelected, bool isLocked) {
  portrait_.Show(avatarId, frameId);
  border_.GetNode().SetActive(isSelected);
  tick_.SetActive(isSelected);
  lock_.SetActive(isLocked);
}

}  // namespace events
