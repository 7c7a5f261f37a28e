/*
 * Writes a JSON value as compact text by visiting whatever it holds and appending to one string.
 * Arrays and objects share a routine that recurses into their items and counts the nesting. A
 * failure, from a number that is not finite or from too deep nesting, travels up through the
 * return values, and the partial text is then discarded.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "backend/json/json_text.h"

namespace backend {
namespace {

/// For each byte, the letter that follows the backslash; 0 for a byte that is written as it is.
constexpr std::array<char, 256> kEscapeTable = [] {
  std::array<char, 256> table{};
  // Must run before the assignments below, which replace 'u' with a short escape for some control
  // characters.
  for (int control = 0; control < ' '; ++control) table[control] = 'u';
  table['"'] = '"';
  table['\\'] = '\\';
  table['\b'] = 'b';
  table['\f'] = 'f';
  table['\n'] = 'n';
  table['\r'] = 'r';
  table['\t'] = 't';
  return table;
}();

/// Enough for any integer, and for a double in either of the forms used here.
constexpr std::size_t kLongestNumber = 32;

class Writer {
 public:
  bool Write(const JsonValue& value) {
    return std::visit([this](const auto& held) { return WriteHeld(held); }, value.Get());
  }

  std::string TakeText() { return std::move(text_); }

 private:
  bool WriteHeld(std::monostate) { return Append("null"); }
  bool WriteHeld(bool value) { return Append(value ? "true" : "false"); }

  bool WriteHeld(std::integral auto value) {
    char digits[kLongestNumber];
    return Append({digits, std::to_chars(digits, std::end(digits), value).ptr});
  }

  // The shortest digits that read back alike, with an exponent only outside [0.0001, 1E+15).
  bool WriteHeld(double value) {
    if (!std::isfinite(value)) return false;
    const double size = std::abs(value);
    // So 0.00005 is written as 5E-05 and 1e15 as 1E+15. A whole double such as 1.0 comes out as 1,
    // which the reader takes for an integer.
    const bool isPlain = size == 0 || (size >= 1e-4 && size < 1e15);
    char digits[kLongestNumber];
    char* end = std::to_chars(digits, std::end(digits), value,
                              isPlain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    std::replace(digits, end, 'e', 'E');
    return Append({digits, end});
  }

  bool WriteHeld(const std::string& value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    text_ += '"';
    const char* run = value.data();
    for (const char& c : value) {
      // The cast keeps bytes from 0x80 up from becoming negative indexes where `char` is signed.
      // Their table entry is 0, so UTF-8 passes through unchanged.
      const char letter = kEscapeTable[static_cast<unsigned char>(c)];
      if (letter == 0) continue;
      Append({run, &c});
      text_ += {'\\', letter};
      if (letter == 'u') text_ += {'0', '0', kHexDigits[c / 16], kHexDigits[c % 16]};
      run = &c + 1;
    }
    Append({run, value.data() + value.size()});
    text_ += '"';
    return true;
  }

  bool WriteHeld(const JsonArray& array) { return WriteItems('[', array, ']'); }
  bool WriteHeld(const JsonObject& object) { return WriteItems('{', object, '}'); }

  bool Write(const JsonObject::Entry& member) {
    // The result can be ignored, since writing a text does not fail.
    WriteHeld(member.first);
    text_ += ':';
    return Write(member.second);
  }

  template <class Items>
  bool WriteItems(char open, const Items& items, char close) {
    // The early returns leave the count raised, which does no harm because a failure ends the
    // whole write.
    if (++depth_ > kMaxJsonDepth) return false;
    text_ += open;
    bool isFirst = true;
    for (const auto& item : items) {
      // `std::exchange` yields the old flag, so only the first item goes without a comma.
      if (!std::exchange(isFirst, false)) text_ += ',';
      if (!Write(item)) return false;
    }
    text_ += close;
    --depth_;
    return true;
  }

  bool Append(std::string_view text) {
    text_ += text;
    return true;
  }

  std::string text_;
  int depth_ = 0;
};

}  // namespace

std::optional<std::string> SerializeObject(const JsonValue& value) {
  Writer writer;
  if (!writer.Write(value)) return std::nullopt;
  return writer.TakeText();
}

std::string ToDisplayText(const JsonValue& value) {
  if (const auto* text = value.As<std::string>()) return *text;
  // A value that cannot be written is shown as an empty text.
  return SerializeObject(value).value_or("");
}

}  // namespace backend
