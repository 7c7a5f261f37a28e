/*
 * Reads and writes whole files as raw bytes, reporting failure through the result instead of
 * throwing file-system errors.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  // The error is not checked here: if the folder is still missing, opening the file fails below.
  fs::create_directories(fs::path(path).parent_path(), error);

  const std::string temporary = path + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  if (!file) return false;
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so the test that follows also catches a write that fails late.
  file.close();
  if (file) {
    fs::rename(temporary, path, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

}  // namespace engine
