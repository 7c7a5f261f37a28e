#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/preferences.h"

namespace platform {

/// Passes a message on to the player.
using Tell = std::function<void(const std::string&)>;

/// The save: one SQLite file, in which each commit is one transaction.
class SqlitePreferences final : public engine::Preferences {
 public:
  /// Opens or creates the file. A damaged one is moved aside and a new one begun. The player is
  /// told of that, and once of each run of failed commits. Throws `StartError` when the file is out
  /// of reach.
  SqlitePreferences(const std::string& path, Tell tell);
  /// Commits what is pending.
  ~SqlitePreferences() override;

  /// For tests: called after each commit that reached the file, with all that the file holds.
  std::function<void(const Values&)> committed;

 private:
  class Database;

  void Open(const std::string& path);
  bool Persist(const Changes& changes) override;

  Tell tell_;
  std::unique_ptr<Database> database_;
  bool isFailing_ = false;
};

}  // namespace platform
