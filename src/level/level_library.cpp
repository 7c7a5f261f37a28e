/*
 * Turns a file number into a validated level by building its path, decrypting the packaged file
 * and parsing the text, and puts the path in front of any error.
 */
#include "level/level_library.h"

#include "engine/core/log.h"
#include "engine/device/assets.h"
#include "level/aes_encryption_helper.h"
#include "level/validation.h"

namespace level {
namespace {

LevelResult LoadEncrypted(const engine::Assets& assets, const std::string& path) {
  if (const auto json = AESEncryptionHelper::DecryptEncryptedJsonPath(assets, path)) {
    return ParseValidLevel(*json);
  }
  // Both failures arrive as the same empty optional, so a second read tells them apart.
  return {.error = assets.Read(path) ? "the file does not decrypt" : "the file is missing"};
}

}  // namespace

LevelResult LevelLibrary::Load(int fileNumber) const {
  if (standIn_) return ParseValidLevel(*standIn_);
  // Guards the name table, which EncryptedLevelPath indexes unchecked.
  if (fileNumber < 1 || fileNumber > MaxLevel) {
    return {.error = fmt::format("there is no level file {}", fileNumber)};
  }
  const std::string path = EncryptedLevelPath(fileNumber);
  LevelResult result = LoadEncrypted(assets_, path);
  if (!result.level) result.error = fmt::format("{}: {}", path, result.error);
  return result;
}

}  // namespace level
