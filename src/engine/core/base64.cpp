/*
 * Wraps OpenSSL's block coder in strings of exact size, adding the strict checks on padding and
 * length that decoding needs.
 */
#include "engine/core/base64.h"

#include <openssl/evp.h>

namespace engine {

std::string EncodeBase64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. OpenSSL
  // also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // OpenSSL reads a "=" anywhere as zero bits, and counts the padding's bytes in its result.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Without any "=", find gives npos, the largest value, and the test passes.
  if (text.find('=') < text.size() - padding) return std::nullopt;

  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()),
                                   static_cast<int>(text.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // "QQ==" decodes to 3 bytes, of which 2 are padding, leaving 1.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
