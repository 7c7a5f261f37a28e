#pragma once

#include <cstddef>
#include <string>

namespace backend {

/// Decodes gzip data; bytes that do not begin like gzip come back as they are. Throws
/// `std::runtime_error` when the data is damaged or grows beyond `maxSize`.
std::string Gunzip(std::string bytes, std::size_t maxSize);

}  // namespace backend
