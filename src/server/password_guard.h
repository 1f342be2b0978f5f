#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/clock.h"
#include "server/database.h"
#include "server/limits.h"
#include "server/rate_limit.h"
#include "server/refusal.h"
#include "server/throttle.h"
#include "server/worker_share.h"

namespace server {

/// Where a test can hold a password's route, to drive a race through the moment that matters: a hash that has taken
/// its place, and a login or a recovery whose hash is done and whose transaction has not begun.
enum class PasswordStep { Hashing, LoginHashed, RecoveryHashed };
/// Called with the step and the origin of the request, empty for the operator's recovery. Unset, it costs a check.
using PasswordSeam = std::function<void(PasswordStep, const std::string& origin)>;

/// The server's one policy on passwords: how often a network, an origin at an address and an account may fail, which
/// networks are an account's own, and how much of the workers hashing may take, and in which order. Each route that
/// checks or sets a password asks it once, and does its work within the pass it is given, which settles the attempt by
/// how the work ends.
class PasswordGuard {
public:
    class Pass;

    /// Its figures are those of the password policy in `limits`.
    PasswordGuard(Database& database, const Clock& clock, const Limits& limits);

    /// An e-mail login at `playerId`, empty when the address has no account. `deviceId` may be empty. Throws the
    /// refusal when a limit holds it back.
    Pass AdmitLogin(std::string_view email, const std::string& playerId, const std::string& origin,
                    std::string_view deviceId);
    /// A route that sets a new password: a registration, or credentials added to a device account.
    Pass AdmitNewPassword(const std::string& origin);
    /// Every request counts, since each may be a mail. Throws the refusal when it must wait.
    void AdmitRecovery(std::string_view email, const std::string& origin);
    /// Whether one more recovery mail may go to the account within the hour; ask in the transaction that issues it.
    bool MayMail(const std::string& playerId);

    /// Keeps the origin as one of the account's own; call in the transaction that opens its session.
    void RememberNetwork(const std::string& playerId, const std::string& origin);
    /// Call in the transaction that sets a new password, so that only networks that log in with it are the owner's.
    void ForgetNetworks(const std::string& playerId);

    /// Passwords that wait for a place to be hashed.
    std::size_t HashesWaiting() { return _hashing.Waiting(); }

    /// See `PasswordSeam`.
    void HoldAt(PasswordSeam seam);
    void Hold(PasswordStep step, const std::string& origin);

private:
    friend class Pass;

    bool IsKnown(const std::string& playerId, const std::string& origin, std::string_view deviceId);
    /// A stranger's kind: a newcomer when no password has failed of late in the block of addresses it comes from.
    WorkerShare::Kind KindOfStranger(Pass& pass, const std::string& origin);
    /// Whether the network may take one more place in the owners' lane; the pass gives it back.
    bool TakeOwnersPlace(const std::string& network);
    void GiveBackOwnersPlace(const std::string& network);

    Database& _database;
    Clock _clock;
    int _knownNetworksPerAccount;
    int _ownersPlacesPerNetwork;
    int _recoveryMailsPerHour;
    /// Keyed by address and origin together, so that a guesser slows only themselves.
    Throttle _loginsByEmail;
    /// Keyed by existing account alone, so that guesses from many origins are slowed too; never pushed out by other
    /// keys. It holds back only origins and devices that are not the account's own.
    Throttle _loginsByAccount;
    /// Failed attempts of every route that hashes a password, from one network, an IPv6 one by its /56.
    Throttle _passwordsByNetwork;
    /// Keyed by address and origin together, so that one who asks for another's address cannot stop the owner's own.
    Throttle _recoveriesByEmail;
    /// So that one network cannot have mails sent to every address it knows. An IPv6 network counts by its /56.
    Throttle _recoveriesByOrigin;
    /// Failed attempts of every route that hashes a password, from one block of addresses, an IPv4 /24 or IPv6 /56;
    /// it holds nobody back, and only tells a newcomer from the rest.
    Throttle _failuresByBlock;
    RateLimit _ownersLogins;
    /// A hash takes a worker for a good while, so it may take only a share of them, and device logins and saves are
    /// answered at once even while a flood of passwords arrives. The owners' own logins have places of their own, take
    /// any other that is free, and are served first; newcomers from blocks without failures come next.
    WorkerShare _hashing;
    std::mutex _seamMutex;
    PasswordSeam _seam;
    std::mutex _mutex;
    /// The owners' places that each network holds, while it holds any.
    std::map<std::string, int> _ownersPlaces;
};

/// What the guard let one attempt do. It counts as a failure until it is settled, so that parallel guesses count.
class PasswordGuard::Pass {
public:
    Pass(Pass&& other) noexcept;
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    Pass& operator=(Pass&&) = delete;
    /// An attempt left unsettled, by a fault of the server, counts for nothing.
    ~Pass();

    /// Runs the route's work: the attempt succeeds when it returns, fails when it throws a refusal that counts as a
    /// failure, and counts for nothing otherwise.
    template <class Work>
    auto Run(const Work& work) {
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                Settle(Outcome::Succeeded);
            } else {
                auto result = work();
                Settle(Outcome::Succeeded);
                return result;
            }
        } catch (const Refusal& refusal) {
            Settle(refusal.CountsAsFailure() ? Outcome::Failed : Outcome::Cancelled);
            throw;
        }
    }

    /// Hashes in a place of the attempt's kind, or refuses at once, as nobody's failure, when none is to be had.
    template <class Hashing>
    auto Hash(const Hashing& hashing) {
        Enter();
        const Leaving leaving{*this};
        _guard->Hold(PasswordStep::Hashing, _origin);
        return hashing();
    }

private:
    friend class PasswordGuard;
    enum class Outcome { Succeeded, Failed, Cancelled };
    struct Leaving {
        Pass& pass;
        ~Leaving() { pass.Leave(); }
    };

    Pass(PasswordGuard& guard, std::string origin) : _guard(&guard), _origin(std::move(origin)) {}
    /// Seconds to wait, or 0 when this throttle lets the attempt through as well.
    std::int64_t Admit(Throttle& throttle, std::string key);
    void Settle(Outcome outcome);
    void Enter();
    void Leave();

    PasswordGuard* _guard;
    std::vector<std::pair<Throttle*, std::string>> _admitted;
    /// The throttle whose earlier failures a success forgets.
    Throttle* _forgiving = nullptr;
    WorkerShare::Kind _kind = WorkerShare::Kind::Other;
    bool _inside = false;
    std::string _origin;
    /// The network whose owners' place the attempt holds, if any.
    std::string _ownersPlace;
};

}  // namespace server
