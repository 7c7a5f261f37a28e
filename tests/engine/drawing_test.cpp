/*
 * Checks what a stage hands to its renderer: the order and position of vertices, the clips, and
 * the texture pages loaded or released. The tests build a small node tree, draw it into a
 * RecordingRenderer and read back the calls. Pictures come from a two-page catalog written in the
 * code, so the choice between the full and the half-size page can be followed by name. The canvas
 * centre is at (540, 960), from which the expected coordinates are worked out.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/graphics/image.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/picture_catalog.h"
#include "engine/graphics/text.h"
#include "support/recording_devices.h"
#include "support/test_stage.h"

namespace engine {
namespace {

// Answers any read with the same catalog. "dot" exists at full scale on page "fine" and at half
// scale on "coarse"; "box" exists only on "fine" and has borders of 20 that are not to be
// stretched.
struct TwoPictures final : Assets {
  std::optional<std::string> Read(std::string_view) const override {
    return R"({"pages": [{"file": "fine", "size": [512, 512]}, {"file": "coarse", "size": [256, 256]}],
      "pictures": {
        "dot": {"size": [100, 100], "levels": [{"scale": 1, "page": 0, "rect": [0, 0, 100, 100]},
                                               {"scale": 0.5, "page": 1, "rect": [0, 0, 50, 50]}]},
        "box": {"size": [100, 100], "slice": [20, 20, 20, 20],
                "levels": [{"scale": 1, "page": 0, "rect": [100, 0, 100, 100]}]}}})";
  }
};

using support::RecordingRenderer;

struct Drawing : testing::Test {
  // Records into a new renderer, so the lists returned hold this one draw only.
  RecordingRenderer Draw() {
    RecordingRenderer renderer;
    stage.Draw(renderer);
    return renderer;
  }

  TwoPictures assets;
  NullFonts fonts;
  Stage stage{assets, fonts};
  Node& root = stage.Root();
};

TEST_F(Drawing, AWorldDrawsByOrderWithTiesInTreeOrderInOneBatch) {
  Node& world = root.AddChild();
  world.sortsByOrder = true;
  float x = 0;
  for (const int order : {2, 1, 2, 0})
    world.AddChild().At(x++, 0).Add<Image>("dot").GetNode().order = order;

  const RecordingRenderer drawn = Draw();
  EXPECT_EQ(drawn.clips.size(), 1);
  std::vector<float> xs;
  for (std::size_t i = 0; i < drawn.vertices.size(); i += 4)
    xs.push_back(drawn.vertices[i].position.x);
  // A picture 100 wide at x = 0 has its left edge at 540 - 50 = 490. Orders 0 and 1 belong to x =
  // 3 and x = 1; the two nodes of order 2 follow in tree order, x = 0 before x = 2.
  EXPECT_EQ(xs, (std::vector<float>{493, 491, 490, 492}));
}

TEST_F(Drawing, OnlyThePageThatFitsTheSizeOnScreenIsLoaded) {
  root.Spawn<Image>("dot");
  EXPECT_EQ(Draw().loaded, std::vector<std::string>{"fine"});
  // Half the pixels per canvas unit, so 100 units cover 50 pixels, just what the half-scale level
  // offers.
  stage.Resize({540, 960});
  EXPECT_EQ(Draw().loaded, std::vector<std::string>{"coarse"});
}

TEST_F(Drawing, ARequestedReleaseFreesOnlyThePagesThatTheNextFrameDidNotDrawFrom) {
  RecordingRenderer renderer;
  Node& fine = root.AddChild();
  fine.Add<Image>("dot");
  root.AddChild().Size(50, 50).Add<Image>("dot");  // "coarse"
  stage.Draw(renderer);
  fine.SetActive(false);
  stage.Draw(renderer);
  EXPECT_TRUE(renderer.released.empty()) << "nothing was asked for";

  // The request takes effect with the next draw, which shows what is still in use. "fine" was last
  // drawn before its node was switched off, so it alone is freed.
  stage.ReleaseUndrawnPictures();
  stage.Draw(renderer);
  EXPECT_EQ(renderer.released, std::vector<std::string>{"fine"});
  stage.Draw(renderer);
  EXPECT_EQ(renderer.released.size(), 1) << "a release is asked for once";

  fine.SetActive(true);
  renderer.loaded.clear();
  stage.Draw(renderer);
  // "coarse" is listed although it was never released, so this list shows the pages a frame asks
  // for, not only those that were absent.
  EXPECT_EQ(renderer.loaded, (std::vector<std::string>{"fine", "coarse"}));
  stage.ReleaseUndrawnPictures();
  stage.Draw(renderer);
  EXPECT_EQ(renderer.released.size(), 1) << "what is drawn stays";
}

TEST_F(Drawing, AStripStretchedAlongOneAxisNeedsNoFinerPageThanItsNaturalSize) {
  stage.Resize({540, 960});  // Half a pixel per canvas unit: "coarse" serves the natural size.
  struct Case {
    Vec2 size;
    const char* page;
  };
  // The axis stretched least decides. 1000 x 100 is still at natural height, half a pixel per
  // picture pixel, so "coarse" will do. 200 x 150 needs at least 1.5 x 0.5 = 0.75 on both axes,
  // more than the 0.5 that "coarse" has.
  for (const auto& [size, page] :
       {Case{{100, 100}, "coarse"}, Case{{1000, 100}, "coarse"}, Case{{100, 1200}, "coarse"},
        Case{{200, 200}, "fine"}, Case{{200, 150}, "fine"}}) {
    Node& node = root.AddChild().Size(size.x, size.y);
    node.Add<Image>("dot");
    EXPECT_EQ(Draw().loaded, std::vector<std::string>{page}) << size.x << " x " << size.y;
    // The node has to be gone before the next case, or its page would join that case's list. The
    // frame lets no time pass.
    node.Destroy();
    stage.Frame(0);
  }
}

TEST_F(Drawing, ASlicedPictureKeepsItsBordersAndAFilledOneIsCut) {
  auto& image = root.AddChild().Size(400, 100).Add<Image>("box");
  // The box is 400 wide, so its left edge is at 340, and the first slice ends 20 further on,
  // unstretched.
  EXPECT_EQ(Draw().vertices[1].position.x, 540 - 200 + 20);

  image.fillAmount = 0.25f;
  const auto right = std::ranges::max(Draw().vertices, {}, [](Vertex v) { return v.position.x; });
  // A quarter of 400 is 100, so the picture now ends at 340 + 100 = 440.
  EXPECT_FLOAT_EQ(right.position.x, 540 - 100);
}

TEST_F(Drawing, OpacityAndClippingPassDownTheTree) {
  Node& window = root.AddChild().Size(40, 60);
  window.clips = true;
  window.opacity = 0.5f;
  window.Spawn<Image>("dot", kWhite.WithAlpha(0.5f));
  const RecordingRenderer drawn = Draw();
  EXPECT_EQ(drawn.clips.at(0), Rect::Around({540, 960}, {40, 60}));
  // The window's 0.5 times the picture's 0.5 is a quarter; of 255 that is 63.75, stored as 63.
  EXPECT_EQ(drawn.vertices.at(0).a, 63);
}

TEST_F(Drawing, AnUnknownPictureDrawsNothingAndIsNoted) {
  root.Spawn<Image>("typo");
  EXPECT_TRUE(Draw().vertices.empty());
  EXPECT_TRUE(stage.Pictures().Missing().contains("typo"));
}

TEST_F(Drawing, TextWrapsOrShrinksToStayInItsBox) {
  const auto measure = [this](std::string_view text, Vec2 box, bool wraps) {
    const TextStyle style{.size = 20, .wraps = wraps, .lineHeight = 1};
    return root.AddChild().Size(box).Add<Text>(text, style).Measure();
  };
  // At size 20 a character is 10 wide here, so nine make 90. A zero in the box sets no limit on
  // that axis: a width of 45 halves the text, and its height falls to 10 with it.
  EXPECT_EQ(measure("aaaa bbbb", {}, false), (Vec2{90, 20}));
  EXPECT_EQ(measure("aaaa bbbb", {45, 0}, false), (Vec2{45, 10}));
  // Only one word fits into 60, and the space before the line break adds no width: three lines,
  // the widest 40.
  EXPECT_EQ(measure("aaaa bbbb \ncc", {60, 0}, true), (Vec2{40, 60}));
  EXPECT_LE(measure("aaaa bbbb cccc dddd", {60, 45}, true).y, 45);
}

TEST_F(Drawing, ATextLeavesOutTheLinesThatItsClipCutsOnlyWhereItsStyleAsks) {
  support::InkedFonts inked;
  Stage inkedStage{assets, inked};
  // Three lines 20 high, of which the window's top and bottom edges cut the first and the last.
  Node& window = inkedStage.Root().AddChild().Size(200, 50);
  window.clips = true;
  Text& text = window.AddChild().Size(200, 60).Add<Text>("aa\nbb\ncc", TextStyle{});
  for (const bool dropsCutLines : {false, true}) {
    SCOPED_TRACE(dropsCutLines);
    text.SetStyle({.size = 20, .lineHeight = 1, .dropsCutLines = dropsCutLines});
    RecordingRenderer drawn;
    inkedStage.Draw(drawn);
    const Rect clip = Rect::Around({540, 960}, {200, 50});
    // The window spans 935 to 985 and the lines run from 930 to 990, so five units of the first
    // and the last stick out. Of six glyphs, only the two in the middle line stay when cut lines
    // are dropped.
    ASSERT_EQ(drawn.vertices.size(), dropsCutLines ? 2 * 4 : 6 * 4);
    const auto inside = [&clip](const Vertex& vertex) {
      return vertex.position.y >= clip.min.y && vertex.position.y <= clip.max.y;
    };
    EXPECT_EQ(std::ranges::all_of(drawn.vertices, inside), dropsCutLines);
  }
}

TEST_F(Drawing, ParticlesPlayWhenSwitchedOnAndSwitchOffWhenSpent) {
  Node& node = root.AddChild();
  node.Add<Particles>(ParticleSettings{.pictures = {"dot"}, .burst = 5, .lifetime = {1, 1}});
  // The second round shows that a spent effect starts afresh when its node is switched on again.
  for (int play = 0; play < 2; ++play) {
    node.SetActive(true);
    stage.Frame(0.6f);
    EXPECT_EQ(Draw().vertices.size(), 5 * 4);
    stage.Frame(1.1f);
    EXPECT_FALSE(node.IsActive());
  }
}

}  // namespace
}  // namespace engine
