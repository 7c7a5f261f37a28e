#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/aes_encryption_helper.h"
#include "level/validation.h"
#include "support/board_rig.h"

namespace {

/// What a cup and a queue place hold at most.
constexpr int kCupSize = 16;
constexpr int kPlaceSize = 32;
/// Enough taps to empty a small board, few enough to keep each input quick.
constexpr int kMostTaps = 24;
/// Which the cipher drops from the front of a text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSound(const board::Snapshot& state) {
  for (const auto& column : state.columns) {
    for (const board::Snapshot::Fill& cup : column) {
      if (cup.count < 0 || cup.count > kCupSize) return false;
    }
  }
  for (const board::Snapshot::Fill& place : state.places) {
    if (place.count < 0 || place.count > kPlaceSize) return false;
  }
  return true;
}

}  // namespace

// Any text that passes as a level, sealed and opened as the pack's files are, is built into a board
// and played by taps on its holes, in an order the input's last bytes choose: nothing hangs, and no
// cup or place holds more than it can.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  // Any bytes may be a damaged file of the pack; what the cipher seals, it gives back.
  level::AESEncryptionHelper::Decrypt(text);
  const std::optional<std::string> opened =
      level::AESEncryptionHelper::Decrypt(level::AESEncryptionHelper::Encrypt(text));
  if (!opened || (*opened != text && !text.starts_with(kByteOrderMark))) std::abort();

  level::LevelResult read = level::ParseValidLevel(*opened);
  if (!read.level) return 0;
  const int holes = static_cast<int>(read.level->listHoles.size());

  support::BoardRig rig;
  rig.Load(std::move(*read.level));
  for (int tap = 0; tap < kMostTaps && holes > 0; ++tap) {
    if (rig.game.GetOutcome() != board::Outcome::Playing) break;
    const int hole = size > static_cast<std::size_t>(tap) ? bytes[size - 1 - tap] % holes : tap;
    if (rig.game.PointOfHole(hole)) rig.TapHole(hole);
    if (!rig.Settle()) std::abort();
    if (const auto state = rig.game.TakeSnapshot(); state && !IsSound(*state)) std::abort();
  }
  return 0;
}
