/*
 * Plays popups, the notice, the focus overlay and a paged view on a test stage, with presses that
 * go through the hit test and time that moves only when a test steps it. The fixture's popup has a
 * button under the point {0, 0} that counts a purchase and hides the popup. A click there
 * therefore shows, by `purchases`, whether that popup is in front and takes presses.
 */
#include <gtest/gtest.h>

#include "support/test_ui.h"
#include "ui/notice.h"
#include "ui/theme/buttons.h"
#include "ui/widgets/focus_overlay.h"
#include "ui/widgets/ui_scroll_snap.h"
#include "ui/zb_base_pop_up.h"

namespace ui {
namespace {

using engine::Node;

struct Popups : testing::Test, support::TestUi {
  Popups() {
    AddButton(popup.PopupPanel(), context, {.name = "Buy"}).OnClick([this] {
      ++purchases;
      popup.Hide();
    });
  }

  ZBBasePopUp& popup = root.Spawn<ZBBasePopUp>(context);
  int purchases = 0;
  bool isPaused = false;
  // Declared after `isPaused`, so it is destroyed before the flag that its callback writes.
  engine::Connection pause = context.pauseChanged.Connect([this](bool on) { isPaused = on; });
};

TEST_F(Popups, ADoubleTapActsOnceAndItsSecondPressDoesNotReachTheBoard) {
  popup.Show();
  EXPECT_TRUE(isPaused);
  Wait(0.2f);
  Click({0, 0});
  EXPECT_FALSE(isPaused);
  EXPECT_EQ(audio.CountOf(AudioClipPreset::defaultButtonSound), 1);

  // The second press comes while the popup is still closing. It must neither buy again nor fall
  // through to the world behind.
  PointerDown({0, 0});
  EXPECT_FALSE(stage.GetInput().WorldPress());
  PointerUp({0, 0});
  EXPECT_EQ(purchases, 1);
  EXPECT_TRUE(popup.IsShowingPopup());

  // Once the close has ended, the same point belongs to the world again.
  Wait(0.15f);
  EXPECT_FALSE(popup.IsShowingPopup());
  PointerDown({0, 0});
  EXPECT_TRUE(stage.GetInput().WorldPress());
}

/// Shows itself at once, with no sound, dimming or animation, as the shop does during play.
struct RevealingPopUp : ZBBasePopUp {
  using ZBBasePopUp::ZBBasePopUp;
  void Show() override { Reveal(); }
};

TEST_F(Popups, ShowCancelsACloseInProgress) {
  auto& revealing = root.Spawn<RevealingPopUp>(context);
  AddButton(revealing.PopupPanel(), context, {.name = "Sell"}).OnClick([this] { ++purchases; });
  int expected = 0;
  // The cast gives both list elements one pointer type. Both buttons add to the same count, so
  // `expected` goes to 1 and then 2.
  for (ZBBasePopUp* shown : {&popup, static_cast<ZBBasePopUp*>(&revealing)}) {
    shown->Show();
    shown->Hide();
    // Three frames are 0.05 s, so the second `Show` arrives with the close under way.
    Frames(3);
    shown->Show();
    // Far longer than the close takes: one that had not been cancelled would have hidden or shrunk
    // the panel by now.
    Wait(1);
    EXPECT_TRUE(shown->PopupPanel().IsActive());
    EXPECT_EQ(shown->PopupPanel().scale.x, 1);
    Click({0, 0});
    EXPECT_EQ(purchases, ++expected);
    // Lets the first popup, which its own button hides, finish closing before the other is shown.
    Wait(1);
  }
}

TEST_F(Popups, ThePopupShownLastCoversTheOthersAndAnyHideEndsThePause) {
  auto& other = root.Spawn<ZBBasePopUp>(context);
  popup.Show();
  // A clip started twice in one frame sounds once, so the two shows need a frame between them to
  // give the count of 2 below.
  Frames(1);
  other.Show();
  Wait(0.2f);
  EXPECT_TRUE(popup.PopupPanel().IsShown());
  EXPECT_TRUE(other.PopupPanel().IsShown());
  EXPECT_EQ(audio.CountOf(AudioClipPreset::defaultPopupSound), 2);
  Click({0, 0});
  EXPECT_EQ(purchases, 0) << "the other one is in front";

  // Showing a popup that is already open brings it to the front, so the click now reaches its
  // button.
  popup.Show();
  Wait(0.2f);
  Click({0, 0});
  EXPECT_EQ(purchases, 1);
  EXPECT_FALSE(isPaused);
  EXPECT_TRUE(other.IsShowingPopup());

  popup.Show();
  other.Show();
  Wait(0.2f);
  // The pause is not counted per popup: two shows are ended by one hide.
  other.Hide();
  EXPECT_FALSE(isPaused) << "though a popup is still open";
  Wait(0.2f);
  Click({0, 0});
  EXPECT_EQ(purchases, 2) << "the one behind takes presses once the front one has closed";
}

TEST_F(Popups, ANoticeDropsOthersUntilItHasFaded) {
  auto& notice = root.Spawn<Notice>();
  // Finds the label by its place in the tree, so this line depends on how the notice nests its
  // nodes.
  const auto& text = *notice.GetNode().Children()[0]->Children()[0]->Find<engine::Text>();
  notice.ShowPopupNoti("OUT OF WAY");
  // At 1.7 s, or 102 frames, the first notice still holds and the new text is dropped. Three
  // frames later it has gone, and the next text is taken.
  Wait(1.7f);
  notice.ShowPopupNoti("Max Lives");
  EXPECT_EQ(text.GetText(), "OUT OF WAY");
  Wait(0.05f);
  EXPECT_FALSE(text.IsLive());
  notice.ShowPopupNoti("Max Lives");
  EXPECT_EQ(text.GetText(), "Max Lives");
}

TEST_F(Popups, TheFocusOverlayLeavesOnlyItsTargetOpenAtEveryWindowSize) {
  ThemeButton& button = AddButton(root, context, {.name = "Booster", .at = {-200, 100}});
  button.GetNode().Anchor(engine::anchor::kBottomRight);
  root.Spawn<FocusOverlay>().Show(button.GetNode());
  for (const engine::Vec2 pixels : {engine::Vec2{540, 960}, {540, 1200}, {768, 1024}}) {
    stage.Resize(pixels);
    // The button hangs from the bottom right corner, so its rectangle has to be read anew after
    // each resize.
    Frames(1);
    const engine::Rect rect = button.GetNode().CanvasRect();
    for (const engine::Vec2 corner : {engine::Vec2{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
      // One unit inside the corner must reach the button, and 25 units outside it something must
      // still catch the press.
      EXPECT_EQ(stage.GetInput().HandlerAt(rect.Grown(-1).PointAt(corner)), &button);
      EXPECT_NE(stage.GetInput().HitTest(rect.Grown(25).PointAt(corner)), nullptr);
    }
  }
}

// Gathers the vertices of a whole draw. Textures are not needed, since the test reads only
// positions and alpha.
struct VertexRecorder final : engine::Renderer {
  engine::TextureId LoadTexture(std::string_view) override { return engine::TextureId::None; }
  void ReleaseTexture(std::string_view) override {}
  void Draw(engine::TextureId, engine::Blend, const engine::Rect&,
            std::span<const engine::Vertex> drawn, std::span<const int>) override {
    vertices.insert(vertices.end(), drawn.begin(), drawn.end());
  }
  std::vector<engine::Vertex> vertices;
};

TEST_F(Popups, TheSpotlightStaysOnItsBoardWhereverItsTargetIs) {
  Node& board = root.AddChild().At(100, -200).Size(600, 800);
  Node& grid = board.AddChild();
  // With nodes centred on their points, a target 280 wide at -230 spans -370 to -90, past the
  // board's left edge at -300. The last target lies wholly inside.
  for (const engine::Vec2 at : {engine::Vec2{-230, 0}, {0, 330}, {230, -330}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << at.x << " " << at.y);
    Node& spot = grid.AddChild();
    spot.Add<FocusOverlaySprite>().targetSprite = spot.AddChild().At(at).Size(280, 280);
    VertexRecorder renderer;
    stage.Draw(renderer);
    // Vertices are in pixels, so the board's rectangle is converted too, with half a pixel of
    // slack for rounding.
    const engine::Rect pixels = stage.CanvasToPixels().Bounds(board.CanvasRect()).Grown(0.5f);
    int lit = 0;
    for (const engine::Vertex& vertex : renderer.vertices) {
      if (vertex.a != 0) continue;  // The dark.
      ++lit;
      EXPECT_TRUE(pixels.Contains(vertex.position))
          << vertex.position.x << " " << vertex.position.y;
    }
    // Without a lit vertex the loop would have checked nothing and passed.
    EXPECT_GT(lit, 0);
    // The old spot must be gone before the next draw, or its vertices would be recorded as well.
    spot.Destroy();
    Frames(1);
  }
}

TEST_F(Popups, APagedViewSnapsToTheNearestPageAndLightsItsDot) {
  Node& node = root.AddChild().Size(400, 400);
  auto& view = node.Add<engine::ScrollView>(engine::Axis::Horizontal);
  view.Content().Add<engine::Layout>(engine::LayoutSettings{.axis = engine::Axis::Horizontal});
  std::vector<Node*> dots;
  for (int page = 0; page < 3; ++page) {
    view.Content().AddChild().Size(400, 400);
    dots.push_back(&root.AddChild());
  }
  node.Add<UIScrollSnap>(view, dots);

  // Pages are 400 wide. A drag of 200 gets no further than half way and settles back on page 0;
  // one of 240 goes past it and ends at offset 400.
  for (const auto& [dragged, page] : {std::pair{200.f, 0}, {240.f, 1}}) {
    PointerDown({150, 0});
    PointerMove({150 - dragged, 0});
    PointerUp({150 - dragged, 0});
    Wait(0.3f);
    EXPECT_EQ(view.Offset(), 400 * page);
    EXPECT_TRUE(dots[page]->IsActive());
    EXPECT_FALSE(dots[1 - page]->IsActive());
  }
}

}  // namespace
}  // namespace ui
