#pragma once

#include <cstdint>

namespace server {

/// A limit's figure for the server on its own and for the game's own server, in the unit of the field that holds it.
/// Each is written here once; `LimitTable` gives it its option, range and meaning, and the help text and
/// docs/server.md quote that.
struct LimitFigure {
    std::int64_t standalone;
    std::int64_t builtIn;
};

namespace limit {

constexpr LimitFigure Same(std::int64_t value) {
    return {value, value};
}

inline constexpr std::int64_t Kilobyte = 1024;
inline constexpr std::int64_t Megabyte = 1024 * Kilobyte;

// What one origin, one request and the disk are granted.
inline constexpr LimitFigure SignUpsPerMinute = Same(5);
/// The game's own server keeps no reserve: its disk is the player's, who sees the game's own warning.
inline constexpr LimitFigure DiskReserveBytes{256 * Megabyte, 0};
inline constexpr LimitFigure RequestSeconds = Same(30);
inline constexpr LimitFigure GraceSeconds = Same(5);
inline constexpr LimitFigure LeastBytesPerSecond = Same(64 * Kilobyte);
inline constexpr LimitFigure HeadBytes = Same(32 * Kilobyte);
/// A save carries a value of at most a megabyte, which its JSON text may spell in up to six bytes a byte.
inline constexpr LimitFigure SaveBodyBytes = Same(6 * Megabyte + 64 * Kilobyte);
inline constexpr LimitFigure BodyBytes = Same(64 * Kilobyte);
/// The game's own server serves one player.
inline constexpr LimitFigure HttpThreads{32, 2};
/// The game's own server serves its one player on loopback, and counts no connections.
inline constexpr LimitFigure ConnectionsPerAddress{8, 0};
inline constexpr LimitFigure ConnectionsPerNetwork{16, 0};
inline constexpr LimitFigure IdleSeconds = Same(1);

// Hashing passwords.
inline constexpr LimitFigure HashingAtOnce = Same(4);
inline constexpr LimitFigure HashesWaiting = Same(8);
inline constexpr LimitFigure OwnersHashingAtOnce = Same(2);
inline constexpr LimitFigure OwnersHashesWaiting = Same(4);

// The password policy, which the operator does not set: loosening it would only help a guesser.
inline constexpr LimitFigure LoginFailuresPerAddress = Same(5);
inline constexpr LimitFigure LoginFailuresPerAccount = Same(20);
inline constexpr LimitFigure PasswordFailuresPerNetwork = Same(30);
inline constexpr LimitFigure FirstWaitSeconds = Same(4);
inline constexpr LimitFigure LongestLoginWaitSeconds = Same(300);
inline constexpr LimitFigure LongestAccountWaitSeconds = Same(900);
inline constexpr LimitFigure KnownNetworksPerAccount = Same(8);
inline constexpr LimitFigure OwnersLoginsPerMinute = Same(30);
inline constexpr LimitFigure OwnersPlacesPerNetwork = Same(1);
inline constexpr LimitFigure RecoveriesPerAddress = Same(3);
inline constexpr LimitFigure RecoveriesPerNetwork = Same(10);
inline constexpr LimitFigure LongestRecoveryWaitSeconds = Same(1024);
inline constexpr LimitFigure RecoveryMailsPerHour = Same(3);
inline constexpr LimitFigure AuthCodesPerMinute = Same(10);
inline constexpr LimitFigure OriginsRemembered = Same(20'000);
inline constexpr LimitFigure SignUpOriginsRemembered = Same(10'000);

// What one owner keeps. A save is about 50 KB, so this leaves ample room for the game and none for using the server
// as a free disk.
inline constexpr LimitFigure EntriesPerOwner = Same(4);
inline constexpr LimitFigure ValueBytes = Same(Megabyte);
/// Keys and values together.
inline constexpr LimitFigure OwnerBytes = Same(3 * Megabyte);
inline constexpr LimitFigure DevicesPerAccount = Same(20);

// The rooms.
/// The game's own server holds its player and a few guests.
inline constexpr LimitFigure RoomPlayers{1024, 16};
inline constexpr LimitFigure RoomConnectionsPerAddress = Same(8);
inline constexpr LimitFigure RoomConnectionsPerNetwork = Same(16);
// What a room connection may cost, before and after it is admitted, which no game's client comes near.
inline constexpr LimitFigure RoomStrangersPerAddress = Same(2);
inline constexpr LimitFigure RoomStrangersPerNetwork = Same(4);
inline constexpr LimitFigure RoomStrangerMessagesAhead = Same(4);
inline constexpr LimitFigure RoomMemberMessagesAhead = Same(400);
/// What the transport holds of a connection's messages that wait for one before them: as much as a client's transport
/// has in flight, so that a player who lost a datagram loses nothing, and a full server holds no more than it sends.
inline constexpr LimitFigure RoomHeldBytes = Same(64 * Kilobyte);
inline constexpr LimitFigure RoomUnacknowledgedMessages = Same(1024);
inline constexpr LimitFigure RoomUnacknowledgedBytes = Same(256 * Kilobyte);
inline constexpr LimitFigure RoomServerUnacknowledgedMessages = Same(16 * 1024);
inline constexpr LimitFigure RoomServerUnacknowledgedBytes = Same(64 * Megabyte);
inline constexpr LimitFigure RoomListIntervalMs = Same(250);

}  // namespace limit
}  // namespace server
