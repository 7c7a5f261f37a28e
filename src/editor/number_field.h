#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class InputField;
}

namespace editor {

/// A caption and a box in which a whole number is typed. What is typed takes effect when the
/// field lets go of the keyboard, clamped to its range; while it has the keyboard, the tool's keys
/// are not heard.
class NumberField final : public engine::Component {
 public:
  struct Look {
    /// Of the box, for play-tests: no blanks.
    std::string_view name;
    std::string_view caption;
    int min = 0;
    int max = 0;
    std::function<int()> get;
    std::function<void(int)> set;
  };

  NumberField(engine::Node& node, const Look& look);

  /// Shows the value, unless it is being typed.
  void Refresh();

 private:
  void Take(const std::string& text);

  int min_;
  int max_;
  std::function<int()> get_;
  std::function<void(int)> set_;
  engine::InputField& input_;
};

}  // namespace editor
