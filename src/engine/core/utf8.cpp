/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail as a whole: it puts U+FFFD
 * where a sequence is broken and carries on.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones of the first byte count the bytes of the sequence.
    const int length = std::countl_one(lead);
    // Keeps the payload bits of the first byte: for 0xe2, length is 3, the mask 0x0f and the
    // result 2.
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && IsContinuation(text[at]); ++read) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    // Length 1 is a continuation byte without a lead. A sequence cut short gives one replacement,
    // and the byte that broke it is read afresh.
    const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += isWhole && character <= kLastCharacter ? character : kReplacement;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // For U+20AC trailing is 2, and the low byte of the mark is 0xe0; with the top bits, 2, it
    // makes 0xe2, followed by 0x82 and 0xac.
    const unsigned mark = trailing == 0 ? 0 : 0xff80U >> trailing;
    text += static_cast<char>(mark | character >> 6 * trailing);
    for (int left = trailing - 1; left >= 0; --left) {
      text += static_cast<char>(0x80 | (character >> 6 * left & 0x3f));
    }
  }
  return text;
}

}  // namespace engine
