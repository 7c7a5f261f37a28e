/*
 * Drives the scene controller frame by frame and checks how a batch of loads moves the loading
 * screen's bar and when its end is reported. Both tests put two loads into one batch and expect a
 * single loadingDone.
 */
#include "screens/loading/scene_controller.h"

#include <gtest/gtest.h>

#include "screens/loading/loading_screen_ui.h"
#include "support/test_stage.h"

namespace screens {
namespace {

struct Loading : testing::Test, support::TestStage {
  Loading() {
    for (const char* name : {"Home", "Gameplay"}) scenes.Register(name, [](engine::Node&) {});
    loader.Listen(loader.loadingDone, [this] { ++batchesDone; });
  }

  engine::Scenes& scenes = root.Spawn<engine::Scenes>();
  LoadingScreenUI& screen = root.Spawn<LoadingScreenUI>();
  SceneController& loader = root.Spawn<SceneController>(scenes, &screen);
  int batchesDone = 0;
};

TEST_F(Loading, TheBarRisesEvenlyThenIsFullForOneFrame) {
  loader.LoadSceneAdditive("Home", true);
  // The two readings fit a rise of 0.95 over three seconds: 1.5 s gives 0.475 and 2.95 s gives
  // about 0.934. A clock restarted by the second load would read about 0.459.
  Wait(1.5f);
  EXPECT_NEAR(screen.Progress(), 0.475f, 0.01f);

  // A load that joins the batch does not set the clock back.
  loader.LoadSceneAdditive("Gameplay", true);
  Wait(1.45f);
  EXPECT_NEAR(screen.Progress(), 0.935f, 0.01f);
  // The limit of ten frames keeps a bar that never fills from hanging the test.
  for (int i = 0; i < 10 && screen.Progress() < 1; ++i) Frames(1);
  EXPECT_TRUE(screen.GetNode().IsShown());
  EXPECT_EQ(batchesDone, 0);

  Frames(1);
  EXPECT_FALSE(screen.GetNode().IsShown());
  Wait(5);
  EXPECT_EQ(batchesDone, 1);
}

TEST_F(Loading, WithoutTheScreenABatchEndsAsSoonAsItsScenesAreThere) {
  EXPECT_FALSE(loader.CheckMainStreamLoaded());
  loader.LoadSceneAdditive("Home", false);
  loader.LoadScene("Gameplay", false);
  Frames(1);
  EXPECT_EQ(batchesDone, 0);
  EXPECT_FALSE(screen.GetNode().IsShown());

  Frames(5);
  EXPECT_EQ(batchesDone, 1);
  // LoadScene replaces what the additive load brought, so Home is gone although it was in the same
  // batch.
  EXPECT_FALSE(scenes.IsLoaded("Home"));
  EXPECT_TRUE(scenes.IsLoaded("Gameplay"));
}

}  // namespace
}  // namespace screens
