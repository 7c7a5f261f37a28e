/*
 * Plays the game or the level tool from the command line. The options are gathered first, then one
 * driver is built from them, and `Serve` answers commands from standard input until it ends. State
 * lives in the driver, so each command acts on what the earlier ones left.
 */
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/system_clock.h"
#include "player/stored_dates.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/editor_program.h"
#include "playtest/game_program.h"

namespace {

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

// The validation error is one of CLI11's own, so the parse reports it like any other bad option.
engine::UtcTime ParseNow(const std::string& text) {
  if (const auto time = player::ParseUtc(text, player::DateForm::RoundTrip)) return *time;
  throw CLI::ValidationError("--now", "expected a time such as 2027-03-10T12:00:00Z");
}

engine::Vec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  int width = 0;
  int height = 0;
  char by = 0;
  stream >> width >> by >> height;
  // Reaching the end shows that nothing follows the height: `540x960` passes, while `540x960px`
  // stops at the `p` and is refused. A number that is missing stays 0 and fails the lower limit,
  // so `540x` needs no test of its own.
  if (!stream.eof() || by != 'x' || std::min(width, height) < kMinSide ||
      std::max(width, height) > kMaxSide) {
    throw CLI::ValidationError(
        "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kMinSide, kMaxSide));
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::string ReadLevel(const std::string& path) {
  if (const std::optional<std::string> text = engine::ReadFile(path)) return *text;
  throw CLI::ValidationError("--level-file", "cannot read " + path);
}

// Blank lines get no answer, so a caller that pairs lines with answers must not count them.
void Serve(playtest::Driver& driver) {
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // `endl` flushes, which a caller on a pipe needs: it may wait for this answer before it sends
    // the next line.
    std::cout << playtest::RunCommand(driver, line) << std::endl;
  }
}

}  // namespace

// An exception that nothing handles ends the program without unwinding, so that the save's
// destructor does not commit the half-done writes of the frame in which it was thrown.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  // Declared first because the zone function below keeps a reference to it, and the driver's clock
  // calls on that zone.
  const platform::SystemClock system;
  playtest::Options options{.now = system.UtcNow(),
                            .zone = [&system](engine::UtcTime at) { return system.OffsetAt(at); }};
  playtest::Launcher launcher = playtest::GameLauncher();

  CLI::App cli("Plays Quendrix without a window, at 1/60 s a frame, as fast as it goes.");
  cli.footer("Reads one command a line, and answers each with one line of JSON:\n" +
             playtest::DescribeCommands());
  cli.add_option("--data-dir", options.dataDir, "The folder of the save")->required();
  cli.add_option("--seed", options.seed, "Of the random source")->capture_default_str();
  cli.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseNow(text); },
      "The wall clock at the start, as in 2027-03-10T12:00:00Z; the zone is the system's");
  // Kept apart from the launcher and applied by the driver's constructor, so it also overrides the
  // level tool's window, whichever of `--size` and `--editor` comes first.
  cli.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
      "The window's pixels, as in 540x960");
  cli.add_option_function<std::string>(
      "--level-file", [&](const std::string& path) { options.levelJson = ReadLevel(path); },
      "A plain level, served for whichever level is loaded");
  bool isEditor = false;
  bool isVerbose = false;
  cli.add_flag_callback(
      "--editor",
      [&] {
        // Replaces the whole launcher, with its scaler and window, and not just the start
        // function.
        launcher = playtest::EditorLauncher();
        isEditor = true;
      },
      "Play the level tool, in its landscape window, in place of the game");
  cli.add_option("--project", options.project, "The level tool's project folder")
      ->capture_default_str();
  cli.add_flag_callback(
      "--verbose",
      [&isVerbose] {
        isVerbose = true;
        engine::SetLogEnabled(true);
      },
      "Write the debug log to the standard error stream");
  // The callbacks above run in here, so `options` and `launcher` are final only after this line.
  // On a bad option or a request for help the macro returns from `main`, before any driver exists.
  CLI11_PARSE(cli, argc, argv);
  // The tool answers in its log, which the window shows.
  if (isEditor) engine::SetLogEcho(isVerbose);

  try {
    playtest::Driver driver(launcher, options);
    Serve(driver);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
