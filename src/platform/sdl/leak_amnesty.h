#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

/// The system's drivers keep some of what they allocate when they start or first draw, and are
/// unloaded before the leak check can tell whose that was. What is allocated while this lives is
/// left out of the check.
#ifdef __SANITIZE_ADDRESS__
using LeakAmnesty = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] LeakAmnesty {};
#endif

}  // namespace platform
