#include "server/limits.h"

#include <fmt/core.h>

#include <array>
#include <type_traits>
#include <utility>

namespace server {
namespace {

constexpr std::int64_t Kilobyte = 1024;
constexpr std::int64_t Megabyte = 1024 * Kilobyte;

/// A row of the field `Field`, which holds the value in the row's unit times `Scale`.
template <auto Field, std::int64_t Scale = 1>
constexpr LimitRow Row(const char* option, const char* unit, std::int64_t value, std::int64_t least, std::int64_t most,
                       const char* meaning) {
    using Value = std::remove_reference_t<decltype(std::declval<Limits&>().*Field)>;
    return {option,
            unit,
            value,
            least,
            most,
            meaning,
            [](const Limits& limits) { return static_cast<std::int64_t>(limits.*Field) / Scale; },
            [](Limits& limits, std::int64_t set) { limits.*Field = static_cast<Value>(set * Scale); }};
}

/// A figure of the password policy that the operator does not set: loosening it would only help a guesser.
template <auto Field>
constexpr LimitRow Fixed(const char* name, const char* unit, std::int64_t value, const char* meaning) {
    return Row<Field>(name, unit, value, value, value, meaning);
}

/// A row of the rooms' field `Field`.
template <auto Field>
constexpr LimitRow RoomRow(const char* option, std::int64_t value, std::int64_t least, std::int64_t most,
                           const char* meaning) {
    using Value = std::remove_reference_t<decltype(std::declval<RoomLimits&>().*Field)>;
    return {option,
            "",
            value,
            least,
            most,
            meaning,
            [](const Limits& limits) { return static_cast<std::int64_t>(limits.rooms.*Field); },
            [](Limits& limits, std::int64_t set) { limits.rooms.*Field = static_cast<Value>(set); }};
}

constexpr std::array Table{
    Row<&Limits::signUpsPerMinute>(
        "sign-ups-per-minute", "", 5, 1, 1'000'000,
        "New accounts a minute from one origin, and as many new players of the sign-in service"),
    Row<&Limits::diskReserveBytes, Megabyte>(
        "disk-reserve", "MB", 256, 0, 1'000'000'000,
        "Free disk space below which no new accounts and no larger saves are taken (the game's own server "
        "keeps none)"),
    Row<&Limits::requestSeconds>(
        "request-seconds", "s", 30, 1, 3600,
        "Longest time for a request, head and body, from when it is accepted, and again for its answer"),
    Row<&Limits::graceSeconds>("grace-seconds", "s", 5, 1, 3600,
                               "Time a request or its answer has before it must keep up the least rate"),
    Row<&Limits::leastBytesPerSecond, Kilobyte>(
        "least-rate", "KB/s", 64, 1, 1'000'000,
        "Least average rate of a request, and of its answer as the caller takes it, after the grace"),
    Row<&Limits::headBytes, Kilobyte>("head-size", "KB", 32, 1, 1024,
                                      "Largest head of a request: its first line and headers"),
    Row<&Limits::saveBodyBytes, Kilobyte>(
        "save-size", "KB", 6208, 64, 65'536,
        "Largest body of a save (account/write-data, files/write), enough for any value of 1 MB"),
    Row<&Limits::bodyBytes, Kilobyte>("body-size", "KB", 64, 1, 65'536, "Largest body of any other request"),
    Row<&Limits::httpThreads>("threads", "", 32, 1, 1024, "Requests served at once (the game's own server serves two)"),
    Row<&Limits::hashingAtOnce>("hashing-at-once", "", 4, 1, 256,
                                "Passwords hashed at once, on at most half the processors, besides the owners' lane"),
    Row<&Limits::hashesWaiting>("hashes-waiting", "", 8, 0, 10'000, "Passwords that wait their turn to be hashed"),
    Row<&Limits::ownersHashingAtOnce>("owners-hashing-at-once", "", 2, 1, 256,
                                      "Logins of owners from their own networks or devices hashed at once"),
    Row<&Limits::ownersHashesWaiting>("owners-hashes-waiting", "", 4, 0, 10'000,
                                      "Logins of owners that wait their turn to be hashed"),
    Fixed<&Limits::loginFailuresPerAddress>("login-failures-per-address", "", 5,
                                            "Wrong passwords for one address from one origin that wait nothing"),
    Fixed<&Limits::loginFailuresPerAccount>(
        "login-failures-per-account", "", 20,
        "Wrong passwords for one account from all origins before strangers' logins to it wait"),
    Fixed<&Limits::passwordFailuresPerNetwork>(
        "password-failures-per-network", "", 30,
        "Failed logins, registrations and added credentials from one network that wait nothing"),
    Fixed<&Limits::firstWaitSeconds>("first-wait", "s", 4, "First wait past the free attempts, doubled at each"),
    Fixed<&Limits::longestLoginWaitSeconds>("longest-login-wait", "s", 300,
                                            "Longest wait of an origin at an address, or of a network"),
    Fixed<&Limits::longestAccountWaitSeconds>("longest-account-wait", "s", 900,
                                              "Longest wait of strangers at an account"),
    Fixed<&Limits::knownNetworksPerAccount>("known-networks", "", 8,
                                            "Latest origins that logged in to an account, kept as its own"),
    Fixed<&Limits::ownersLoginsPerMinute>("owners-logins-per-minute", "", 30,
                                          "Logins to one account a minute that hash in the owners' lane"),
    Fixed<&Limits::ownersPlacesPerNetwork>(
        "owners-places-per-network", "", 1,
        "Places of the owners' lane that one block of addresses, an IPv4 /24 or IPv6 /56, holds at once"),
    Fixed<&Limits::recoveriesPerAddress>("recoveries-per-address", "", 3,
                                         "Recovery requests for one address from one origin that wait nothing"),
    Fixed<&Limits::recoveriesPerNetwork>("recoveries-per-network", "", 10,
                                         "Recovery requests from one network, for any addresses, that wait nothing"),
    Fixed<&Limits::longestRecoveryWaitSeconds>("longest-recovery-wait", "s", 1024, "Longest wait of recovery requests"),
    Fixed<&Limits::recoveryMailsPerHour>("recovery-mails-per-hour", "", 3,
                                         "Recovery mails to one address an hour, whatever the origins"),
    Fixed<&Limits::authCodesPerMinute>("auth-codes-per-minute", "", 10,
                                       "Sign-in codes of games/auth-code a minute for one origin"),
    Fixed<&Limits::originsRemembered>("origins-remembered", "", 20'000,
                                      "Origins, or pairs of origin and address, that each password limit remembers"),
    Fixed<&Limits::signUpOriginsRemembered>("sign-up-origins-remembered", "", 10'000,
                                            "Origins that the limits on sign-ups and sign-in codes remember"),
    RoomRow<&RoomLimits::players>("room-players", 1024, 1, 4000,
                                  "Players in the rooms at once (the game's own server takes 16)"),
    RoomRow<&RoomLimits::connectionsPerAddress>(
        "room-connections-per-address", 8, 0, 4095,
        "Room connections from one IPv4 address, players behind it together; 0 for no limit"),
    RoomRow<&RoomLimits::connectionsPerNetwork>(
        "room-connections-per-network", 16, 0, 4095,
        "Room connections from one IPv4 /24 network, players in it together; 0 for no limit"),
};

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
        const std::string range = row.IsOption() ? fmt::format("{} to {}", row.least, row.most) : "fixed";
        text += fmt::format("| `{}{}` | {}{} | {} | {} |\n", row.IsOption() ? "--" : "", row.option, row.defaultValue,
                            unit, range, row.meaning);
    }
    return text;
}

}  // namespace server
