#pragma once

#include "support/drawn_level.h"

namespace solver {

using support::DrawnLevel;

/// 18 x 20 cells with seven holes and room for 15 cups of people.
inline level::LevelDataJson EmptyLargeLevel() {
  return DrawnLevel({".........",  //
                     ".AA...BB.",  //
                     ".AA...BB.",  //
                     ".........",  //
                     "CC.DD..EE",  //
                     "CC.DD..EE",  //
                     ".........",  //
                     ".FF...GG.",  //
                     ".FF...GG.",  //
                     "........."});
}

}  // namespace solver
