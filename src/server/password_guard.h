#pragma once

#include <cstddef>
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

/// The server's one policy on passwords: how often a network, an origin at an address and an account may fail, which
/// networks are an account's own, and how much of the workers hashing may take, in which lane. Each route that checks
/// or sets a password asks it once, and does its work within the pass it is given, which settles the attempt by how
/// the work ends.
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

private:
    friend class Pass;

    bool IsKnown(const std::string& playerId, const std::string& origin, std::string_view deviceId);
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
    RateLimit _ownersLogins;
    /// A hash takes a worker for a good while, so it may take only a share of them, and device logins and saves are
    /// answered at once even while a flood of passwords arrives. The owners' own logins have a lane of their own.
    WorkerShare _strangersHashing;
    WorkerShare _ownersHashing;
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

    /// Hashes in the attempt's lane, or refuses at once, as nobody's failure, when the lane is full.
    template <class Hashing>
    auto Hash(const Hashing& hashing) {
        Enter();
        const Leaving leaving{*this};
        return hashing();
    }

private:
    friend class PasswordGuard;
    enum class Outcome { Succeeded, Failed, Cancelled };
    struct Leaving {
        Pass& pass;
        ~Leaving() { pass.Leave(); }
    };

    explicit Pass(PasswordGuard& guard) : _guard(&guard) {}
    /// Seconds to wait, or 0 when this throttle lets the attempt through as well.
    std::int64_t Admit(Throttle& throttle, std::string key);
    void Settle(Outcome outcome);
    void Enter();
    void Leave();

    PasswordGuard* _guard;
    std::vector<std::pair<Throttle*, std::string>> _admitted;
    /// The throttle whose earlier failures a success forgets.
    Throttle* _forgiving = nullptr;
    WorkerShare* _lane = nullptr;
    bool _inside = false;
    /// The network whose owners' place the attempt holds, if any.
    std::string _ownersPlace;
};

}  // namespace server
