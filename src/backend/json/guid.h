#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// A 128-bit id; all zeros by default.
class Guid {
 public:
  /// Drawn from the system's entropy, not from the game's seed: the device id is a credential.
  static Guid New();
  /// From the hyphenated form, in either letter case.
  static std::optional<Guid> Parse(std::string_view text);

  /// The 36-character hyphenated form.
  const std::string& ToString() const { return text_; }
  bool operator==(const Guid&) const = default;

 private:
  std::string text_ = "00000000-0000-0000-0000-000000000000";
};

}  // namespace backend
