#pragma once

#include <optional>
#include <string>

#include "foundation/save/save_problem.h"
#include "platform/protocol/service_error.h"

namespace game {

/// What became of the latest cloud copies of the save. The storage service holds what it tells, as a `SaveProblem`,
/// among the save's other problems, which are put into words in one place.
class CloudWriteStatus {
public:
    enum class Kind {
        /// Nothing has failed since the save was loaded: the latest copy went through, or none was due yet.
        Online,
        /// No answer came, or only a gateway's in place of the server's.
        Unreachable,
        /// The server no longer knows the account, so nothing is saved online for it again.
        AccountGone,
        /// The server no longer takes this device's session.
        LoggedOut,
        /// The server would not keep it, for want of room or by a limit of its own.
        Refused,
        Failed,
    };

    /// The server is the game's own, on the player's disk, whose full disk is the device's.
    explicit CloudWriteStatus(bool builtInServer = false) : _builtInServer(builtInServer) {}

    /// The answer to a write of the account's copy, for that account; null when it was kept.
    void RecordBackend(const platform::ServiceError* error, const std::string& account);
    /// The answer to a write of the online file store's copy; null when it was kept.
    void RecordFileStore(const platform::ServiceError* error);
    /// An account that a former run found gone, for the title screen to name.
    void RememberGone(std::string account) { _goneAccount = std::move(account); }

    Kind GetKind() const;
    bool IsOnline() const { return GetKind() == Kind::Online; }
    /// The server's answer to the write that failed; null while online.
    const platform::ServiceError* Error() const;
    /// The account that the server no longer knows, found in this run or a former one; empty when there is none.
    const std::string& GoneAccount() const { return _goneAccount; }
    /// Why the latest progress is not online; none while it is.
    std::optional<SaveProblem> Problem() const;

    /// What the game makes of a failure. One table gives it for each code, with the words below, so that they agree.
    static Kind KindOf(const platform::ServiceError& error);

private:
    bool IsGamesSignInLost() const;

    bool _builtInServer;
    /// The latest failure of each store; empty once it keeps a copy again.
    std::optional<platform::ServiceError> _backend, _fileStore;
    std::string _goneAccount;
};

/// Why a cloud copy did not reach the server, in a few words, such as "the server cannot be reached".
/// `builtInServer`: the server is the game's own, whose full disk is the device's. `ofGamesProfile`: the online file
/// store refused it, which answers to the games profile's sign-in rather than to the account.
std::string CloudProblemOf(const platform::ServiceError& error, bool builtInServer, bool ofGamesProfile = false);

}  // namespace game
