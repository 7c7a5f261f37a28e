#include <gtest/gtest.h>

#include "events/treasure_island/island_popups.h"
#include "support/test_ui.h"

namespace events {
namespace {

using ui::AudioClipPreset::defaultPopupSound;

// The clips of a won and a lost level are not played by anything of the game.
TEST(IslandPanels, TheEndsOfARunOpenWithThePopupSound) {
  support::TestUi ui;
  auto& won = ui.root.Spawn<IslandRewardPanel>(ui.context);
  auto& lost = ui.root.Spawn<IslandFailPanel>(ui.context);
  won.Show();
  ui.Frames(1);
  lost.Show();
  EXPECT_EQ(ui.audio.CountOf(defaultPopupSound), 2);
  EXPECT_EQ(ui.audio.CountOf(ui::AudioClipPreset::sfx_Win), 0);
  EXPECT_EQ(ui.audio.CountOf(ui::AudioClipPreset::sfx_Lose), 0);
}

}  // namespace
}  // namespace events
