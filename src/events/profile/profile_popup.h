#pragma once

#include <vector>

#include "events/profile/profile_controller.h"
#include "events/view_context.h"
#include "ui/zb_base_pop_up.h"

namespace engine {
class InputField;
}

namespace ui {
class ThemeButton;
}

namespace events {

class AvatarView;
class ItemSelect;

/// The popup in which the player picks avatar, frame and name, and the portrait in the home
/// screen's header that opens it.
class ProfilePopup final : public ui::ZBBasePopUp {
 public:
  ProfilePopup(engine::Node& node, const ViewContext& context, ProfileController& profile);

  /// On the avatar tab.
  void Show() override;

 private:
  /// A grid to pick from, and the button that brings it up.
  struct Tab {
    ui::ThemeButton* button = nullptr;
    engine::Node* grid = nullptr;
    std::vector<ItemSelect*> items;
  };

  void BuildPortrait(engine::Node& slot);
  void BuildNameField(engine::Node& paper);
  void BuildTab(engine::Node& paper, Tab& tab, std::string_view title, int count, float buttonX,
                void (ProfilePopup::*select)(int));

  void SwitchTo(const Tab& shown);
  void OnButtonSelectedAvatar(int avatar);
  void OnButtonSelectedFrame(int frame);
  void Refresh();

  Host& host_;
  ProfileController& profile_;
  AvatarView* portraitInTop_ = nullptr;
  AvatarView* portraitInPopup_ = nullptr;
  engine::InputField* inputName_ = nullptr;
  Tab avatars_;
  Tab frames_;
  engine::Task punch_;
};

}  // namespace events
