#pragma once

#include <deque>

#include "app/backend_link.h"
#include "backend/game/test_panel.h"
#include "engine/scene/owned_node.h"
#include "ui/context.h"

namespace engine {
class ScrollView;
}

namespace app {

/// What `quendrix --backend-panel` runs in place of the game: a button for each operation of the
/// backend client, and a list of the outcomes.
class BackendPanel {
 public:
  BackendPanel(engine::Stage& stage, const engine::Device& device, const nlohmann::json& settings,
               const engine::SystemInfo& system);

 private:
  void AddButtons(engine::Node& parent);
  void Append(std::string_view report);

  BackendLink link_;
  backend::ZubenoTest test_;
  engine::OwnedNode soundNode_;
  ui::Context ui_;
  engine::OwnedNode root_;
  engine::ScrollView* reports_ = nullptr;
  std::deque<engine::Node*> entries_;
  engine::Scope scope_;
};

}  // namespace app
