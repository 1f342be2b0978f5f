#include "server/limits.h"

#include <fmt/core.h>

#include <array>

namespace server {
namespace {

constexpr std::int64_t Kilobyte = 1024;
constexpr std::int64_t Megabyte = 1024 * Kilobyte;

/// A row whose field holds the value in the row's unit times `scale`.
#define HEARTHWARD_LIMIT(option, unit, field, scale, value, least, most, meaning)                   \
    LimitRow {                                                                                      \
        option, unit, value, least, most, meaning,                                                  \
            [](const Limits& limits) { return static_cast<std::int64_t>(limits.field) / (scale); }, \
            [](Limits& limits, std::int64_t set) {                                                  \
                limits.field = static_cast<decltype(limits.field)>(set * (scale));                  \
            }                                                                                       \
    }

// clang-format off
constexpr std::array Table{
    HEARTHWARD_LIMIT("sign-ups-per-minute", "", signUpsPerMinute, 1, 5, 1, 1'000'000,
                     "New accounts a minute from one origin, and as many new players of the sign-in service"),
    HEARTHWARD_LIMIT("disk-reserve", "MB", diskReserveBytes, Megabyte, 256, 0, 1'000'000'000,
                     "Free disk space below which no new accounts and no larger saves are taken (the game's own server "
                     "keeps none)"),
    HEARTHWARD_LIMIT("request-seconds", "s", requestSeconds, 1, 30, 1, 3600,
                     "Longest time for a request, head and body, from when it is accepted, and again for its answer"),
    HEARTHWARD_LIMIT("grace-seconds", "s", graceSeconds, 1, 5, 1, 3600,
                     "Time a request or its answer has before it must keep up the least rate"),
    HEARTHWARD_LIMIT("least-rate", "KB/s", leastBytesPerSecond, Kilobyte, 64, 1, 1'000'000,
                     "Least average rate of a request, and of its answer as the caller takes it, after the grace"),
    HEARTHWARD_LIMIT("head-size", "KB", headBytes, Kilobyte, 32, 1, 1024,
                     "Largest head of a request: its first line and headers"),
    HEARTHWARD_LIMIT("save-size", "KB", saveBodyBytes, Kilobyte, 6208, 64, 65'536,
                     "Largest body of a save (account/write-data, files/write), enough for any value of 1 MB"),
    HEARTHWARD_LIMIT("body-size", "KB", bodyBytes, Kilobyte, 64, 1, 65'536,
                     "Largest body of any other request"),
    HEARTHWARD_LIMIT("threads", "", httpThreads, 1, 32, 1, 1024,
                     "Requests served at once (the game's own server serves two)"),
};
// clang-format on

#undef HEARTHWARD_LIMIT

}  // namespace

Limits Limits::Program() {
    Limits limits;
    for (const LimitRow& row : Table) row.set(limits, row.defaultValue);
    return limits;
}

std::span<const LimitRow> LimitTable() {
    return Table;
}

std::string LimitTableText() {
    std::string text = "| option | default | range | meaning |\n|---|---|---|---|\n";
    for (const LimitRow& row : Table) {
        const std::string unit = *row.unit ? fmt::format(" {}", row.unit) : "";
        text += fmt::format("| `--{}` | {}{} | {} to {} | {} |\n", row.option, row.defaultValue, unit, row.least,
                            row.most, row.meaning);
    }
    return text;
}

}  // namespace server
