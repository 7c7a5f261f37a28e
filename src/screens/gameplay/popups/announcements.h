#pragma once

#include <string_view>

#include "player/booster.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace board {
struct DataFeature;
}

namespace screens {

/// Presents something that the player has just unlocked: its picture, its name and how it works.
class AnnouncementPopup : public ui::ZBBasePopUp {
 protected:
  struct Look {
    std::string_view title;
    ui::Tone tone;
    /// Of the one button, which closes it.
    std::string_view buttonName;
    std::string_view buttonLabel;
  };

  AnnouncementPopup(engine::Node& node, ui::Context& context, const Look& look);

  void Present(std::string_view picture, std::string_view name, std::string_view description);

 private:
  ui::Panel panel_;
  engine::Image& picture_;
  engine::Text& name_;
  engine::Text& description_;
};

class PopupIntroduceBooster final : public AnnouncementPopup {
 public:
  /// `focusButton` follows each `Hide`.
  PopupIntroduceBooster(engine::Node& node, ui::Context& context, engine::Action focusButton);

  void ShowPopup(player::Booster booster);
  void Hide() override;

 private:
  engine::Action focusButton_;
};

class PopupNewFeature final : public AnnouncementPopup {
 public:
  PopupNewFeature(engine::Node& node, ui::Context& context);

  void SetUIFeature(const board::DataFeature& feature);
  /// Neither pauses the board nor counts as showing.
  void Show() override;
  void Hide() override;
};

}  // namespace screens
