#include "backend/json/ordered_map.h"

#include <map>

namespace backend {

std::vector<std::size_t> FirstPositions(const std::vector<std::string_view>& names) {
  std::map<std::string_view, std::size_t> seen;
  std::vector<std::size_t> positions;
  positions.reserve(names.size());
  for (const std::string_view name : names) {
    positions.push_back(seen.try_emplace(name, positions.size()).first->second);
  }
  return positions;
}

}  // namespace backend
