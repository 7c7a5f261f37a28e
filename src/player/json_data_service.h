#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "player/data_service.h"

namespace player {

/// JSON files in the data folder, for any record that converts to and from `nlohmann::json`.
class JsonDataService final : public IDataService {
 public:
  explicit JsonDataService(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  /// False, with the old file left whole, when the path leaves the folder or the write fails.
  [[nodiscard]] bool SaveData(std::string_view relativePath,
                              const nlohmann::json& data) const override;
  /// Null when the folder has no such file. Throws a `std::exception` for one that cannot be read
  /// or parsed.
  nlohmann::json LoadData(std::string_view relativePath) const override;

 private:
  std::optional<std::string> Resolve(std::string_view relativePath) const;

  std::string dataFolder_;
};

}  // namespace player
