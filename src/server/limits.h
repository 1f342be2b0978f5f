#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "server/limit_figures.h"
#include "server/room_limits.h"

namespace server {

/// What the server grants: to one origin, a client's network address, to one request, and while its disk runs low.
/// Each field holds its figure's column of the game's own server, but the requests served at once and the players in
/// the rooms, where 0 takes the column of the server's kind. `Program` holds the column of the server on its own.
struct Limits {
    /// New accounts, and new players of the sign-in service, each.
    int signUpsPerMinute = limit::SignUpsPerMinute.builtIn;
    /// While the disk holds less free space than this, the server takes no new players and no write that grows what
    /// an owner holds, so that logins, sessions and saves that take no more room still find some.
    std::uintmax_t diskReserveBytes = limit::DiskReserveBytes.builtIn;
    /// A request's head and body, and then its answer, each take no longer than this in all, however they trickle.
    std::int64_t requestSeconds = limit::RequestSeconds.builtIn;
    /// After this, a request or its answer that moves less than the least rate on average is dropped.
    std::int64_t graceSeconds = limit::GraceSeconds.builtIn;
    std::int64_t leastBytesPerSecond = limit::LeastBytesPerSecond.builtIn;
    std::int64_t headBytes = limit::HeadBytes.builtIn;
    std::int64_t saveBodyBytes = limit::SaveBodyBytes.builtIn;
    /// Any other request, such as a login, is small.
    std::int64_t bodyBytes = limit::BodyBytes.builtIn;
    /// The requests served at once; 0 takes the server's own number.
    std::int64_t httpThreads = 0;
    /// Open connections of one IPv4 address, and of one /24 network, beyond which a new one is answered at once that
    /// it must wait, so that one host or one block of addresses holds only a share of the workers however it sends.
    /// Proxies that the operator trusts are not counted, for they speak for many. 0 leaves them unbounded.
    std::int64_t connectionsPerAddress = limit::ConnectionsPerAddress.builtIn;
    std::int64_t connectionsPerNetwork = limit::ConnectionsPerNetwork.builtIn;
    /// A connection that has sent nothing for this long gives up its worker when other connections wait for one.
    std::int64_t idleSeconds = limit::IdleSeconds.builtIn;
    /// What the rooms grant; the operator sets its players and the connections of an address and of a network.
    RoomLimits rooms;

    /// The password policy's figures: failures that are free, for one origin at one address, for one account from all
    /// origins, and for one network at every route that hashes a password; and recovery requests, for one origin at
    /// one address and for one network at any.
    int loginFailuresPerAddress = limit::LoginFailuresPerAddress.builtIn;
    int loginFailuresPerAccount = limit::LoginFailuresPerAccount.builtIn;
    int passwordFailuresPerNetwork = limit::PasswordFailuresPerNetwork.builtIn;
    int recoveriesPerAddress = limit::RecoveriesPerAddress.builtIn;
    int recoveriesPerNetwork = limit::RecoveriesPerNetwork.builtIn;
    /// Past the free ones, each attempt waits twice as long as the last, from this up to the longest of its kind.
    std::int64_t firstWaitSeconds = limit::FirstWaitSeconds.builtIn;
    std::int64_t longestLoginWaitSeconds = limit::LongestLoginWaitSeconds.builtIn;
    std::int64_t longestAccountWaitSeconds = limit::LongestAccountWaitSeconds.builtIn;
    std::int64_t longestRecoveryWaitSeconds = limit::LongestRecoveryWaitSeconds.builtIn;
    int knownNetworksPerAccount = limit::KnownNetworksPerAccount.builtIn;
    int ownersLoginsPerMinute = limit::OwnersLoginsPerMinute.builtIn;
    int ownersPlacesPerNetwork = limit::OwnersPlacesPerNetwork.builtIn;
    int recoveryMailsPerHour = limit::RecoveryMailsPerHour.builtIn;
    /// Hashes at once, besides the owners' lane, and never on more than half the processors; and those that wait.
    std::int64_t hashingAtOnce = limit::HashingAtOnce.builtIn;
    std::int64_t hashesWaiting = limit::HashesWaiting.builtIn;
    std::int64_t ownersHashingAtOnce = limit::OwnersHashingAtOnce.builtIn;
    std::int64_t ownersHashesWaiting = limit::OwnersHashesWaiting.builtIn;
    int authCodesPerMinute = limit::AuthCodesPerMinute.builtIn;
    /// Origins, or pairs of origin and address, that each limit remembers, forgetting the least recent first: of the
    /// password policy, and of sign-ups and sign-in codes. Only the count of each existing account has no cap.
    std::int64_t originsRemembered = limit::OriginsRemembered.builtIn;
    std::int64_t signUpOriginsRemembered = limit::SignUpOriginsRemembered.builtIn;

    /// The column of the server on its own, and of the game's own server.
    static Limits Program();
    static Limits BuiltIn();
    /// These, with each figure that takes the server's own number given that of its kind.
    Limits For(bool builtIn) const;
};

/// One row of the table of limits: what it bounds, its figures and the range in which the operator sets it with
/// `--OPTION`, in its unit, or none for a figure that is fixed. The help text and the figures of docs/server.md come
/// from here.
struct LimitRow {
    /// The option's name without its dashes, or the fixed figure's name.
    const char* option;
    const char* unit;
    /// Of the server on its own, and of the game's own server.
    std::int64_t standalone;
    std::int64_t builtIn;
    /// Both the default for a fixed figure.
    std::int64_t least;
    std::int64_t most;
    const char* meaning;
    /// The row's value in the unit, and setting it from one; a fixed figure that no field holds reads its own.
    std::int64_t (*get)(const Limits& limits);
    void (*set)(Limits& limits, std::int64_t value);

    bool IsOption() const { return least != most; }
};

std::span<const LimitRow> LimitTable();

/// The table in Markdown, as docs/server.md quotes it.
std::string LimitTableText();

}  // namespace server
