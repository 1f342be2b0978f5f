/*
 * Ties each limit's figure to the place that holds it through one compile-time table, from which
 * both the defaults and the Markdown text are drawn. Helper templates build the rows: they divide
 * a figure, given in its field's unit, down to the row's unit, and attach a getter and a setter
 * that convert on the way out and in. Program and BuiltIn run the setters over a fresh Limits,
 * each with its own column, while For works without the table and only fills in two zeros. The
 * setters check no range, so a caller compares a value with the row's least and most first.
 */
#include "server/limits.h"

#include <fmt/core.h>

#include <array>
#include <type_traits>
#include <utility>

#include "platform/protocol/routes.h"

namespace server {
namespace {

using limit::Kilobyte;
using limit::Megabyte;

/// A row of the field `Field`, which holds the value in the row's unit times `Scale`.
template <auto Field, std::int64_t Scale = 1>
constexpr LimitRow Row(const char* option, const char* unit, LimitFigure figure, std::int64_t least, std::int64_t most,
                       const char* meaning) {
    using Value = std::remove_reference_t<decltype(std::declval<Limits&>().*Field)>;
    // Field and Scale are template arguments, so the two lambdas capture nothing and convert to
    // the plain function pointers that LimitRow holds. The figure comes in the field's unit, but
    // least and most already in the row's. With the disk reserve, 268435456 bytes over a Scale of
    // 1048576 gives 256, and set(256) multiplies back to 268435456. The division drops any
    // remainder, so a figure has to be a whole multiple of Scale to survive the round trip. The
    // multiplication is done in 64 bits, before the cast to the field's own type.
    return {option,
            unit,
            figure.standalone / Scale,
            figure.builtIn / Scale,
            least,
            most,
            meaning,
            [](const Limits& limits) { return static_cast<std::int64_t>(limits.*Field) / Scale; },
            [](Limits& limits, std::int64_t set) { limits.*Field = static_cast<Value>(set * Scale); }};
}

/// A figure of the password policy that the operator does not set: loosening it would only help a guesser.
template <auto Field>
constexpr LimitRow Fixed(const char* name, const char* unit, LimitFigure figure, const char* meaning) {
    // Equal bounds are what make IsOption false and the printed range read "fixed":
    // login-failures-per-address gets 5 for both least and most. The bounds come from the
    // standalone column alone, so a figure passed here needs the same value in both columns. No
    // Scale is passed on, so the field and the row share one unit.
    return Row<Field>(name, unit, figure, figure.standalone, figure.standalone, meaning);
}

/// A fixed figure that the code holding it reads as a constant, such as what one owner may keep.
template <const LimitFigure& Figure, std::int64_t Scale = 1>
constexpr LimitRow Constant(const char* name, const char* unit, const char* meaning) {
    // No field stands behind this row, so get answers from Figure whatever Limits it is given, and
    // set does nothing, which lets the loops over the table treat it like any other row. Figure is
    // a reference template argument and must therefore name an object with static storage, not a
    // temporary. For owner-size, 3145728 bytes over 1024 gives 3072 KB in both columns and both
    // bounds.
    return {name,
            unit,
            Figure.standalone / Scale,
            Figure.builtIn / Scale,
            Figure.standalone / Scale,
            Figure.standalone / Scale,
            meaning,
            [](const Limits&) { return Figure.standalone / Scale; },
            [](Limits&, std::int64_t) {}};
}

/// A row of the rooms' field `Field`, which holds the value in the row's unit times `Scale`.
template <auto Field, std::int64_t Scale = 1>
constexpr LimitRow RoomRow(const char* option, const char* unit, LimitFigure figure, std::int64_t least,
                           std::int64_t most, const char* meaning) {
    using Value = std::remove_reference_t<decltype(std::declval<RoomLimits&>().*Field)>;
    // A pointer to a member of RoomLimits cannot be applied to a Limits, so both lambdas step
    // through limits.rooms first, and Value is taken from the RoomLimits field. Otherwise the
    // units work as in Row: the figure is divided by Scale, while least and most are stored as
    // given.
    return {option,
            unit,
            figure.standalone / Scale,
            figure.builtIn / Scale,
            least,
            most,
            meaning,
            [](const Limits& limits) { return static_cast<std::int64_t>(limits.rooms.*Field) / Scale; },
            [](Limits& limits, std::int64_t set) { limits.rooms.*Field = static_cast<Value>(set * Scale); }};
}

/// What a room connection may cost, which the operator does not set: no game's client comes near it.
template <auto Field, std::int64_t Scale = 1>
constexpr LimitRow FixedRoomRow(const char* name, const char* unit, LimitFigure figure, const char* meaning) {
    // RoomRow divides the figure itself but takes its bounds in the row's unit, so they are
    // divided here. For room-held-size, 65536 bytes over 1024 gives 64 for the default and for
    // both bounds; undivided bounds would say 65536 KB beside a default of 64 KB.
    return RoomRow<Field, Scale>(name, unit, figure, figure.standalone / Scale, figure.standalone / Scale, meaning);
}

/// The largest answer that the game takes, which a login's answer keeps within.
inline constexpr LimitFigure AnswerBytes = limit::Same(static_cast<std::int64_t>(platform::routes::MaxBodyBytes));

// The order here is the order in which LimitTable and LimitTableText give the rows. Bounds are in
// the row's unit: save-size defaults to 6 * 1024 + 64 = 6208 KB within 64 to 65536. A least of 0
// admits the zero that means no limit for connections, while threads and room-players start at 1,
// because For reads a zero there as a request for the default. Names go without dashes, and a
// meaning must hold no vertical bar, since it is put unescaped into a Markdown table cell.
constexpr std::array Table{
    Row<&Limits::signUpsPerMinute>(
        "sign-ups-per-minute", "", limit::SignUpsPerMinute, 1, 1'000'000,
        "New accounts a minute from one origin, and as many new players of the sign-in service"),
    Row<&Limits::diskReserveBytes, Megabyte>("disk-reserve", "MB", limit::DiskReserveBytes, 0, 1'000'000'000,
                                             "Free disk space below which no new accounts and no larger saves are "
                                             "taken"),
    Row<&Limits::requestSeconds>(
        "request-seconds", "s", limit::RequestSeconds, 1, 3600,
        "Longest time for a request, head and body, from when it is accepted, and again for its answer"),
    Row<&Limits::graceSeconds>("grace-seconds", "s", limit::GraceSeconds, 1, 3600,
                               "Time a request or its answer has before it must keep up the least rate"),
    Row<&Limits::leastBytesPerSecond, Kilobyte>(
        "least-rate", "KB/s", limit::LeastBytesPerSecond, 1, 1'000'000,
        "Least average rate of a request, and of its answer as the caller takes it, after the grace"),
    Row<&Limits::headBytes, Kilobyte>("head-size", "KB", limit::HeadBytes, 1, 1024,
                                      "Largest head of a request: its first line and headers"),
    Row<&Limits::saveBodyBytes, Kilobyte>(
        "save-size", "KB", limit::SaveBodyBytes, 64, 65'536,
        "Largest body of a save (account/write-data, files/write), enough for any value of 1 MB"),
    Row<&Limits::bodyBytes, Kilobyte>("body-size", "KB", limit::BodyBytes, 1, 65'536,
                                      "Largest body of any other request"),
    Row<&Limits::httpThreads>("threads", "", limit::HttpThreads, 1, 1024, "Requests served at once"),
    Row<&Limits::connectionsPerAddress>("connections-per-address", "", limit::ConnectionsPerAddress, 0, 4095,
                                        "Open connections from one IPv4 address, but a trusted proxy; 0 for no limit"),
    Row<&Limits::connectionsPerNetwork>(
        "connections-per-network", "", limit::ConnectionsPerNetwork, 0, 4095,
        "Open connections from one IPv4 /24 network, but a trusted proxy; 0 for no limit"),
    Row<&Limits::idleSeconds>("idle-seconds", "s", limit::IdleSeconds, 1, 3600,
                              "Time a connection that has sent nothing keeps its thread while others wait for one"),
    Row<&Limits::hashingAtOnce>("hashing-at-once", "", limit::HashingAtOnce, 1, 256,
                                "Passwords hashed at once, on at most half the processors, besides the owners' lane"),
    Row<&Limits::hashesWaiting>("hashes-waiting", "", limit::HashesWaiting, 0, 10'000,
                                "Passwords that wait their turn to be hashed"),
    Row<&Limits::ownersHashingAtOnce>("owners-hashing-at-once", "", limit::OwnersHashingAtOnce, 1, 256,
                                      "Logins of owners from their own networks or devices hashed at once"),
    Row<&Limits::ownersHashesWaiting>("owners-hashes-waiting", "", limit::OwnersHashesWaiting, 0, 10'000,
                                      "Logins of owners that wait their turn to be hashed"),
    Fixed<&Limits::loginFailuresPerAddress>("login-failures-per-address", "", limit::LoginFailuresPerAddress,
                                            "Wrong passwords for one address from one origin that wait nothing"),
    Fixed<&Limits::loginFailuresPerAccount>(
        "login-failures-per-account", "", limit::LoginFailuresPerAccount,
        "Wrong passwords for one account from all origins before strangers' logins to it wait"),
    Fixed<&Limits::passwordFailuresPerNetwork>(
        "password-failures-per-network", "", limit::PasswordFailuresPerNetwork,
        "Failed logins, registrations and added credentials from one network that wait nothing"),
    Fixed<&Limits::firstWaitSeconds>("first-wait", "s", limit::FirstWaitSeconds,
                                     "First wait past the free attempts, doubled at each"),
    Fixed<&Limits::longestLoginWaitSeconds>("longest-login-wait", "s", limit::LongestLoginWaitSeconds,
                                            "Longest wait of an origin at an address, or of a network"),
    Fixed<&Limits::longestAccountWaitSeconds>("longest-account-wait", "s", limit::LongestAccountWaitSeconds,
                                              "Longest wait of strangers at an account"),
    Fixed<&Limits::knownNetworksPerAccount>("known-networks", "", limit::KnownNetworksPerAccount,
                                            "Latest origins that logged in to an account, kept as its own"),
    Fixed<&Limits::ownersLoginsPerMinute>("owners-logins-per-minute", "", limit::OwnersLoginsPerMinute,
                                          "Logins to one account a minute that hash in the owners' lane"),
    Fixed<&Limits::ownersPlacesPerNetwork>(
        "owners-places-per-network", "", limit::OwnersPlacesPerNetwork,
        "Places of the owners' lane that one block of addresses, an IPv4 /24 or IPv6 /56, holds at once"),
    Fixed<&Limits::recoveriesPerAddress>("recoveries-per-address", "", limit::RecoveriesPerAddress,
                                         "Recovery requests for one address from one origin that wait nothing"),
    Fixed<&Limits::recoveriesPerNetwork>("recoveries-per-network", "", limit::RecoveriesPerNetwork,
                                         "Recovery requests from one network, for any addresses, that wait nothing"),
    Fixed<&Limits::longestRecoveryWaitSeconds>("longest-recovery-wait", "s", limit::LongestRecoveryWaitSeconds,
                                               "Longest wait of recovery requests"),
    Fixed<&Limits::recoveryMailsPerHour>("recovery-mails-per-hour", "", limit::RecoveryMailsPerHour,
                                         "Recovery mails to one address an hour, whatever the origins"),
    Fixed<&Limits::authCodesPerMinute>("auth-codes-per-minute", "", limit::AuthCodesPerMinute,
                                       "Sign-in codes of games/auth-code a minute for one origin"),
    Fixed<&Limits::originsRemembered>("origins-remembered", "", limit::OriginsRemembered,
                                      "Origins, or pairs of origin and address, that each password limit remembers"),
    Fixed<&Limits::signUpOriginsRemembered>("sign-up-origins-remembered", "", limit::SignUpOriginsRemembered,
                                            "Origins that the limits on sign-ups and sign-in codes remember"),
    Constant<limit::EntriesPerOwner>("entries-per-owner", "",
                                     "Keys of account data of an account, or cloud files of a games player"),
    Constant<limit::ValueBytes, Kilobyte>("entry-size", "KB", "Largest value of one key or file"),
    Constant<limit::OwnerBytes, Kilobyte>("owner-size", "KB",
                                          "What an account's data or a player's files hold in "
                                          "all, keys included"),
    Constant<AnswerBytes, Megabyte>("answer-size", "MB", "Largest answer, which the game takes whole"),
    Constant<limit::DevicesPerAccount>("devices-per-account", "", "Devices linked to one account"),
    RoomRow<&RoomLimits::players>("room-players", "", limit::RoomPlayers, 1, 4000, "Players in the rooms at once"),
    RoomRow<&RoomLimits::connectionsPerAddress>(
        "room-connections-per-address", "", limit::RoomConnectionsPerAddress, 0, 4095,
        "Room connections from one IPv4 address, players behind it together; 0 for no limit"),
    RoomRow<&RoomLimits::connectionsPerNetwork>(
        "room-connections-per-network", "", limit::RoomConnectionsPerNetwork, 0, 4095,
        "Room connections from one IPv4 /24 network, players in it together; 0 for no limit"),
    FixedRoomRow<&RoomLimits::strangersPerAddress>("room-strangers-per-address", "", limit::RoomStrangersPerAddress,
                                                   "Room connections from one IPv4 address not yet admitted"),
    FixedRoomRow<&RoomLimits::strangersPerNetwork>("room-strangers-per-network", "", limit::RoomStrangersPerNetwork,
                                                   "Room connections from one IPv4 /24 network not yet admitted"),
    FixedRoomRow<&RoomLimits::strangerMessagesAhead>(
        "room-stranger-messages-ahead", "", limit::RoomStrangerMessagesAhead,
        "Messages that a connection not yet admitted may send ahead of the one the server awaits; no fragments"),
    FixedRoomRow<&RoomLimits::memberMessagesAhead>("room-member-messages-ahead", "", limit::RoomMemberMessagesAhead,
                                                   "The same for a player in the rooms"),
    FixedRoomRow<&RoomLimits::heldBytes, Kilobyte>(
        "room-held-size", "KB", limit::RoomHeldBytes,
        "What the server holds of those messages for one connection; past it, one is dropped unacknowledged"),
    FixedRoomRow<&RoomLimits::unacknowledgedMessages>(
        "room-unacknowledged-messages", "", limit::RoomUnacknowledgedMessages,
        "Messages that a player may leave unacknowledged before the connection is dropped"),
    FixedRoomRow<&RoomLimits::unacknowledgedBytes, Kilobyte>(
        "room-unacknowledged-size", "KB", limit::RoomUnacknowledgedBytes,
        "The same in bytes, with what the transport allocates for each message"),
    FixedRoomRow<&RoomLimits::serverUnacknowledgedMessages>(
        "room-server-unacknowledged-messages", "", limit::RoomServerUnacknowledgedMessages,
        "Messages that all players may leave unacknowledged before the one with the most is dropped"),
    FixedRoomRow<&RoomLimits::serverUnacknowledgedBytes, Megabyte>(
        "room-server-unacknowledged-size", "MB", limit::RoomServerUnacknowledgedBytes, "The same in bytes"),
    FixedRoomRow<&RoomLimits::listIntervalMs>("room-list-interval", "ms", limit::RoomListIntervalMs,
                                              "Least time between two room lists sent to a player in the lobby"),
};

}  // namespace

Limits Limits::Program() {
    Limits limits;
    // The fresh Limits starts with the figures of the game's own server, and each row that has a
    // field overwrites its one: httpThreads goes from 0 to 32 and connectionsPerAddress from 0 to
    // 8. A field without a row would silently keep its initial value, so a new field needs a row
    // as well.
    for (const LimitRow& row : Table) row.set(limits, row.standalone);
    return limits;
}

Limits Limits::BuiltIn() {
    Limits limits;
    // This differs from a default Limits in that httpThreads becomes 2 instead of staying 0. A
    // later call of For therefore leaves it at 2, whichever kind of server it is told.
    for (const LimitRow& row : Table) row.set(limits, row.builtIn);
    return limits;
}

Limits Limits::For(bool builtIn) const {
    // Works on a copy, so the Limits it is called on keeps its zeros and can be resolved again for
    // the other kind.
    Limits limits = *this;
    // Only a zero is replaced, so a number set on purpose stands: 0 becomes 2 or 32, but 12 stays
    // 12. Zeros in other fields pass through untouched, since for connections they mean no limit.
    if (limits.httpThreads == 0)
        limits.httpThreads = builtIn ? limit::HttpThreads.builtIn : limit::HttpThreads.standalone;
    if (limits.rooms.players == 0) {
        // The figure is a signed 64-bit number and the field counts players, hence the cast; 0
        // becomes 16 in the game and 1024 on its own.
        limits.rooms.players =
            static_cast<std::size_t>(builtIn ? limit::RoomPlayers.builtIn : limit::RoomPlayers.standalone);
    }
    return limits;
}

std::span<const LimitRow> LimitTable() {
    // The span points into the constant table, which lasts as long as the program, so callers may
    // keep it without copying.
    return Table;
}

std::string LimitTableText() {
    std::string text = "| option | default | in the game | range | meaning |\n|---|---|---|---|---|\n";
    for (const LimitRow& row : Table) {
        // Tests the first character, so a row without a unit must hold an empty string and not a
        // null pointer. The space belongs to the unit, which keeps a bare count such as 32 free of
        // a trailing blank.
        const std::string unit = *row.unit ? fmt::format(" {}", row.unit) : "";
        const std::string range = row.IsOption() ? fmt::format("{} to {}", row.least, row.most) : "fixed";
        // The disk reserve comes out with the name --disk-reserve, then 256 MB, 0 MB and 0 to
        // 1000000000. A fixed figure such as first-wait has no dashes, for no option of that name
        // exists, and shows 4 s, 4 s and fixed.
        text += fmt::format("| `{}{}` | {}{} | {}{} | {} | {} |\n", row.IsOption() ? "--" : "", row.option,
                            row.standalone, unit, row.builtIn, unit, range, row.meaning);
    }
    return text;
}

}  // namespace server
