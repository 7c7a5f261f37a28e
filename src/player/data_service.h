#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace player {

/// A store of records under paths relative to its own folder.
class IDataService {
 public:
  virtual ~IDataService() = default;

  /// False when the record could not be written.
  [[nodiscard]] virtual bool SaveData(std::string_view relativePath,
                                      const nlohmann::json& data) const = 0;
  /// Null when there is no such record.
  virtual nlohmann::json LoadData(std::string_view relativePath) const = 0;
};

}  // namespace player
