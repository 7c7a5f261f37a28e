#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/engagement/deep_link_handler.h"

// Whatever the link, a tag is exactly what stands between its first "://" and its first "?".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(bytes), size);
  const auto tag = services::UserTagOf(url);
  if (!tag) return 0;

  const std::string scheme(url.substr(0, url.find("://")));
  const std::string head = scheme + "://" + std::string(*tag) + '?';
  const bool isSound = url.starts_with(head) && head.find('?') == head.size() - 1 &&
                       scheme.find("quendrix") != std::string::npos &&
                       tag->find("event") == std::string::npos;
  if (!isSound) std::abort();
  return 0;
}
