#pragma once

#include <array>
#include <string>

#include "sound/score.h"

namespace sound {

/// Left and right, equally long.
using Clip = std::array<Samples, 2>;

/// Plays a score. A loop is exactly as long as its steps, and what rings on past its end is heard
/// at its start; any other clip lasts until it has died away.
Clip Render(const Score& score);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Clip& clip);

}  // namespace sound
