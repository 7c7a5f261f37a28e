#pragma once

#include <string_view>

#include "sound/samples.h"

namespace sound {

struct Tone {
  double hertz = 0;
  /// How long the note is held. Struck voices ring for as long as they like.
  double seconds = 0;
  /// Chooses the noise, so that no two strokes are alike and every build is.
  unsigned seed = 1;
};

/// An instrument. What it plays begins and ends in silence, and peaks at about 1.
using Voice = Samples (*)(const Tone&);

/// Null for an unknown name.
Voice FindVoice(std::string_view name);

}  // namespace sound
