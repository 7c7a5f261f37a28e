/*
 * Shows the player's portrait in a header slot and opens a popup with a name field and two grids,
 * one for avatars and one for frames. Input goes to the profile controller and is not drawn
 * directly: the controller emits its signal, and the handler redraws every portrait, cell and the
 * name from the stored user. The two grids share one building function and differ in their title,
 * count, position and click handler. A click on a locked frame leads to a notice from the host
 * instead.
 */
#include "events/profile/profile_popup.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "events/host.h"
#include "events/profile/item_select.h"
#include "ui/theme/buttons.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr engine::Color kColorDeactiveText = engine::Color::Hex(0x5bb5d3);
constexpr float kTabOffset = 204;
constexpr Vec2 kPortraitAt{-265, 385};

}  // namespace

ProfilePopup::ProfilePopup(Node& node, const ViewContext& context, ProfileController& profile)
    : ZBBasePopUp(node, context.ui), host_(context.host), profile_(profile) {
  BuildPortrait(context.profileSlot);

  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {940, 1440}, .title = "Profile"});
  ui::AddCloseButton(panel.frame, context.ui, "ProfileClose").OnClick([this] { Hide(); });
  ui::AddButton(panel.footer, context.ui, {.name = "ProfileDone", .label = "Done"}).OnClick([this] {
    Hide();
  });

  ui::AddRays(panel.paper, kPortraitAt, 330);
  portraitInPopup_ = &panel.paper.Spawn<AvatarView>(kPortraitAt, 270.0f);
  BuildNameField(panel.paper);
  BuildTab(panel.paper, avatars_, "Avatar", player::kAvatarCount, -kTabOffset,
           &ProfilePopup::OnButtonSelectedAvatar);
  BuildTab(panel.paper, frames_, "Frame", player::kFrameCount, kTabOffset,
           &ProfilePopup::OnButtonSelectedFrame);

  // Refresh uses the portraits, the name field and both lists of cells, so they have to be built
  // before it can run. The punch is tied to the signal, so the first refresh below comes without
  // it.
  Listen(profile.changed, [this] {
    Refresh();
    Restart(punch_, engine::Punch(portraitInPopup_->GetNode(), 0.12f, 0.35f));
  });
  Refresh();
}

void ProfilePopup::BuildPortrait(Node& slot) {
  auto& button = slot.AddChild().Fill().Add<ui::ZBButton>(GetContext(), "Profile");
  // A frame's ring is narrower than its picture, which leaves room for ornaments.
  portraitInTop_ = &button.Face().Spawn<AvatarView>(Vec2{}, slot.LocalRect().Size().y * 1.12f);
  Listen(button.clicked, [this] { Show(); });
}

void ProfilePopup::BuildNameField(Node& paper) {
  ui::AddText(paper, "Your name", ui::LabelStyle(44, ui::kCocoa), {145, 465});
  Node& field = ui::AddImage(paper, "theme/well", {145, 365}, {510, 124}).GetNode();
  field.name = "ProfileName";
  engine::Text& label = ui::AddText(field, "", ui::LabelStyle(64), {-40, 0}, {380, 100});
  ui::AddIcon(field, "icon/pencil", {200, 0}, 76);
  inputName_ = &field.Add<engine::InputField>(label);
  inputName_->replacesOnFocus = true;
  // The label shrinks to fit a name of any length.
  inputName_->maxCharacters = std::u32string::npos;
  // Renaming emits the controller's signal, so the field's own text is then set again from the
  // stored name.
  Listen(inputName_->editEnded, [this](const std::string& name) { profile_.Rename(name); });
}

// The click handler keeps a reference to `tab`, so it must be one of this popup's members and not
// a temporary. `select` names the method that receives the id of a clicked cell.
void ProfilePopup::BuildTab(Node& paper, Tab& tab, std::string_view title, int count, float buttonX,
                            void (ProfilePopup::*select)(int)) {
  tab.button = &ui::AddButton(paper, GetContext(),
                              {.name = fmt::format("Profile{}Tab", title),
                               .at = {buttonX, 165},
                               .size = {394, 120},
                               .tone = Tone::Blue,
                               .label = title});
  tab.button->OnClick([this, &tab] { SwitchTo(tab); });

  tab.grid = &paper.AddChild().At(0, -225);
  for (int id = 0; id < count; ++id) {
    auto& item = tab.grid->Spawn<ItemSelect>(GetContext(), fmt::format("Profile{}{}", title, id));
    // The id is captured by value, which gives each cell its own number; a reference would point
    // to a loop variable that is gone by the time of the click.
    item.OnClick([this, select, id] { (this->*select)(id); });
    // Cells are added in id order, so the index in `items` is the id. Refresh relies on this.
    tab.items.push_back(&item);
  }
  // Arranged after the loop, when all the cells are in place.
  tab.grid->Add<engine::Layout>(engine::LayoutSettings{.spacing = 12, .lanes = 4}).Arrange();
}

void ProfilePopup::Show() {
  // The constructor does not choose a tab, so this call is what first hides the frame grid. It
  // also brings back the avatar tab if the popup was closed on the other one.
  SwitchTo(avatars_);
  ZBBasePopUp::Show();
}

void ProfilePopup::SwitchTo(const Tab& shown) {
  for (const Tab* tab : {&avatars_, &frames_}) {
    // Compares addresses, not contents, so `shown` must be `avatars_` or `frames_` itself; a copy
    // would match neither and hide both grids.
    const bool isShown = tab == &shown;
    tab->grid->SetActive(isShown);
    tab->button->Ground().color = isShown ? engine::kWhite : engine::Color::Hex(0x7888b4);
    tab->button->Label().color = isShown ? engine::kWhite : kColorDeactiveText;
  }
}

void ProfilePopup::OnButtonSelectedAvatar(int avatar) { profile_.SelectAvatar(avatar); }

void ProfilePopup::OnButtonSelectedFrame(int frame) {
  // The controller would ignore a locked frame without a word, so the notice is fetched first to
  // tell the player what is missing.
  if (const auto notice = profile_.LockNotice(frame)) {
    host_.ShowPopupNoti(*notice);
  } else {
    profile_.SelectFrame(frame);
  }
}

void ProfilePopup::Refresh() {
  const player::UserController& user = profile_.User();
  portraitInTop_->Show(user);
  portraitInPopup_->Show(user);
  inputName_->SetText(user.UserName());
  for (int id = 0; id < player::kAvatarCount; ++id) {
    // Each avatar is shown in the player's current frame, and below each frame around the current
    // avatar. One choice therefore changes the look of the whole other grid, which is why both are
    // redrawn every time.
    avatars_.items[id]->Show(id, user.FrameId(), id == user.AvatarId());
  }
  // The limits of both loops must match the counts given to BuildTab, as the lists are indexed
  // without a check.
  for (int id = 0; id < player::kFrameCount; ++id) {
    frames_.items[id]->Show(user.AvatarId(), id, id == user.FrameId(),
                            profile_.LockNotice(id).has_value());
  }
}

}  // namespace events
