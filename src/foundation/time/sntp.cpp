/*
 * Builds the time request and reads the server's reply, working on raw bytes without touching a
 * socket. The reply is checked for length, mode and stratum before its transmit time is turned
 * into a date.
 */
#include "foundation/time/sntp.h"

namespace game::sntp {
namespace {

constexpr std::size_t PacketSize = 48, SecondsAt = 40, FractionAt = 44;
constexpr std::uint8_t Version3Client = 0x1B, ModeMask = 0x07, ServerMode = 4, LastStratum = 15;

std::uint64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

std::vector<std::uint8_t> Request() {
    std::vector<std::uint8_t> request(PacketSize);
    request[0] = Version3Client;
    return request;
}

std::optional<engine::DateTime> TransmitTime(std::span<const std::uint8_t> reply) {
    if (reply.size() < PacketSize || (reply[0] & ModeMask) != ServerMode) return {};
    const std::uint8_t stratum = reply[1];
    const std::uint64_t seconds = BigEndian(reply.subspan(SecondsAt, 4));
    if (stratum == 0 || stratum > LastStratum || seconds == 0) return {};

    // The fraction counts in units of 1/2^32 second, so 0x80000000 * 1000 >> 32 gives 500
    // milliseconds. Multiplying first keeps the precision, and the 32-bit value leaves room for it
    // in 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + (BigEndian(reply.subspan(FractionAt, 4)) * 1000 >> 32);
    const engine::TimeSpan sinceEpoch{static_cast<std::int64_t>(milliseconds) *
                                      (engine::TimeSpan::TicksPerSecond / 1000)};
    return engine::DateTime::FromCivil(1900, 1, 1) + sinceEpoch;
}

}  // namespace game::sntp
