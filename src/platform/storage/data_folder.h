#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The folder of all that the application stores, held against other copies of it until this
/// object, or the process, ends.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws `StartError` when it cannot be written or is in use.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  /// The folder of that name among the user's XDG data.
  static std::string DefaultPath(std::string_view application);

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view file) const { return path_ + '/' + std::string(file); }

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace platform
