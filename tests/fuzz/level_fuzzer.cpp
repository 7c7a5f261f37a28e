#include <cstdint>
#include <cstdlib>

#include "level/aes_encryption_helper.h"
#include "level/validation.h"

// Takes any bytes the way the game takes a level file, and as the level tool reads a plain one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace level;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  if (const std::optional<std::string> json = AESEncryptionHelper::Decrypt(text)) {
    ParseValidLevel(*json);
  }

  const LevelResult result = ParseLevel(text);
  // A level or an error, never both nor neither.
  if (result.level.has_value() == !result.error.empty()) std::abort();
  if (!result.level) return 0;
  FindFault(*result.level);

  // What was read is written in either layout and reads back the same.
  for (const JsonLayout layout : {JsonLayout::Indented, JsonLayout::Compact}) {
    if (ParseLevel(WriteLevel(*result.level, layout)).level != result.level) std::abort();
  }
  return 0;
}
