#pragma once

#include <memory>
#include <string>

#include "engine/device/http.h"

namespace platform {

/// HTTP and HTTPS through libcurl, which is set up by the first request. `trustedRootsFile` names a
/// PEM file to trust in place of the system's certificate authorities.
std::unique_ptr<engine::Http> MakeCurlHttp(std::string trustedRootsFile = {});

}  // namespace platform
