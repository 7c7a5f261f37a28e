/*
 * Gives each GoogleTest case a PlayedGame of its own, built anew.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/played_game.h"

namespace support {

class GameFixture : public testing::Test, public PlayedGame {};

}  // namespace support
