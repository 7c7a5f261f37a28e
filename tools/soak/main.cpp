/*
 * Runs one of three subcommands and reports the outcome as an exit code. The abuse and kill
 * commands go through wrappers that print a summary and turn a std::exception into a line on
 * stderr and the code 1. The child command, which a series of kills starts in a process of its
 * own, has no such wrapper, so an exception there reaches the end of main unhandled.
 */
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "soak/abuser.h"
#include "soak/kill_run.h"

namespace {

int Abuse(std::int64_t frames, std::uint64_t seed) {
  try {
    const soak::AbuseReport report = soak::RunAbuse(frames, seed);
    fmt::print("{} frames, {} actions, no fault. Buttons pressed: {}\n", report.frames,
               report.actions, fmt::join(report.pressed, " "));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

int Kill(const soak::KillOptions& options) {
  soak::KillReport report;
  try {
    report = soak::RunKills(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  // Faults go to stderr and the counts to stdout, and the counts are printed even when there are
  // faults.
  for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
  fmt::print("{} kills ({} after the child had ended), {} payments ({} granted), {} faults\n",
             report.kills, report.late, report.payments, report.granted, report.faults.size());
  return report.faults.empty() ? 0 : 1;
}

}  // namespace

// An exception that nothing handles ends the program without unwinding, so that the save's
// destructor does not commit the half-done writes of the frame in which it was thrown.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App cli("Soaks the game: random play with failing services, and kills in mid-play.");
  cli.require_subcommand(1);

  std::int64_t frames = 1'000'000;
  std::uint64_t seed = 1;
  CLI::App& abuse = *cli.add_subcommand(
      "abuse",
      "Presses, double taps, clock jumps, restarts and failing services, from saves at "
      "several levels, for so many frames in all.");
  abuse.add_option("--frames", frames, "Frames in all")->capture_default_str();
  abuse.add_option("--seed", seed)->capture_default_str();

  soak::KillOptions options{.program = "/proc/self/exe"};
  CLI::App& kill = *cli.add_subcommand(
      "kill",
      "Kills the game with SIGKILL in mid-play, in purchases and claims too, and checks "
      "the save after each kill.");
  kill.add_option("--kills", options.kills)->capture_default_str();
  kill.add_option("--seed", options.seed)->capture_default_str();

  std::string dataDir;
  CLI::App& child = *cli.add_subcommand("child", "One run for `kill` to end.");
  // An empty group name keeps the command out of the help text; it can still be called.
  child.group("");
  child.add_option("--data-dir", dataDir)->required();
  // Shares its variable with the abuse command, which is harmless because exactly one subcommand
  // is accepted.
  child.add_option("--seed", seed);
  child.add_option("--actions", options.actions);

  CLI11_PARSE(cli, argc, argv);
  if (abuse) return Abuse(frames, seed);
  if (kill) {
    // The link means whichever process reads it, so it is resolved here, where it still stands for
    // this program.
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    return Kill(options);
  }
  soak::PlayAsSpender(dataDir, seed, options.actions);
  return 0;
}
