#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace level {

/// The cipher of the level files: AES-256 in CBC mode with PKCS7 padding and no header, under the
/// build settings QUENDRIX_LEVEL_KEY and QUENDRIX_LEVEL_IV.
class AESEncryptionHelper {
 public:
  static std::string Encrypt(std::string_view text);
  /// The text without a leading byte-order mark; nothing when the length or the padding is wrong.
  static std::optional<std::string> Decrypt(std::string_view bytes);

  /// The text of a packaged file; nothing when it is absent or does not decrypt.
  static std::optional<std::string> DecryptEncryptedJsonPath(const engine::Assets& assets,
                                                             std::string_view jsonFilePath);
  /// False, with nothing written, when the source is absent or the target cannot be written.
  static bool EncryptAndOverrideJsonFile(const std::string& plainFilePath,
                                         const std::string& targetOverrideFilePath);
};

}  // namespace level
