#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/wall_clock.h"

namespace platform {

/// The object in a file; an empty one when the file is missing or holds anything else.
nlohmann::json ReadJsonObject(const std::string& path);
[[nodiscard]] bool WriteJson(const std::string& path, const nlohmann::json& value);

/// 2027-03-10T12:00:00
std::string TimeText(engine::Ticks sinceEpoch);

/// A file of one JSON object a line. When it is full it becomes "<path>.1", in place of the one
/// before, so the two never hold much more than twice `kMaxBytes`.
class EventFile {
 public:
  static constexpr std::size_t kMaxBytes = 512 * 1024;

  EventFile(std::string path, const engine::WallClock& clock)
      : path_(std::move(path)), clock_(clock) {}

  /// Adds the UTC "time". A line that cannot be written is lost.
  void Append(nlohmann::json event) const;

 private:
  std::string path_;
  const engine::WallClock& clock_;
};

}  // namespace platform
