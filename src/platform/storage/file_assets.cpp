/*
 * Finds the asset folder from the place of the running executable, and reads files by joining
 * their relative path to that folder.
 */
#include "platform/storage/file_assets.h"

#include <filesystem>

#include "engine/core/files.h"
#include "platform/start_error.h"

namespace platform {

namespace fs = std::filesystem;

std::string FileAssets::FindFolder() {
  std::error_code error;
  // The link names the executable itself, so the working directory does not matter.
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& parent : {beside, beside.parent_path()}) {
    if (fs::is_directory(parent / "assets", error)) return parent / "assets";
  }
  throw StartError("The folder " + (beside / "assets").string() + " is missing; ./run builds it.");
}

std::optional<std::string> FileAssets::Read(std::string_view path) const {
  return engine::ReadFile(folder_ + '/' + std::string(path));
}

}  // namespace platform
