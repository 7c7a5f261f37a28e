#pragma once

#include <stdexcept>

namespace platform {

/// Why the application cannot start, in words for the person who started it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
