#pragma once

#include <iosfwd>
#include <vector>

#include "sound/voices.h"

namespace sound {

struct Note {
  int step = 0;
  int steps = 1;
  double hertz = 0;
  double level = 1;
};

/// What one voice plays.
struct Part {
  Voice voice = nullptr;
  double level = 1;
  /// From -1, left, to 1, right.
  double pan = 0;
  int steps = 0;
  std::vector<Note> notes;
};

/// The source of one clip; docs/assets.md describes its text.
struct Score {
  double stepSeconds = 0.1;
  /// The share of a step by which every second step is late.
  double swing = 0;
  /// The clip's loudest sample.
  double peak = 0.5;
  /// How much of the room is heard.
  double room = 0;
  bool loop = false;
  std::vector<Part> parts;

  /// Those of the longest part.
  int Steps() const;
};

/// Throws std::runtime_error, naming the line at fault.
Score ParseScore(std::istream& text);

}  // namespace sound
