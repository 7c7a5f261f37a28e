#pragma once

namespace platform {

/// How long a stand-in takes to answer, in real seconds. No real service answers at once, so no
/// code may come to rely on it.
inline constexpr float kLatencySeconds = 0.2f;

}  // namespace platform
