#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

/// Dates on the wire. In a format, each F is one optional digit of the second's fraction, K is an
/// optional zone (Z or +hh:mm), and T and Z stand for themselves.
namespace backend {

inline constexpr std::array<std::string_view, 15> kDefaultDateTimeFormats = {
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFZ",     "yyyy-MM-ddTHH:mm:ssZ",      "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",  "yyyy-MM-dd HH:mm:ss.FFF",
    "yyyy-MM-dd HH:mm:ss.FF",      "yyyy-MM-dd HH:mm:ss",       "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",    "yyyy-MM-dd HH:mm.ss"};
inline constexpr std::string_view kUtcOutputFormat = kDefaultDateTimeFormats[2];
inline constexpr std::string_view kLocalOutputFormat = kDefaultDateTimeFormats[9];

inline constexpr std::array<std::string_view, 3> kIso8601Formats = {
    "yyyy-MM-ddTHH:mm:ss.FFFFFFFZ", "yyyy-MM-ddTHH:mm:ssZ", "yyyy-MM-ddTHH:mm:ssK"};

/// Takes universal time only, so a local time has to be converted before it can get a Z.
std::string FormatDate(engine::UtcTime time, std::string_view format = kUtcOutputFormat);

/// By the first format that fits. A text without a zone is taken as universal time.
std::optional<engine::UtcTime> ParseDate(std::string_view text,
                                         std::span<const std::string_view> formats);

/// The present local time, without a Z.
std::string TimeStamp(const engine::WallClock& clock);
std::string UtcTimeStamp(const engine::WallClock& clock);

}  // namespace backend
