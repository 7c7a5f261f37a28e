#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Everything in this folder reports a failure by throwing std::runtime_error.
namespace art {

std::string ReadFile(const std::filesystem::path& file);

/// Makes the file's folder where it is missing.
void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace art
