/*
 * Runs one OpenSSL cipher routine in both directions and builds on it a reader for packaged files
 * and a writer that encrypts a file on disk. Key and initial vector come from build settings, so
 * both directions agree without storing anything in the output. A failed decryption travels up as
 * an empty optional.
 */
#include "level/aes_encryption_helper.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/base64.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/assets.h"

namespace level {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The values are passed on as the direction argument of EVP_CipherInit_ex, where 1 encrypts and 0
// decrypts, so they must not be renumbered.
enum class Operation { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(Operation operation, std::string_view input) {
  // The build has checked the form and the length of both.
  static const std::string Key = engine::DecodeBase64(QUENDRIX_LEVEL_KEY).value();
  static const std::string IV = engine::DecodeBase64(QUENDRIX_LEVEL_IV).value();

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 32 bytes of text become 48. The spare block leaves room for
  // that, and the resize below cuts the buffer to what was written.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // The chain stops at the first step that fails. When decrypting, the final call is the one that
  // rejects a partial last block or malformed padding.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(Key), Bytes(IV),
                         static_cast<int>(operation)) ||
      !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
    // The thread's error queue is shared with TLS, which would take a leftover for its own.
    ERR_clear_error();
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AESEncryptionHelper::Encrypt(std::string_view text) {
  return RunCipher(Operation::Encrypt, text).value();
}

std::optional<std::string> AESEncryptionHelper::Decrypt(std::string_view bytes) {
  std::optional<std::string> text = RunCipher(Operation::Decrypt, bytes);
  // The mark is part of the plain text, so it can be recognised only after decryption.
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> AESEncryptionHelper::DecryptEncryptedJsonPath(
    const engine::Assets& assets, std::string_view jsonFilePath) {
  const std::optional<std::string> bytes = assets.Read(jsonFilePath);
  if (!bytes) {
    engine::LogError("Cannot find encrypted JSON at path: {}", jsonFilePath);
    return std::nullopt;
  }
  return Decrypt(*bytes);
}

bool AESEncryptionHelper::EncryptAndOverrideJsonFile(const std::string& plainFilePath,
                                                     const std::string& targetOverrideFilePath) {
  const std::optional<std::string> text = engine::ReadFile(plainFilePath);
  if (!text) {
    engine::LogError("File not found: {}", plainFilePath);
    return false;
  }
  // The source is wholly read and encrypted before the write begins, so both paths may name the
  // same file.
  if (!engine::WriteFile(targetOverrideFilePath, Encrypt(*text))) return false;
  engine::Log("JSON file encrypted successfully: {}", targetOverrideFilePath);
  return true;
}

}  // namespace level
