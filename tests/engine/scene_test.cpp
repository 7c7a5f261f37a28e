/*
 * Builds small node trees under a test stage's root and checks how components, pools, an animator
 * and a scene loader behave as time moves on. Order is checked through a shared string to which
 * hooks append letters, and placement through rectangles in canvas units. Time passes through
 * Frames and Wait, so an expectation that stands before the next such call checks what a call does
 * at once.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/animator.h"
#include "engine/scene/owned_node.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "support/test_stage.h"

namespace engine {
namespace {

/// Writes a letter for each hook that runs.
struct Probe : Component {
  Probe(Node& node, std::string& hookLog) : Component(node), hooks(hookLog) {}
  ~Probe() override { hooks += '~'; }

  void OnEnable() override { hooks += 'E'; }
  void OnStart() override { hooks += 'S'; }
  void Update(float) override {
    hooks += 'U';
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { hooks += 'D'; }

  std::string& hooks;
  Action onUpdate;
};

struct Hooks {
  std::string hooks;
};

// Bases are destroyed in reverse order, so the stage goes before the string. Probes still alive at
// the end of a test write their last letters into it, so Hooks must stay ahead of TestStage.
struct Scene : testing::Test, Hooks, support::TestStage {};

TEST_F(Scene, HooksFollowWhetherTheNodeIsShown) {
  Node& parent = root.AddChild();
  parent.Spawn<Probe>(hooks);
  Frames(2);
  parent.SetActive(false);
  Frames(2);
  parent.SetActive(true);
  Frames(1);
  // E comes with the spawn, S once before the first U. The two hidden frames add nothing after D,
  // and showing the node again gives E and U but no second S.
  EXPECT_EQ(hooks, "ESUUDEU");
}

TEST_F(Scene, DestructionStopsEverythingAtOnceAndFreesAtTheFramesEnd) {
  Node& parent = root.AddChild();
  auto& probe = parent.Spawn<Probe>(hooks);
  const Ref<Probe> ref = probe;
  probe.Delay(0, [this] { hooks += '!'; });
  probe.onUpdate = [&] {
    probe.GetNode().Destroy();
    parent.Destroy();
    parent.Destroy();
    EXPECT_FALSE(ref);
    hooks += '.';
  };
  Frames(2);
  // D stands before the dot because destruction disables the probe inside the call. The repeated
  // calls add no second D, the delayed '!' is dropped, and '~' comes after the update has
  // returned, so the running lambda outlives its own Destroy calls.
  EXPECT_EQ(hooks, "ESUD.~");
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(Scene, AnOwnedNodeGoesWithItsHandle) {
  // The temporary handle dies at the end of this statement. No frame has run by then, hence no S
  // or U.
  OwnedNode(root)->Spawn<Probe>(hooks);
  EXPECT_EQ(hooks, "ED~");
}

TEST_F(Scene, TheCanvasMatchesWidthOnPhonesAndHeightOnTablets) {
  const Node& bar = root.AddChild().Dock(anchor::kTop, 100);
  stage.Resize({540, 1200});
  // The canvas is 1080 wide here, so 540 pixels give a scale of 2 and a height of 2400, with the
  // top at 1200. On the tablet the height is 1920, so the width is 768 * 1920 / 1024 = 1440.
  EXPECT_EQ(bar.CanvasRect(), (Rect{{-540, 1100}, {540, 1200}}));
  stage.Resize({768, 1024});
  EXPECT_EQ(bar.CanvasRect(), (Rect{{-720, 860}, {720, 960}}));
}

TEST_F(Scene, ANodeCanChangeParentWithoutMoving) {
  Node& node = root.AddChild().At(30, 40).Size(10, 10).Anchor(anchor::kTopLeft);
  const Rect before = node.CanvasRect();
  node.SetParentInPlace(root.AddChild().At(-200, 5).Size(300, 100).Scale(4));
  EXPECT_EQ(node.CanvasRect(), before);
}

TEST_F(Scene, APoolReusesTheFirstCopyThatIsOffWhereItStands) {
  struct Pooled : Component {
    using Component::Component;
  };
  const Template<Pooled> pooled{[](Node& parent) -> Pooled& { return parent.Spawn<Pooled>(); }};
  CustomObjectPool<Pooled> pool(pooled);
  Node& here = root.AddChild().At(100, 50);
  Node& there = root.AddChild().At(-200, 5).Scale(4);
  Pooled& first = pool.Spawn(here);
  Pooled& second = pool.Spawn(here);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.GetNode().Parent(), &here);

  first.GetNode().Destroy();
  second.GetNode().At(10, 20).SetActive(false);
  const Rect before = second.GetNode().CanvasRect();
  EXPECT_EQ(&pool.Spawn(there), &second);
  EXPECT_TRUE(second.GetNode().IsActive());
  EXPECT_EQ(second.GetNode().Parent(), &there);
  EXPECT_EQ(second.GetNode().CanvasRect(), before);
  // A copy destroyed with its parent keeps its empty place.
  EXPECT_EQ(pool.Items().size(), 2u);
  EXPECT_FALSE(pool.Items()[0]);
  // Place 0 is empty and the second copy is on again, so neither can be reused and the pool grows
  // to three.
  EXPECT_EQ(pool.Spawn(there).GetNode().Parent(), &there);
  EXPECT_EQ(pool.Items().size(), 3u);
}

TEST_F(Scene, EachTemplateHasAPoolOfItsOwn) {
  struct Pooled : Component {
    Pooled(Node& node, int kind) : Component(node), kind(kind) {}
    int kind;
  };
  const auto kind = [](int number) {
    return Template<Pooled>{
        [number](Node& parent) -> Pooled& { return parent.Spawn<Pooled>(number); }};
  };
  const Template<Pooled> one = kind(1);
  const Template<Pooled> two = kind(2);
  ObjectPoolingUtils<Pooled> pools;
  Pooled& a = pools.SpawnObject(one, root);
  EXPECT_EQ(pools.SpawnObject(two, root).kind, 2);
  a.GetNode().SetActive(false);
  // The copy that is off comes back first. It is then on, so the next call has to make another
  // one, which leaves two copies in the first pool and one in the second.
  EXPECT_EQ(&pools.SpawnObject(one, root), &a);
  EXPECT_EQ(pools.SpawnObject(one, root).kind, 1);
  ASSERT_EQ(pools.Pools().size(), 2u);
  EXPECT_EQ(pools.Pools()[0].Items().size(), 2u);
  EXPECT_EQ(pools.Pools()[1].Items().size(), 1u);
}

TEST_F(Scene, AnAnimatorFollowsItsTriggersAndKeepsTheLastPose) {
  const auto pose = [](float& shown, float t) { shown = t; };
  static constexpr AnimationClip<float> kClips[] = {
      {"Jump", 0.5f, pose, "Land"}, {"Land", 0.25f, pose}, {"Spin", 0.5f, pose, "Spin"}};
  float shown = -1;
  Node& node = root.AddChild();
  auto& animator = node.Add<Animator<float>>(shown, kClips);

  animator.SetTrigger("Jump");
  EXPECT_EQ(shown, 0);
  Wait(0.25f);
  EXPECT_NEAR(shown, 0.5f, 0.02f);
  // After 0.55 s Jump has run its 0.5 s and handed over to Land. After 1.05 s Land is over too,
  // and with no clip to follow, its final pose of 1 stays.
  Wait(0.3f);
  EXPECT_EQ(animator.Playing(), "Land");
  Wait(0.5f);
  EXPECT_EQ(animator.Playing(), "");
  EXPECT_EQ(shown, 1);

  animator.SetTrigger("Spin");
  node.SetActive(false);
  Wait(1);
  node.SetActive(true);
  EXPECT_EQ(shown, 0);
  // The hidden second did not count. 2.1 s are four rounds of 0.5 s and 0.1 s of the fifth, so the
  // pose is 0.1 / 0.5 = 0.2.
  Wait(2.1f);
  EXPECT_EQ(animator.Playing(), "Spin");
  EXPECT_NEAR(shown, 0.2f, 0.02f);
  animator.SetTrigger("NoSuchClip");
  Wait(0.1f);
  EXPECT_EQ(animator.Playing(), "");
  EXPECT_NEAR(shown, 0.2f, 0.02f);
}

TEST_F(Scene, ScenesLoadInOrderAndASingleLoadReplacesTheOthers) {
  auto& scenes = root.Spawn<Scenes>();
  for (const char* name : {"A", "B", "C"})
    scenes.Register(name, [this](Node& n) { hooks += n.name; });
  scenes.LoadAsync("A", LoadSceneMode::Additive);
  const Task load = scenes.LoadAsync("B", LoadSceneMode::Additive);
  // The call returns before the load is done, so both loads are still to finish when the frames
  // run.
  EXPECT_TRUE(load.IsRunning());
  Frames(2);
  EXPECT_FALSE(load.IsRunning());
  EXPECT_TRUE(scenes.IsLoaded("A"));

  scenes.LoadAsync("C", LoadSceneMode::Single);
  Frames(1);
  EXPECT_EQ(hooks, "ABC");
  EXPECT_FALSE(scenes.IsLoaded("A"));
}

}  // namespace
}  // namespace engine
