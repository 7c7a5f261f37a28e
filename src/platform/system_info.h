#pragma once

#include <string>

#include "engine/device/system_info.h"

namespace platform {

/// This computer and this build. The graphics facts are known only while a window is open.
engine::SystemInfo ReadSystemInfo(std::string dataFolder);

/// Whether any network is connected, which does not say that a host can be reached over it.
bool HasInternet();

}  // namespace platform
