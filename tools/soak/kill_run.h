#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct KillOptions {
  /// The program whose `child` command plays; this one, as a rule.
  std::string program;
  int kills = 200;
  std::uint64_t seed = 1;
  /// How many kills each played run takes, at moments of its own.
  int killsPerRun = 10;
  /// Of each played run.
  int actions = 120;
};

struct KillReport {
  /// Of children in mid-play.
  int kills = 0;
  /// Kills that came after the child had ended by itself, and do not count.
  int late = 0;
  /// Payments that the store had taken from the killed children, and the grants found after.
  int payments = 0;
  int granted = 0;
  /// What went wrong, one line each.
  std::vector<std::string> faults;
};

/// Plays the game as a spender in a child process and kills it with SIGKILL at a random moment, so
/// many times. After each kill: the save and the files beside it open whole, the save holds exactly
/// what one of the commits of the same run played through holds, and after a restart every payment
/// that the store took is granted once, and confirmed.
KillReport RunKills(const KillOptions& options);

/// What the child does: plays `actions` actions as a spender on the data folder.
void PlayAsSpender(const std::string& dataDir, std::uint64_t seed, int actions);

}  // namespace soak
