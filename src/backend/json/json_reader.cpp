/*
 * Parses JSON text by recursive descent in a single forward pass. One cursor moves through the
 * caller's text; each parsing step begins at it, leaves it just past what was taken and reports
 * failure by returning false. Any failure ends the whole parse, so half-filled values are never
 * repaired, and the two public entry points turn it into an empty result or an exception.
 * Containers are built locally and moved into place once their closing mark is found. The
 * un-escaping of plain text at the end shares only the escape table.
 */
#include <charconv>
#include <iterator>

#include "backend/json/json_text.h"
#include "backend/text.h"

namespace backend {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesOfEachKind = 0x400;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

// One comparison covers both bounds, since the subtraction is unsigned: a unit below `first` wraps
// round to a huge number.
bool IsSurrogate(char32_t unit, char32_t first) { return unit - first < kSurrogatesOfEachKind; }

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\b' || c == '\f';
}

/// The character for which a backslash and `letter` stand; 0 when there is none.
char Unescaped(char letter) {
  constexpr std::string_view kLetters = "\"\\/bfnrt";
  constexpr std::string_view kCharacters = "\"\\/\b\f\n\r\t";
  const std::size_t index = kLetters.find(letter);
  return index == std::string_view::npos ? '\0' : kCharacters[index];
}

void AppendUtf8(char32_t codePoint, std::string& text) {
  constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the bytes after the first. For U+20AC it is 2, giving the lead byte 0xE0 | 0x2 = 0xE2
  // and then 0x82 and 0xAC, six bits in each.
  const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
  text += static_cast<char>(kLeadBits[trailing] | (codePoint >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
  }
}

class Reader {
 public:
  explicit Reader(std::string_view json) : at_(json.data()), end_(json.data() + json.size()) {
    Take(kByteOrderMark);
  }

  // `value` must be null on entry, and `depth` is the number of containers already open. With a
  // limit of 128, the 128th nested container is read and the 129th fails.
  bool ParseValue(JsonValue& value, int depth) {
    if (!SkipWhiteSpace()) return false;
    if (*at_ == '{') return depth < kMaxJsonDepth && ParseObject(value, depth + 1);
    if (*at_ == '[') return depth < kMaxJsonDepth && ParseArray(value, depth + 1);
    if (*at_ == '-' || IsDigit(*at_)) return ParseNumber(value);
    if (*at_ == '"') {
      std::string text;
      if (!ParseString(text)) return false;
      value = std::move(text);
      return true;
    }
    // Nothing is assigned, because the value is null already.
    if (Take("null")) return true;
    const bool isTrue = Take("true");
    value = isTrue;
    return isTrue || Take("false");
  }

 private:
  /// False at the end of the text.
  bool SkipWhiteSpace() {
    while (at_ != end_ && IsWhiteSpace(*at_)) ++at_;
    return at_ != end_;
  }

  /// Whether no token begins here, after white space: no mark, number, word or text.
  bool StartsNoToken() const {
    constexpr std::string_view kMarks = "{}[],:\"-";
    const std::string_view rest(at_, end_ - at_);
    return kMarks.find(*at_) == std::string_view::npos && !IsDigit(*at_) &&
           !rest.starts_with("true") && !rest.starts_with("false") && !rest.starts_with("null");
  }

  // Moves the cursor only on a match, so callers can try one word after another.
  bool Take(std::string_view word) {
    if (!std::string_view(at_, end_ - at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  bool ParseObject(JsonValue& value, int depth) {
    constexpr std::size_t kUsualMemberCount = 8;
    ++at_;
    std::vector<JsonObject::Entry> members;
    while (SkipWhiteSpace()) {
      // Commas are skipped wherever an item could start, so [1,,2,] and [1 2] both hold two
      // elements.
      if (Take(",")) continue;
      if (Take("}")) {
        value = JsonObject(std::move(members));
        return true;
      }
      if (StartsNoToken()) return false;
      // Reserved at the first member, so an empty object allocates nothing.
      if (members.empty()) members.reserve(kUsualMemberCount);
      // These references stay valid while the member is parsed: nested objects fill vectors of
      // their own.
      auto& [name, member] = members.emplace_back();
      if (!ParseString(name) || !SkipWhiteSpace() || !Take(":")) return false;
      if (!ParseValue(member, depth)) return false;
    }
    return false;
  }

  bool ParseArray(JsonValue& value, int depth) {
    ++at_;
    JsonArray elements;
    while (SkipWhiteSpace()) {
      if (Take(",")) continue;
      if (Take("]")) {
        value = std::move(elements);
        return true;
      }
      if (!ParseValue(elements.emplace_back(), depth)) return false;
    }
    return false;
  }

  /// Takes the first character for the opening quotation mark, whatever token it begins.
  bool ParseString(std::string& text) {
    ++at_;
    while (true) {
      const char* run = at_;
      // Everything up to the next quotation mark or backslash is copied in one piece, raw line
      // breaks and UTF-8 bytes included.
      at_ = std::find_if(run, end_, [](char c) { return c == '"' || c == '\\'; });
      text.append(run, at_ - run);
      if (at_ == end_) return false;
      if (*at_++ == '"') return true;
      if (at_ == end_) return false;

      const char letter = *at_++;
      if (letter == 'u') {
        if (!ParseCodePoint(text)) return false;
      } else if (const char character = Unescaped(letter)) {
        text += character;
      } else {
        // An unknown escape is dropped whole, also where its character has several bytes.
        while (at_ != end_ && (*at_ & 0xC0) == 0x80) ++at_;
      }
    }
  }

  bool ParseCodePoint(std::string& text) {
    std::optional<char32_t> codePoint = ParseCodeUnit();
    // A low surrogate cannot come first; it is valid only as the second half of a pair.
    if (!codePoint || IsSurrogate(*codePoint, kFirstLowSurrogate)) return false;
    if (IsSurrogate(*codePoint, kFirstHighSurrogate)) {
      const std::optional<char32_t> low = Take("\\u") ? ParseCodeUnit() : std::nullopt;
      if (!low || !IsSurrogate(*low, kFirstLowSurrogate)) return false;
      codePoint = kFirstPairedCodePoint + (*low - kFirstLowSurrogate) +
                  (*codePoint - kFirstHighSurrogate) * kSurrogatesOfEachKind;
    }
    AppendUtf8(*codePoint, text);
    return true;
  }

  std::optional<char32_t> ParseCodeUnit() {
    constexpr int kDigits = 4;
    std::uint16_t unit = 0;
    if (end_ - at_ < kDigits) return std::nullopt;
    // Comparing the end pointer demands four hex digits, as conversion stops at the first other
    // character. Four digits cannot overflow 16 bits.
    if (std::from_chars(at_, at_ + kDigits, unit, 16).ptr != at_ + kDigits) return std::nullopt;
    at_ += kDigits;
    return unit;
  }

  bool ParseNumber(JsonValue& value) {
    const char* start = at_;
    bool isReal = false;
    // Gathers the characters loosely; misplaced signs or points, as in 1-2, are caught in
    // `Convert`, which must use up the whole run.
    for (; at_ != end_; ++at_) {
      if (*at_ == '.' || *at_ == 'e' || *at_ == 'E') {
        isReal = true;
      } else if (!IsDigit(*at_) && *at_ != '-' && *at_ != '+') {
        break;
      }
    }
    // The spelling decides the type: 1.0 becomes a double and 1 an integer. An integer beyond 64
    // bits fails and does not turn into a double.
    if (isReal) return Convert<double>(start, value);
    // With its minus sign, -0 too is a signed integer.
    return *start == '-' ? Convert<std::int64_t>(start, value)
                         : Convert<std::uint64_t>(start, value);
  }

  template <class Number>
  bool Convert(const char* start, JsonValue& value) const {
    Number number{};
    const auto [stop, error] = std::from_chars(start, at_, number);
    // The ordinary constructor would store a signed 0 as unsigned and so lose the kind chosen for
    // -0.
    value = JsonValue::Exactly(number);
    return error == std::errc() && stop == at_;
  }

  // Both point into the caller's text, which has to outlive the reader.
  const char* at_;
  const char* const end_;
};

}  // namespace

std::optional<JsonValue> TryDeserializeObject(std::string_view json) {
  std::optional<JsonValue> value(std::in_place);
  if (!Reader(json).ParseValue(*value, 0)) value.reset();
  return value;
}

JsonValue DeserializeObject(std::string_view json) {
  JsonValue value;
  if (!Reader(json).ParseValue(value, 0)) throw JsonError("Invalid JSON string");
  return value;
}

std::string EscapeToJavascriptString(std::string_view text) {
  constexpr std::string_view kConverted = "\"\\bnrt";
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
    } else if (i + 2 < text.size() && kConverted.find(text[i + 1]) != std::string_view::npos) {
      // Steps over the letter too, so the second backslash of a pair does not start another
      // escape.
      plain += Unescaped(text[++i]);
    }
  }
  return plain;
}

}  // namespace backend
