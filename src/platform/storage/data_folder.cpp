/*
 * Claims a folder for one running game by holding a lock on a file in it for as long as the object
 * lives, and works out the default folder from the environment.
 */
#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/start_error.h"

namespace platform {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error) {
    // Close-on-exec keeps programs started by the game from inheriting the descriptor, and with it
    // the lock.
    lock_ = open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw StartError(fmt::format("Cannot use the data folder {}: {}.", path_, error.message()));
  }
  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(lock_);
    throw StartError(fmt::format("Quendrix is already running on the data folder {}.", path_));
  }
}

// Closing releases the lock. The file stays, and its presence alone means nothing.
DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::DefaultPath(std::string_view application) {
  // A relative or empty value is passed over in favour of HOME, so /home/me gives
  // /home/me/.local/share/ and the application's name.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return fmt::format("{}/{}", data, application);
  }
  if (const char* home = std::getenv("HOME"); home && home[0]) {
    return fmt::format("{}/.local/share/{}", home, application);
  }
  throw StartError("There is no home folder to keep the save in; name a folder with --data-dir.");
}

}  // namespace platform
