#pragma once

#include <optional>
#include <string>

#include "platform/protocol/service_error.h"

namespace game {

/// What became of the latest cloud copies of the save. Everything that says whether the progress is online, or why it
/// is not, reads it here and words it through `Problem`, so that the HUD, the account window, quitting and the title
/// screen cannot disagree.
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
    /// What the title screen tells of that account; empty when there is none.
    std::string GoneAccountNews() const;
    /// Why the latest progress is not online, in a few words for the player, such as "the server cannot be reached";
    /// empty while it is online.
    std::string Problem() const;

    /// The same words for any failure of the server.
    static std::string ProblemOf(const platform::ServiceError& error, bool builtInServer);
    static Kind KindOf(const platform::ServiceError& error);

private:
    bool IsGamesSignInLost() const;

    bool _builtInServer;
    /// The latest failure of each store; empty once it keeps a copy again.
    std::optional<platform::ServiceError> _backend, _fileStore;
    std::string _goneAccount;
};

}  // namespace game
