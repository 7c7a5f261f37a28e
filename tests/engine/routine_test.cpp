/*
 * Checks the coroutines that run on the stage's scheduler, the scopes that own them and the tweens
 * built on them. Most tests let routines append letters to a shared string while frames advance by
 * hand, so the string shows both what ran and in which order. Ending a scope, replacing a task or
 * destroying a target must stop the work that depends on it.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/flow/tween.h"
#include "support/test_stage.h"

namespace engine {
namespace {

struct Routines : testing::Test, support::TestStage {
  Routine Step(char letter, float seconds) {
    co_await Seconds(seconds);
    steps += letter;
  }

  std::string steps;
  // Declared after the string, so it is destroyed first and no routine of it can outlive the text
  // it writes to.
  Scope scope{stage.GetScheduler()};
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndGoOnInTheFrameThatEndsIt) {
  // The captures of a coroutine lambda live in the closure, not in the coroutine's frame, so Start
  // is given the lambda itself and not the Routine that calling it would return.
  scope.Start([this]() -> Routine {
    steps += 'a';
    co_await Step('b', 1);
    steps += 'c';
  });
  EXPECT_EQ(steps, "a");
  Frames(59);
  EXPECT_EQ(steps, "a");
  Frames(1);
  EXPECT_EQ(steps, "abc");
  EXPECT_FALSE(scope.IsBusy());
}

TEST_F(Routines, OneStartedDuringAFrameFirstGoesOnInTheNext) {
  // The callback runs within the first frame and starts b there. Even a wait of zero then lasts
  // until the next frame, while a, started before the frame, ends in this one.
  scope.Delay(0, [this] { scope.Start(Step('b', 0)); });
  scope.Start(Step('a', 0));
  Frames(1);
  EXPECT_EQ(steps, "a");
  Frames(1);
  EXPECT_EQ(steps, "ab");
}

TEST_F(Routines, GameTimeStandsStillAtTimeScaleZeroButRealTimeDoesNot) {
  Scope real(stage.GetScheduler(), TimeBase::Real);
  stage.GetScheduler().timeScale = 0;
  scope.Start(Step('g', 0.1f));
  real.Start(Step('r', 0.1f));
  Wait(1);
  EXPECT_EQ(steps, "r");
  stage.GetScheduler().timeScale = 1;
  Wait(0.1f);
  EXPECT_EQ(steps, "rg");
}

TEST_F(Routines, EndWithTheirOwnerEvenWhenTheyDestroyItThemselves) {
  Signal<> signal;
  auto owner = std::make_unique<Scope>(stage.GetScheduler());
  owner->Listen(signal, [this] { steps += 'l'; });
  owner->Start(Step('x', 1));
  // The routine destroys the scope that owns it halfway through its own chain. After that neither
  // y nor the pending x may run, and the signal no longer reaches the listener.
  owner->Start(Step('a', 0).Then([&owner] { owner.reset(); }).Then(Step('y', 0)));
  Wait(2);
  signal.Emit();
  EXPECT_EQ(steps, "a");
}

TEST_F(Routines, ARestartedTweenReplacesTheOldOneAndDropsItsCallback) {
  Node& node = root.AddChild();
  Task move;
  scope.Restart(move, MoveTo(node, {100, 0}, 1, Ease::Linear).Then([this] { steps += 'x'; }));
  Wait(0.5f);
  EXPECT_NEAR(node.position.x, 50, 0.01f);
  // Replaces the first move halfway, at x = 50, so its callback never adds the x; only the new
  // one's does.
  scope.Restart(move, MoveTo(node, {0, 7}, 0.25f).Then([this] { steps += 'a'; }));
  Wait(1);
  EXPECT_EQ(node.position, (Vec2{0, 7}));
  EXPECT_EQ(steps, "a");
}

TEST_F(Routines, ATweenEndsWithItsTarget) {
  Node& node = root.AddChild();
  const Task task = scope.Start(ScaleTo(node, 2, 10));
  node.Destroy();
  Frames(1);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(Routines, ACountReachesEvenTheLargestNumberExactly) {
  int shown = 0;
  // A hard case on three counts: the distance from -5 does not fit in an int, a float cannot hold
  // INT_MAX exactly, and OutBack overshoots its target.
  scope.Start(CountTo(-5, INT_MAX, 0.25f, Ease::OutBack, [&shown](int n) { shown = n; }));
  EXPECT_EQ(shown, -5);
  Wait(0.25f);
  EXPECT_EQ(shown, INT_MAX);
}

TEST(Ease, EveryCurveIsContinuous) {
  // Takes OutElastic as the last value of the enum; a curve declared after it would not be
  // covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      // Neighbouring samples may differ by 0.02 at most, which allows a slope of about 20 but no
      // jump. The last sample can lie slightly above 1, so the curves must accept that too.
      ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f) << ease << " " << t;
    }
  }
}

}  // namespace
}  // namespace engine
