#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"
#include "ui/context.h"

namespace events {

struct TutorialStep {
  std::string_view picture;
  std::string_view text;
};

/// Explains a feature in four steps over the whole of `parent`, until it is pressed. It starts
/// switched off.
engine::Node& AddTutorial(engine::Node& parent, ui::Context& context, std::string_view buttonName,
                          std::span<const TutorialStep, 4> steps);

}  // namespace events
