#pragma once

namespace engine {
class Node;
}

namespace services {
class PurchaseController;
}

namespace ui {
struct Context;
}

namespace events {

class Host;

/// What the features' views work with. All of it outlives them; each keeps a copy of the
/// references.
struct ViewContext {
  ui::Context& ui;
  services::PurchaseController& purchases;
  Host& host;

  /// The home tab's two columns, which lay out the side buttons that are added to them.
  engine::Node& leftButtons;
  engine::Node& rightButtons;
  /// The square in the header that shows the player's avatar.
  engine::Node& profileSlot;
  /// Covers the home screen and is hidden with it.
  engine::Node& popups;
};

}  // namespace events
