#pragma once

#include <span>
#include <string_view>

namespace events {

/// The common given names and surnames from which a new player's name is drawn.
std::span<const std::string_view> NamePool();

}  // namespace events
