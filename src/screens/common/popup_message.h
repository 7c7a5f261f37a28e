#pragma once

#include <deque>
#include <string>

#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

/// Tells the player of a problem, such as a damaged save, and stays until that is acknowledged.
class PopupMessage final : public ui::ZBBasePopUp {
 public:
  PopupMessage(engine::Node& node, ui::Context& context);

  /// Messages wait their turn.
  void Tell(std::string message);

 private:
  void OnCompleteHide() override;
  void ShowNext();

  std::deque<std::string> waiting_;
  engine::Text* text_ = nullptr;
};

}  // namespace screens
