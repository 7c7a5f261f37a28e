#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The read-only files packaged with the application.
class Assets {
 public:
  virtual ~Assets() = default;

  /// The bytes of the file at a path such as "art/pictures.json"; nothing when there is none.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

}  // namespace engine
