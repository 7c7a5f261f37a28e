#pragma once

#include "events/profile/avatar_view.h"
#include "ui/zb_button.h"

namespace events {

/// One cell of the profile's grids: the portrait that choosing it would give.
class ItemSelect final : public ui::ZBButton {
 public:
  static constexpr float kSide = 192;

  ItemSelect(engine::Node& node, ui::Context& context, std::string_view name);

  void Show(int avatarId, int frameId, bool isSelected, bool isLocked = false);

 private:
  engine::Image& border_;
  AvatarView& portrait_;
  engine::Node& tick_;
  engine::Node& lock_;
};

}  // namespace events
