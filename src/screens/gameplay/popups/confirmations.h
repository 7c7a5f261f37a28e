#pragma once

#include <string_view>

#include "screens/context.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

class EventStakeView;
class LevelExit;

/// Asks before a started level is left, and shows what that costs: a life, an event's progress, or
/// both.
class ConfirmationPopup : public ui::ZBBasePopUp {
 public:
  void Show() override;
  /// Quits the level.
  void HideAndGoHome();

 protected:
  struct Look {
    /// Labels the button that agrees, and names all three: "Quit" gives `QuitConfirm`, `QuitResume`
    /// and `QuitClose`.
    std::string_view verb;
    std::string_view title;
    std::string_view picture;
  };

  ConfirmationPopup(engine::Node& node, Context& context, LevelExit& exit, const Look& look,
                    engine::Action confirm);

  LevelExit& Exit() const { return exit_; }

 private:
  Context& context_;
  LevelExit& exit_;
  engine::Text* txtDesLose_ = nullptr;
  engine::Node* objectMinus1Life_ = nullptr;
  EventStakeView* stake_ = nullptr;
};

class PopupComfirmResetLevel final : public ConfirmationPopup {
 public:
  PopupComfirmResetLevel(engine::Node& node, Context& context, LevelExit& exit);

 private:
  void ResetLevel();
};

class PopupConfirmQuit final : public ConfirmationPopup {
 public:
  PopupConfirmQuit(engine::Node& node, Context& context, LevelExit& exit);
};

}  // namespace screens
