#include "backend/http/gzip.h"

#include <memory>
#include <stdexcept>

#include <zlib.h>

namespace backend {

std::string Gunzip(std::string bytes, std::size_t maxSize) {
  constexpr int kExpectGzipHeader = 16;
  if (!bytes.starts_with("\x1F\x8B")) return bytes;

  z_stream stream{};
  int state = inflateInit2(&stream, MAX_WBITS + kExpectGzipHeader);
  const std::unique_ptr<z_stream, int (*)(z_streamp)> cleanUp(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string decoded;
  while (state == Z_OK) {
    char block[4096];
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    state = inflate(&stream, Z_NO_FLUSH);
    decoded.append(block, sizeof block - stream.avail_out);
    if (decoded.size() > maxSize) throw std::runtime_error("The gzip reply is too large");
  }
  if (state != Z_STREAM_END) throw std::runtime_error("The gzip reply is damaged");
  return decoded;
}

}  // namespace backend
