#pragma once

#include <string>

#include "engine/device/system_info.h"

namespace platform {

/// This computer and this build. The graphics facts are known only while a window is open.
engine::SystemInfo ReadSystemInfo(std::string dataFolder);

}  // namespace platform
