#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/device/app_events.h"
#include "engine/device/input_event.h"
#include "engine/device/null_devices.h"
#include "engine/device/preferences.h"
#include "playtest/program.h"

namespace platform {
class Offscreen;
class Storage;
struct Viewport;
}  // namespace platform

namespace playtest {

/// A step that cannot be done, or that made the program ask for a picture that does not exist.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string dataDir;
  std::uint64_t seed = 1;
  /// A Wednesday.
  engine::UtcTime now =
      std::chrono::sys_days(std::chrono::year(2027) / 3 / 10) + std::chrono::hours(12);
  /// Without one, local time is UTC.
  engine::ManualClock::Zone zone;
  /// In pixels; without one, the size at which the program opens its window.
  std::optional<engine::Vec2> windowSize;
  /// The plain JSON text of a level that is served for whichever level is loaded.
  std::optional<std::string> levelJson;
  /// The level tool's project folder.
  std::string project = ".";
};

/// Runs a real program without a window, at a fixed 1/60 s a frame, as fast as it goes. Every press
/// is a pointer event through the real hit test.
///
/// The program starts at the first operation that needs it, so the preferences can be set before.
/// Nothing is drawn, and no texture loaded, until the first `Shot`. Operations throw `Error`.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Throws `platform::StartError` when the data folder cannot be used.
  Driver(Launcher launcher, Options options);
  /// Quits the program.
  ~Driver();

  engine::Preferences& Preferences();
  engine::ManualClock& Clock() { return clock_; }
  /// How many times the program has started that clip, over all restarts. Nothing is heard.
  int TimesPlayed(std::string_view clip) const;

  /// Starts the program and runs its first frame, unless it runs already.
  void Start();
  /// Quits the program, and opens the save anew from the data folder. The clock stays where it is,
  /// and the next operation starts the program again.
  void Restart();

  Program& GetProgram();
  engine::Stage& GetStage();
  engine::AppEvents& Events();

  /// Runs frames; the wall clock runs with them.
  void Wait(double seconds);
  void RunFrames(std::int64_t count);
  /// The frames run since the driver was made, over all restarts.
  std::int64_t FrameCount() const { return frames_; }
  /// Runs frames until the condition holds; false when it still does not after `limitSeconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
  /// Moves the wall clock alone, either way.
  void Skip(double seconds);

  /// As `ShownTexts` and `ReachableButtons` in screen_reader.h give them.
  std::vector<std::string> Texts();
  std::vector<std::string> Buttons();
  bool Shows(std::string_view text);
  bool CanPress(std::string_view button);

  /// Presses and releases a button, scrolling it into view first. Takes two frames.
  void Press(std::string_view button);
  /// Holds the pointer down for a frame at a pixel of the window, and runs one more after.
  void Click(engine::Vec2 pixel, engine::PointerButton button = engine::PointerButton::Primary);
  /// Takes a quarter of a second, and lets go while it still moves.
  void Drag(engine::Vec2 fromPixel, engine::Vec2 toPixel);
  /// A key by its name, such as "A", "Space" or "Return".
  void Key(const std::string& key);
  void Type(const std::string& text);
  /// A pixel of the window at which a press reaches a button, after scrolling it into view.
  engine::Vec2 Aim(std::string_view button);
  /// The pixel of the window at which a point of the canvas shows.
  engine::Vec2 PixelOf(engine::Vec2 canvasPoint);

  /// Draws the frame into a PNG file.
  void Shot(const std::string& path);

 private:
  platform::Storage& GetStorage();
  platform::Viewport GetViewport() const;
  engine::Vec2 ToGamePixel(engine::Vec2 windowPixel) const;
  void Post(engine::InputEvent event);
  void Frame();
  void ReportMissingPictures();
  void Quit();

  Launcher launcher_;
  Options options_;
  engine::ManualClock clock_;
  std::int64_t frames_ = 0;
  std::set<std::string> reportedPictures_;
  /// Plays nothing, and counts what it was asked to play.
  class CountingAudio final : public engine::Audio {
   public:
    engine::VoiceId Play(std::string_view clip, float, bool) override;
    void SetVolume(engine::VoiceId, float) override {}
    void Stop(engine::VoiceId) override {}

    std::map<std::string, int, std::less<>> started;
  };

  CountingAudio audio_;
  engine::NullHaptics haptics_;
  std::unique_ptr<platform::Storage> storage_;
  std::unique_ptr<platform::Offscreen> offscreen_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<Program> program_;
};

}  // namespace playtest
