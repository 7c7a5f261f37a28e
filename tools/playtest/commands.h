#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Driver;

/// Runs one line of the driver's language and gives its answer as one line of JSON: `{}`, a value,
/// or `{"error": "why"}`.
std::string RunCommand(Driver& driver, std::string_view line);

/// A line for each command, with its arguments and what it does.
std::string DescribeCommands();

}  // namespace playtest
