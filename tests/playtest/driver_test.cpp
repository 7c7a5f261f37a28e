/*
 * Checks the driver that plays the game without a person, mostly through the text commands that
 * RunCommand answers with JSON. A small scene is built under the stage's root, commands act on it,
 * and the tests read the answers, the preferences or the saved picture. Clicks are counted in the
 * preferences under the button's name, so a press on the wrong button shows up as a key.
 */
#include "playtest/driver.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "platform/sdl/handles.h"
#include "playtest/commands.h"
#include "support/scene_driver.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::chrono_literals;

struct DriverTest : testing::Test {
  /// A button that shows its name and counts its clicks under it.
  Node& AddButton(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name).Size(400, 200);
    node.Add<engine::Button>().OnClick([this, name] { driver.Preferences().AddInt(name, 1); });
    node.Spawn<engine::Text>(name, engine::TextStyle{});
    return node;
  }

  Node& Root() { return driver.GetStage().Root(); }
  std::string Run(std::string_view line) { return RunCommand(driver, line); }

  support::TempFolder folder;
  int starts = 0;
  // The game is 600 pixels wide, between two bars of 100.
  Driver driver{support::SceneLauncher([this](platform::Runtime&) { ++starts; }),
                {.dataDir = folder.Path(), .windowSize = engine::Vec2{800, 800}}};
};

TEST_F(DriverTest, PreferencesAreSetBeforeTheStartAndSurviveARestart) {
  EXPECT_EQ(Run("set Coin 40"), "{}");
  EXPECT_EQ(Run(R"(set Name "Ann  Lee")"), "{}");
  EXPECT_EQ(Run("set Paid 1.5"), "{}");
  driver.Restart();
  EXPECT_EQ(Run("get Coin"), R"({"value":40})");
  // The carriage return at the end of a line is ignored, while the two spaces inside the quotes
  // are kept.
  EXPECT_EQ(Run("get Name\r"), R"({"value":"Ann  Lee"})");
  EXPECT_EQ(Run("get Paid"), R"({"value":1.5})");
  EXPECT_EQ(Run("get Other"), R"({"value":null})");
  // Setting, reading and even a restart do not start the game, which lets a test prepare the
  // preferences first. The "ui" command needs a running game and so starts it.
  EXPECT_EQ(starts, 0);
  Run("ui");
  EXPECT_EQ(starts, 1);
}

TEST_F(DriverTest, TheWallClockKeepsExactStepWithTheFrames) {
  driver.Start();
  const engine::UtcTime start = driver.Clock().UtcNow();
  Run("wait 10");
  Run("skip 3600");
  // The times must be equal to the last tick. Adding up rounded frame lengths would drift over
  // 3610 seconds.
  EXPECT_EQ(driver.Clock().UtcNow() - start, 3610s);
}

TEST_F(DriverTest, OnlyWhatAPlayerCouldReachIsListedAndPressed) {
  AddButton(Root(), "covered");
  // This node lies over the first button and under those added after it, so only the first is out
  // of reach.
  Root().AddChild().Fill().blocksPresses = true;
  AddButton(Root(), "off screen").At(3000, 0);
  AddButton(Root(), "hidden").SetActive(false);
  AddButton(Root(), "buy now").At(0, 800);
  AddButton(Root(), "buy now").At(0, 600);
  auto& list = Root().AddChild().Size(400, 400).Add<engine::ScrollView>(engine::Axis::Vertical);
  list.Content().size.y = 5000;
  AddButton(list.Content(), "last").Anchor(engine::anchor::kBottom).At(0, 100);

  // Spaces in a name become underscores, and a repeated name gets a number. "last" lies far below
  // the visible part of its list but counts as reachable, because the list can be scrolled to it.
  EXPECT_THAT(driver.Buttons(), ElementsAre("buy_now", "buy_now#2", "last"));
  // Texts include "covered", which cannot be pressed: the node over it blocks presses but does not
  // hide anything.
  EXPECT_THAT(driver.Texts(), ElementsAre("covered", "buy now", "buy now", "last"));
  // Finding out what is reachable must leave the list where the player had it.
  EXPECT_EQ(list.Content().position.y, 0);
  EXPECT_THAT(Run("press covered"), HasSubstr("within reach; these are: buy_now"));

  // The press scrolls the list down to the button first, which is why the drag below starts from
  // the end of the list.
  EXPECT_EQ(Run("press last"), "{}");
  EXPECT_EQ(driver.Preferences().All(), (engine::Preferences::Values{{"last", 1}}));

  Run("drag 400 350 400 450");
  EXPECT_LT(list.Offset(), list.MaxOffset() - 100);
  // The count is still 1, so the drag was not taken for a click.
  EXPECT_EQ(driver.Preferences().GetInt("last"), 1);
}

TEST_F(DriverTest, RawInputReachesAFieldInAPillarboxedWindow) {
  Node& node = Root().AddChild("name").Size(100, 100);
  auto& field = node.Add<engine::InputField>(node.Spawn<engine::Text>("", engine::TextStyle{}));
  // The click in the middle gives the field the focus. "a bc" loses its last letter to backspace
  // and gains a "d", which makes "a bd", and Return ends the input.
  for (const char* line : {"click 400 400", "type a bc", "key backspace", "key d", "key Return"}) {
    EXPECT_EQ(Run(line), "{}") << line;
  }
  EXPECT_EQ(field.GetText(), "a bd");
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithItsFault) {
  // 4294967296 is 2 to the power of 32, just too large for the stored numbers. The point 50, 400
  // lies in the left bar, which ends at 100. The byte that is not valid UTF-8 must still lead to a
  // JSON answer.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},
      {"wait", "SECONDS is missing"},
      {"wait -1", "from 0"},
      {"wait nan", "must be a number"},
      {"wait 1 2", "one too many"},
      {"set Coin true", "JSON number or string"},
      {"set Coin 4294967296", "32 bits"},
      {"click 50 400", "outside the game"},
      {"key Any", "no key"},
      {"press \xff", "within reach"},
  };
  for (const auto& [line, fault] : cases) {
    EXPECT_THAT(Run(line), testing::AllOf(HasSubstr(R"({"error":)"), HasSubstr(fault))) << line;
  }
  Root().Spawn<engine::Image>("icon/unicorn");
  EXPECT_THAT(Run("wait 0.1"), HasSubstr("no picture icon/unicorn"));
  // The missing picture is reported by the first command after it and not again, so one fault does
  // not spoil the commands that follow.
  EXPECT_EQ(Run("wait 0.1"), "{}");
}

TEST_F(DriverTest, AShotShowsClippedShapesAndOutlinedTextBetweenBars) {
  Root().AddChild().Fill().Add<engine::Backdrop>(engine::Color{0, 0, 1});
  Node& window = Root().AddChild().At(0, 720).Size(240, 240);
  window.clips = true;
  // The green area is much larger than its parent, so green outside the parent would mean that
  // clipping failed.
  window.AddChild().Size(2000, 2000).Add<engine::Backdrop>(engine::Color{0, 1, 0});
  Root().Spawn<engine::Text>(
      "I", engine::TextStyle{.size = 480, .outlineColor = {1, 0, 0}, .outline = 0.2f});
  driver.Shot(folder / "shot.png");

  const platform::Owned<SDL_Surface> file(IMG_Load((folder / "shot.png").c_str()));
  ASSERT_TRUE(file);
  // A fixed 32-bit format lets the pixels be read as whole numbers, whatever format the picture
  // file was loaded in.
  const platform::Owned<SDL_Surface> shot(
      SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const auto colorAt = [&](int x, int y) {
    // The mask drops the alpha byte. Rows of 4-byte pixels have no padding here, so the width
    // serves as the row length.
    return static_cast<const Uint32*>(shot->pixels)[y * shot->w + x] & 0xffffff;
  };
  // Pixel 99 is the last of the left bar and 100 the first of the game.
  EXPECT_NE(colorAt(99, 400), 0x0000ffu);
  EXPECT_EQ(colorAt(100, 400), 0x0000ffu);
  // The window is 240 units wide, which is 100 pixels, so around the middle at 400 it ends at 450:
  // 449 is green and 451 blue.
  EXPECT_EQ(colorAt(449, 100), 0x00ff00u);
  EXPECT_EQ(colorAt(451, 100), 0x0000ffu);
  // The middle of the letter is white, and 35 pixels to the right lies its red outline.
  EXPECT_EQ(colorAt(400, 400), 0xffffffu);
  EXPECT_EQ(colorAt(435, 400), 0xff0000u);
  // The folder does not exist and is not made for the picture; the command answers with an error
  // instead.
  EXPECT_THAT(Run("shot " + folder / "absent/shot.png"), HasSubstr("cannot write"));
}

}  // namespace
}  // namespace playtest
