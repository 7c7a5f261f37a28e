#pragma once

#include "ui/zb_base_pop_up.h"

namespace engine {
class Preferences;
}

namespace screens {

/// Asks for a rating. No screen opens it: the game uses the store's own review prompt, which never
/// comes once this popup has been closed.
class PopupRateController final : public ui::ZBBasePopUp {
 public:
  PopupRateController(engine::Node& node, ui::Context& context, engine::Preferences& preferences);

  void RateApp() { Hide(); }
  void Hide() override;

 private:
  engine::Preferences& preferences_;
};

}  // namespace screens
