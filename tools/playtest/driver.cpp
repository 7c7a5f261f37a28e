/*
 * Runs a program frame by frame on a manual clock, with posted events in place of a window's
 * input. `Start` builds the runtime on the storage and the program on the runtime, and `Quit`
 * takes them down in reverse. An input operation posts its events to the stage, lets `Frame` move
 * clock and runtime together, and ends in `RunFrames`, which also reports missing pictures. Window
 * pixels pass through `ToGamePixel`, which takes off the corner of the viewport, before they are
 * posted.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/graphics/picture_catalog.h"
#include "engine/scene/input.h"
#include "platform/runtime.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_input.h"
#include "platform/storage/storage.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using engine::PointerChanged;
using engine::PointerMoved;
using engine::Ticks;
using engine::Vec2;

// 60 / 4 = 15 frames.
constexpr int kDragFrames = Driver::kFramesPerSecond / 4;

// Rounds to the nearest frame: 0.01 s is 0.6 frames and runs one, 0.005 s is 0.3 and runs none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds * Driver::kFramesPerSecond); }

/// A frame is no whole number of ticks, so the clock follows the count of frames and never drifts.
Ticks TimeOfFrame(std::int64_t frame) {
  // Dividing last loses less than one tick of the total, however many frames have run; frame 60
  // falls on exactly one second.
  return Ticks(std::chrono::seconds(frame)) / Driver::kFramesPerSecond;
}

bool Contains(const std::vector<std::string>& list, std::string_view entry) {
  return std::ranges::find(list, entry) != list.end();
}

}  // namespace

// The clock reads `options_` and not the parameter, which has been moved from by then. This relies
// on `options_` being declared before `clock_`.
Driver::Driver(Launcher launcher, Options options)
    : launcher_(std::move(launcher)),
      options_(std::move(options)),
      clock_(options_.now, options_.zone) {
  if (options_.windowSize) {
    launcher_.window.width = static_cast<int>(options_.windowSize->x);
    launcher_.window.height = static_cast<int>(options_.windowSize->y);
  }
  // Opened here so that a data folder that cannot be used fails the constructor and not some later
  // operation.
  GetStorage();
}

Driver::~Driver() { Quit(); }

engine::VoiceId Driver::CountingAudio::Play(std::string_view clip, float, bool) {
  ++started[std::string(clip)];
  return engine::VoiceId::None;
}

int Driver::TimesPlayed(std::string_view clip) const {
  // The map's transparent comparison takes the view as it is, and a clip never played gets no
  // entry.
  const auto found = audio_.started.find(clip);
  return found == audio_.started.end() ? 0 : found->second;
}

engine::Preferences& Driver::Preferences() { return GetStorage().Preferences(); }

void Driver::Start() {
  if (program_) return;
  runtime_ =
      std::make_unique<platform::Runtime>(GetStorage(), audio_, haptics_, clock_, launcher_.scaler);
  // Sized before the program is built, so that it finds the stage at its real size.
  runtime_->GetStage().Resize(GetViewport().Size());
  // Must be set before `RunFrames`, which calls `Start` again and relies on the early return
  // above. If the first frame reports a missing picture, the program is kept and the next
  // operation goes on with it.
  program_ = launcher_.start(*runtime_, options_);
  RunFrames(1);
}

// Only the storage is opened again at once, so preferences can be changed before the next start.
// The frame count, the counts of clips and the pictures already reported carry over.
void Driver::Restart() {
  Quit();
  GetStorage();
}

Program& Driver::GetProgram() {
  Start();
  return *program_;
}

engine::Stage& Driver::GetStage() {
  Start();
  return runtime_->GetStage();
}

engine::AppEvents& Driver::Events() {
  Start();
  return runtime_->GetDevice().events;
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

// Pictures are checked once, after the whole batch, so the error comes when all the frames have
// run. A count of zero or less runs none, but still starts the program and checks.
void Driver::RunFrames(std::int64_t count) {
  Start();
  for (; count > 0; --count) Frame();
  ReportMissingPictures();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  Start();
  // The condition is tested before each frame and once after the last. A limit of 1 s means up to
  // 60 frames and 61 tests; a limit of 0 means one test and no wait.
  for (std::int64_t left = FramesIn(limitSeconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Driver::Skip(double seconds) {
  Start();
  clock_.Advance(std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)));
}

std::vector<std::string> Driver::Texts() { return ShownTexts(GetStage()); }

std::vector<std::string> Driver::Buttons() {
  std::vector<std::string> names;
  for (NamedButton& button : ReachableButtons(GetStage())) names.push_back(std::move(button.name));
  return names;
}

bool Driver::Shows(std::string_view text) { return Contains(Texts(), text); }

bool Driver::CanPress(std::string_view button) { return Contains(Buttons(), button); }

void Driver::Press(std::string_view button) {
  // Down and up within one frame, so that a button on the move cannot slip from under the press.
  const Vec2 pixel = ToGamePixel(Aim(button));
  Post(PointerChanged{pixel, true});
  Post(PointerChanged{pixel, false});
  RunFrames(2);
}

void Driver::Click(Vec2 pixel, engine::PointerButton button) {
  const Vec2 place = ToGamePixel(pixel);
  Post(PointerChanged{place, true, button});
  // `Frame` and not `RunFrames`, which could throw over a missing picture between press and
  // release and leave the pointer down.
  Frame();
  Post(PointerChanged{place, false, button});
  RunFrames(1);
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
  const Vec2 from = ToGamePixel(fromPixel);
  // Only the start has to lie inside the game. The end is found from the distance, so a drag may
  // leave the viewport.
  const Vec2 to = from + (toPixel - fromPixel);
  Post(PointerChanged{from, true});
  for (int step = 1; step <= kDragFrames; ++step) {
    Frame();
    // Step 15 of 15 lands exactly on `to`. The release follows with no frame between, so the
    // pointer has not come to rest.
    Post(PointerMoved{Lerp(from, to, static_cast<float>(step) / kDragFrames)});
  }
  Post(PointerChanged{to, false});
  RunFrames(1);
}

void Driver::Key(const std::string& key) {
  const std::optional<std::string> name = platform::KeyNamed(key);
  if (!name) throw Error(fmt::format("there is no key \"{}\"", key));
  Post(engine::KeyChanged{*name, true});
  // A key of one character also types that character, as a keyboard would; `Space` sends the key
  // alone.
  if (key.size() == 1) Post(engine::TextTyped{key});
  Frame();
  Post(engine::KeyChanged{*name, false});
  RunFrames(1);
}

void Driver::Type(const std::string& text) {
  Post(engine::TextTyped{text});
  RunFrames(1);
}

// Looks the name up among the reachable buttons, then scrolls for real, and the views stay
// scrolled so that the pixel holds for the press that follows.
Vec2 Driver::Aim(std::string_view button) {
  const std::vector<NamedButton> buttons = ReachableButtons(GetStage());
  const auto found = std::ranges::find(buttons, button, &NamedButton::name);
  const auto point = found == buttons.end() ? std::nullopt : ScrollAndAim(*found->button);
  if (!point) {
    throw Error(fmt::format("no button \"{}\" is within reach; these are: {}", button,
                            fmt::join(Buttons(), " ")));
  }
  return PixelOf(*point);
}

// The inverse of `ToGamePixel` for the corner: the stage counts pixels from the viewport, the
// caller from the window.
Vec2 Driver::PixelOf(Vec2 canvasPoint) {
  return GetStage().CanvasToPixels().Apply(canvasPoint) + GetViewport().Corner();
}

void Driver::Shot(const std::string& path) {
  Start();
  if (!offscreen_) {
    offscreen_ = std::make_unique<platform::Offscreen>(launcher_.window.width,
                                                       launcher_.window.height, storage_->Assets());
  }
  runtime_->Draw(offscreen_->Renderer(), offscreen_->Glyphs(), GetViewport().area);
  if (!offscreen_->SavePng(path)) throw Error("cannot write " + path);
  // Checked after the file is written, because drawing itself may ask for pictures; the PNG exists
  // even when this throws.
  ReportMissingPictures();
}

platform::Storage& Driver::GetStorage() {
  if (!storage_) storage_ = std::make_unique<platform::Storage>(options_.dataDir);
  return *storage_;
}

platform::Viewport Driver::GetViewport() const {
  const platform::WindowOptions& window = launcher_.window;
  return platform::Viewport::Fit(window.width, window.height, window.maxAspect);
}

Vec2 Driver::ToGamePixel(Vec2 windowPixel) const {
  const platform::Viewport viewport = GetViewport();
  const Vec2 pixel = windowPixel - viewport.Corner();
  if (!viewport.Contains(pixel)) {
    throw Error(fmt::format("({}, {}) lies outside the game", windowPixel.x, windowPixel.y));
  }
  return pixel;
}

void Driver::Post(engine::InputEvent event) { GetStage().GetInput().Post(std::move(event)); }

void Driver::Frame() {
  ++frames_;
  // Advances by the difference of two frame times, so the steps add up without drift and a `Skip`
  // made in between stays in force. The clock moves first, so the program's frame already sees the
  // new time.
  clock_.Advance(TimeOfFrame(frames_) - TimeOfFrame(frames_ - 1));
  runtime_->Frame(1.0f / kFramesPerSecond);
}

// Each name only once, so that a session can go on after the error.
void Driver::ReportMissingPictures() {
  std::vector<std::string> fresh;
  for (const std::string& name : runtime_->GetStage().Pictures().Missing()) {
    if (reportedPictures_.insert(name).second) fresh.push_back(name);
  }
  if (!fresh.empty()) throw Error(fmt::format("there is no picture {}", fmt::join(fresh, ", ")));
}

// The order matters: the runtime quits while the program still lives, the program goes before the
// runtime it was built on, and both renderer and runtime go before the storage they use. It does
// no harm when nothing has started.
void Driver::Quit() {
  if (program_) runtime_->Quit();
  program_.reset();
  runtime_.reset();
  offscreen_.reset();
  storage_.reset();
}

}  // namespace playtest
