/*
 * Deletes report files and quotes fields for comma-separated lines.
 */
#include "solver/csv_writer.h"

#include <filesystem>

#include "engine/core/log.h"

namespace solver {

// The trailing slash lets Delete append the file name directly.
CSVWriter::CSVWriter(std::string_view dataFolder)
    : filePath_((std::filesystem::path(dataFolder) / "Reports/").string()) {}

void CSVWriter::Delete(std::string_view fileName) const {
  const std::string path = fmt::format("{}{}.csv", filePath_, fileName);
  std::error_code error;
  // A file that does not exist gives false without an error, so nothing is logged.
  if (std::filesystem::remove(path, error)) engine::Log("Đã xóa file: {}", path);
  if (error) engine::LogWarning("Cannot delete {}: {}", path, error.message());
}

std::string CSVWriter::Escape(std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  // Inner quotes are doubled: a"b becomes "a""b".
  for (char character : text) quoted.append(character == '"' ? 2 : 1, character);
  return quoted + '"';
}

}  // namespace solver
