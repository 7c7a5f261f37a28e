#include "soak/kill_run.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "platform/start_error.h"
#include "platform/storage/storage.h"
#include "playtest/game_program.h"
#include "soak/abuser.h"

extern char** environ;

namespace soak {
namespace {

using Values = engine::Preferences::Values;
using Clock = std::chrono::steady_clock;

/// Far enough on for purchases, claims and events, with a dozen tiers of the season pass to claim.
const Save kSpenderSave{31, {{"Coin", 5000}, {"CurrentStateBlockPass", 12}}};
/// Long enough for a payment that the store has yet to deliver to come in and be confirmed.
constexpr double kSecondsAfterLoading = 3;
/// The save key that the purchase service keeps the granted transactions in, one a line.
constexpr std::string_view kGrantedKey = "GrantedTransactions";

/// Each install draws its own.
constexpr std::array kPerInstall = {"DeviceUniqueIdentifier"};

Values WithoutPerInstall(Values values) {
  for (const char* key : kPerInstall) values.erase(key);
  return values;
}

/// A folder of its own under the system's temporary folder, removed with all it holds.
class Folder {
 public:
  Folder() {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "quendrix-kill-XXXXXX";
};

/// Every state that the save of one run takes, when nothing stops it.
struct Reference {
  std::set<Values> states;
  double seconds = 0;
};

std::string Describe(const Values::value_type& entry) {
  return std::visit([&](const auto& value) { return fmt::format("{}={}", entry.first, value); },
                    entry.second);
}

/// The keys in which a state differs from the nearest of the references.
std::string Difference(const Values& found, const std::set<Values>& states) {
  std::vector<std::string> nearest;
  for (const Values& state : states) {
    std::vector<std::string> keys;
    for (const auto& entry : found) {
      const auto other = state.find(entry.first);
      if (other == state.end() || other->second != entry.second) keys.push_back(Describe(entry));
    }
    for (const auto& entry : state) {
      if (!found.contains(entry.first)) keys.push_back("no " + entry.first);
    }
    if (nearest.empty() || keys.size() < nearest.size()) nearest = std::move(keys);
  }
  return fmt::format("{}", fmt::join(nearest, ", "));
}

pid_t Spawn(const KillOptions& options, const std::string& dataDir, std::uint64_t seed) {
  const std::string seedText = std::to_string(seed);
  const std::string actionsText = std::to_string(options.actions);
  std::vector<const char*> arguments = {
      options.program.c_str(), "child",     "--data-dir",        dataDir.c_str(), "--seed",
      seedText.c_str(),        "--actions", actionsText.c_str(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string log = dataDir + "/child.log";
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0644);
  pid_t child = 0;
  const int error = posix_spawn(&child, options.program.c_str(), &files, nullptr,
                                const_cast<char* const*>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + options.program);
  return child;
}

/// True when the child had ended by itself, well.
bool Reap(pid_t child, const std::string& dataDir) {
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
  throw std::runtime_error(
      fmt::format("the child failed: {}", engine::ReadFile(dataDir + "/child.log").value_or("")));
}

void CheckSave(const std::string& dataDir, const Reference& reference, KillReport& report);

/// The run in this process, and once more in a child that is left to end, which must come to the
/// same save.
Reference Play(const KillOptions& options, std::uint64_t seed, KillReport& report) {
  Reference reference;
  reference.states.insert(Values{});
  {
    Folder folder;
    Abuser abuser(folder.Path(), seed, kSpenderSave, Temper::Spender, [&](const Values& values) {
      reference.states.insert(WithoutPerInstall(values));
    });
    for (int action = 0; action < options.actions; ++action) abuser.Act();
  }
  // The child's own time, start and end included.
  Folder folder;
  const auto start = Clock::now();
  const pid_t child = Spawn(options, folder.Path(), seed);
  Reap(child, folder.Path());
  reference.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::size_t faults = report.faults.size();
  CheckSave(folder.Path(), reference, report);
  if (report.faults.size() > faults) report.faults.back().insert(0, "not repeatable: ");
  return reference;
}

/// The save as the killed child left it: it opens, and holds what a commit of the run held.
void CheckSave(const std::string& dataDir, const Reference& reference, KillReport& report) {
  try {
    platform::Storage storage(dataDir);
    if (const auto message = storage.TakeMessage()) report.faults.push_back(*message);
    const Values found = WithoutPerInstall(storage.Preferences().All());
    if (!reference.states.contains(found)) {
      report.faults.push_back("a save that no commit made: " + Difference(found, reference.states));
    }
  } catch (const platform::StartError& error) {
    report.faults.push_back(std::string("the save does not open: ") + error.what());
  }
  // The stand-ins' files beside it are whole too: each ledger, and each line of the reports.
  for (const char* file : {"store.json", "notifications.json"}) {
    const std::optional<std::string> text = engine::ReadFile(dataDir + '/' + file);
    if (text && !nlohmann::json::accept(*text))
      report.faults.push_back(fmt::format("{} is broken", file));
  }
  for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
    std::istringstream lines(engine::ReadFile(dataDir + '/' + file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (!nlohmann::json::accept(line))
        report.faults.push_back(fmt::format("{} has \"{}\"", file, line));
    }
  }
}

/// After a restart, every payment that the store took is granted once, and confirmed.
void CheckPayments(const std::string& dataDir, std::uint64_t seed, KillReport& report) {
  {
    playtest::Driver driver(playtest::GameLauncher(),
                            {.dataDir = dataDir, .seed = seed, .levelJson = AbuseLevel()});
    if (!driver.WaitUntil([&driver] { return playtest::GameOf(driver).IsLoaded(); })) {
      report.faults.push_back("the game does not load again");
    }
    driver.Wait(kSecondsAfterLoading);
  }
  const nlohmann::json ledger = nlohmann::json::parse(
      engine::ReadFile(dataDir + "/store.json").value_or("{}"), nullptr, false);
  std::multiset<std::string> granted;
  {
    platform::Storage storage(dataDir);
    std::istringstream lines(storage.Preferences().GetString(kGrantedKey));
    for (std::string id; std::getline(lines, id);) granted.insert(id);
  }
  if (!ledger.value("unconfirmed", nlohmann::json::array()).empty()) {
    report.faults.push_back("payments are left unconfirmed: " + ledger.dump());
  }
  for (const std::string& id : granted) {
    if (granted.count(id) > 1) report.faults.push_back("granted twice: " + id);
  }
  // The store numbers its payments from 1, at the end of their ids.
  const int payments = ledger.value("payments", 0);
  for (int payment = 1; payment <= payments; ++payment) {
    const std::string end = fmt::format("-{}", payment);
    if (std::ranges::none_of(granted,
                             [&end](const std::string& id) { return id.ends_with(end); })) {
      report.faults.push_back(fmt::format("payment {} is not granted: {}", payment, ledger.dump()));
    }
  }
  report.payments += payments;
  report.granted += static_cast<int>(granted.size());
}

}  // namespace

void PlayAsSpender(const std::string& dataDir, std::uint64_t seed, int actions) {
  Abuser abuser(dataDir, seed, kSpenderSave, Temper::Spender);
  for (int action = 0; action < actions; ++action) abuser.Act();
}

KillReport RunKills(const KillOptions& options) {
  KillReport report;
  engine::Random random(options.seed);
  for (int run = 0; report.kills < options.kills; ++run) {
    const std::uint64_t seed = options.seed * 1'000 + static_cast<std::uint64_t>(run);
    const Reference reference = Play(options, seed, report);
    for (int kill = 0; kill < options.killsPerRun && report.kills < options.kills; ++kill) {
      // A child that ended before the kill leaves a save to check all the same.
      Folder folder;
      const pid_t child = Spawn(options, folder.Path(), seed);
      std::this_thread::sleep_for(
          std::chrono::duration<double>(random.Range(0.0f, static_cast<float>(reference.seconds))));
      ::kill(child, SIGKILL);
      if (Reap(child, folder.Path())) {
        ++report.late;
      } else {
        ++report.kills;
      }
      const std::size_t faults = report.faults.size();
      CheckSave(folder.Path(), reference, report);
      CheckPayments(folder.Path(), seed, report);
      for (std::size_t fault = faults; fault < report.faults.size(); ++fault) {
        report.faults[fault] = fmt::format("run {}, kill {}: {}", run, kill, report.faults[fault]);
      }
    }
  }
  return report;
}

}  // namespace soak
