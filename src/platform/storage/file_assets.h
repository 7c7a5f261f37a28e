#pragma once

#include <string>

#include "engine/device/assets.h"

namespace platform {

/// The packaged files, as a folder on disk.
class FileAssets final : public engine::Assets {
 public:
  explicit FileAssets(std::string folder) : folder_(std::move(folder)) {}

  /// The folder "assets" beside the running program, or one above it, where the tests are built.
  /// Throws `StartError` when there is none.
  static std::string FindFolder();

  std::optional<std::string> Read(std::string_view path) const override;

 private:
  std::string folder_;
};

}  // namespace platform
