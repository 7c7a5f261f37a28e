#pragma once

#include <deque>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/data_folder.h"
#include "platform/storage/file_assets.h"
#include "platform/storage/sqlite_preferences.h"

namespace platform {

/// All that one run of the application has on disk: its packaged files, its data folder and its
/// save.
class Storage {
 public:
  /// Throws `StartError`.
  explicit Storage(std::string dataFolder, std::string assetFolder = FileAssets::FindFolder());

  const engine::Assets& Assets() const { return assets_; }
  const DataFolder& Folder() const { return folder_; }
  engine::Preferences& Preferences() { return preferences_; }

  /// The object of the data folder's settings.json, laid over that of the packaged one. A file that
  /// is not JSON, or has a value of another kind than its default, gives a message and changes
  /// nothing.
  nlohmann::json LoadSettings();

  /// The oldest message that the player has yet to see. Each also goes to the standard error
  /// stream.
  std::optional<std::string> TakeMessage();

 private:
  void Tell(const std::string& message);

  std::deque<std::string> messages_;
  FileAssets assets_;
  DataFolder folder_;
  SqlitePreferences preferences_;
};

}  // namespace platform
