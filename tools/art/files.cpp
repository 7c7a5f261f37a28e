/*
 * Reads and writes whole files in binary mode, so that their bytes stay as they are.
 */
#include "art/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
  // A bare file name has no parent path until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, a late failure would pass unnoticed in the destructor.
  if (!(stream << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
