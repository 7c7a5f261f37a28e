/*
 * Sends pointer, text and key events to widgets on a test stage and checks clicks, offsets, sizes
 * and values. Positions are in canvas units with the origin at the centre and y pointing up, so a
 * button of 200 by 200 at the root reaches from -100 to 100. Buttons made by the fixture share one
 * click counter, and layouts need a frame before their results are read.
 */
#include <gtest/gtest.h>

#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/test_stage.h"

namespace engine {
namespace {

struct Widgets : testing::Test, support::TestStage {
  Button& AddButton(Node& parent) {
    return parent.AddChild().Size(200, 200).Add<Button>().OnClick([this] { ++clicks; });
  }

  /// Ten buttons in a window that shows two.
  ScrollView& AddList() {
    auto& list = root.AddChild().Size(400, 400).Add<ScrollView>(Axis::Vertical);
    list.Content().Add<Layout>(LayoutSettings{});
    for (int i = 0; i < 10; ++i) AddButton(list.Content());
    Frames(1);
    return list;
  }

  Input& input = stage.GetInput();
  int clicks = 0;
};

TEST_F(Widgets, APressThatTheCanvasTakesNeverReachesTheWorld) {
  AddButton(root);
  PointerDown({0, 0});
  EXPECT_FALSE(input.WorldPress());
  PointerUp({0, 0});
  EXPECT_EQ(clicks, 1);

  PointerDown({300, 0});
  EXPECT_EQ(input.WorldPress(), (Vec2{300, 0}));
  Frames(1);
  EXPECT_FALSE(input.WorldPress());
}

TEST_F(Widgets, AClickNeedsTheButtonWithinReachAtBothEnds) {
  Button& button = AddButton(root);
  // Three presses that must not count: released outside the button, released under a cover, and
  // released after the button was destroyed.
  PointerDown({0, 0});
  PointerUp({300, 0});

  PointerDown({0, 0});
  Node& cover = root.AddChild().Fill();
  cover.blocksPresses = true;
  PointerUp({0, 0});
  cover.Destroy();

  PointerDown({0, 0});
  button.GetNode().Destroy();
  PointerUp({0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ADragScrollsFlingsAndStopsAtTheEndWithoutClicking) {
  const ScrollView& list = AddList();
  PointerDown({0, -150});
  for (const float y : {-50.f, 50.f, 150.f}) PointerMove({0, y});
  PointerUp({0, 150});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list.Offset(), 300);
  Wait(3);
  // Ten buttons of 200 make 2000, less the window's 400. The drag itself covers 300, and the fling
  // has to carry the list to at least 1200.
  EXPECT_EQ(list.MaxOffset(), 1600);
  EXPECT_NEAR(list.Offset(), 1400, 200);
}

TEST_F(Widgets, WhatAScrollViewClipsCannotBePressedUntilItIsScrolledIn) {
  ScrollView& list = AddList();
  const Node& sixth = *list.Content().Children()[5];
  Click(sixth);
  EXPECT_EQ(clicks, 0);
  // The sixth button spans 1000 to 1200 of the content, so its middle, 1100, meets the window's
  // middle at an offset of 900.
  list.SetOffset(list.OffsetCentering(sixth));
  EXPECT_EQ(sixth.CanvasPosition(), Vec2{});
  Click(sixth);
  EXPECT_EQ(clicks, 1);

  // Its top at the window's, less the margin; the last can come no further than the end.
  list.SetOffset(list.OffsetLeading(sixth, 10));
  EXPECT_EQ(sixth.CanvasRect().max.y, 190);
  list.SetOffset(list.OffsetLeading(*list.Content().Children()[9]));
  EXPECT_EQ(list.Offset(), list.MaxOffset());
}

TEST_F(Widgets, AGridSkipsInactiveChildrenAndFitsItsContent) {
  Node& grid = root.AddChild().Pivot(anchor::kTop);
  grid.Add<Layout>(LayoutSettings{.spacing = 10, .lanes = 2});
  for (int i = 0; i < 4; ++i) grid.AddChild().Size(100, 50).SetActive(i != 1);
  Frames(1);
  // Three active children in two lanes give 100 + 10 + 100 across and 50 + 10 + 50 down. Child 2
  // moves up into the second cell, and child 3 opens the second row at y = -(50 + 10 + 25).
  EXPECT_EQ(grid.size, (Vec2{210, 110}));
  EXPECT_EQ(grid.Children()[2]->CanvasPosition(), (Vec2{55, -25}));
  EXPECT_EQ(grid.Children()[3]->CanvasPosition(), (Vec2{-55, -85}));
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
  Node& node = root.AddChild().Size(400, 100);
  auto& field = node.Add<InputField>(node.Spawn<Text>("", TextStyle{}));
  field.maxCharacters = 4;
  Click(node);
  // The line break is dropped and the limit counts characters, not bytes: the four that stay take
  // seven bytes in UTF-8. Backspace then has to remove all three bytes of the euro sign.
  Post(TextTyped{"Zo\në€🍓"});
  EXPECT_EQ(field.GetText(), "Zoë€");
  Post(KeyChanged{"Backspace"});
  EXPECT_EQ(field.GetText(), "Zoë");
  EXPECT_TRUE(input.PressedKeys().empty());

  Click({0, 500});
  Post(KeyChanged{"D"});
  EXPECT_EQ(input.PressedKeys(), std::vector<std::string>{"D"});
}

TEST_F(Widgets, ASliderPicksTheNearestStepAndHoldsAtItsEnds) {
  Node& node = root.AddChild().Size(400, 60);
  const auto& slider = node.Add<Slider>(node.AddChild(), 1, 5);
  // Four steps over 400 units are 100 each. The press is 140 from the left end, or 1.4 steps,
  // which rounds to 1 and gives 1 + 1 = 2.
  PointerDown({-60, 0});
  EXPECT_EQ(slider.Value(), 2);
  PointerMove({500, 300});
  EXPECT_EQ(slider.Value(), 5);
}

}  // namespace
}  // namespace engine
