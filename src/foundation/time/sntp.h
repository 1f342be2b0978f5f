#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/date_time.h"

/// The two packets of the Simple Network Time Protocol.
namespace game::sntp {

std::vector<std::uint8_t> Request();
/// None unless the reply is a whole answer from a server that knows the time.
std::optional<engine::DateTime> TransmitTime(std::span<const std::uint8_t> reply);

}  // namespace game::sntp
