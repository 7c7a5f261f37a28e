#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace playtest {

/// The words of one command, read from the front. A reader throws `Error` when the word that it
/// wants, named `what`, is missing or of another kind.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }

  std::string Word(std::string_view what);
  int Integer(std::string_view what);
  double Number(std::string_view what, double min, double max);
  /// Two numbers, x and y.
  engine::Vec2 Pixel();
  /// All that is left, with the blanks inside it.
  std::string Rest(std::string_view what);
  /// Throws when a word is left over; a command calls it before it acts.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace playtest
