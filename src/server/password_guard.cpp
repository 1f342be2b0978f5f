#include "server/password_guard.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "engine/core/text.h"
#include "platform/protocol/secrets.h"
#include "server/client_address.h"
#include "server/tokens.h"

namespace server {
namespace {

constexpr std::int64_t Minute = 60;

Throttle::Limits Failures(int free, std::int64_t longest, const Limits& limits, bool capped = true) {
    const auto maxKeys = capped ? static_cast<std::size_t>(limits.originsRemembered) : 0;
    return {.freeFailures = free, .firstWait = limits.firstWaitSeconds, .maxWait = longest, .maxKeys = maxKeys};
}

/// Hashing takes no more than half the processors, so that the others serve device logins and saves.
std::size_t HashingAtOnce(const Limits& limits) {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1,
                                   static_cast<std::size_t>(limits.hashingAtOnce));
}

/// The key under which one origin's attempts at one address are counted.
std::string PairKey(const std::string& origin, std::string_view email) {
    return origin + '\t' + platform::Fingerprint(engine::Lowered(email));
}

Refusal TooManyFailures(std::int64_t wait) {
    return Refusal(ErrorCode::RateLimited,
                   fmt::format("Too many failed attempts. Please try again in {}.", WaitText(wait)));
}

}  // namespace

PasswordGuard::PasswordGuard(Database& database, const Clock& clock, const Limits& limits)
    : _database(database),
      _clock(clock),
      _knownNetworksPerAccount(limits.knownNetworksPerAccount),
      _ownersPlacesPerNetwork(limits.ownersPlacesPerNetwork),
      _recoveryMailsPerHour(limits.recoveryMailsPerHour),
      _loginsByEmail(Failures(limits.loginFailuresPerAddress, limits.longestLoginWaitSeconds, limits), clock),
      // Kept for every existing account that has failures of late, without a cap on their number: nobody can push
      // one out by failing at others, and each new one costs its guesser a hash.
      _loginsByAccount(Failures(limits.loginFailuresPerAccount, limits.longestAccountWaitSeconds, limits, false),
                       clock),
      _passwordsByNetwork(Failures(limits.passwordFailuresPerNetwork, limits.longestLoginWaitSeconds, limits), clock),
      _recoveriesByEmail(Failures(limits.recoveriesPerAddress, limits.longestRecoveryWaitSeconds, limits), clock),
      _recoveriesByOrigin(Failures(limits.recoveriesPerNetwork, limits.longestRecoveryWaitSeconds, limits), clock),
      _failuresByBlock(Failures(std::numeric_limits<int>::max(), 0, limits), clock),
      _ownersLogins(limits.ownersLoginsPerMinute, Minute, clock,
                    static_cast<std::size_t>(limits.signUpOriginsRemembered)),
      _hashing(
          {static_cast<std::size_t>(limits.ownersHashingAtOnce), static_cast<std::size_t>(limits.ownersHashesWaiting)},
          {HashingAtOnce(limits), static_cast<std::size_t>(limits.hashesWaiting)}) {}

PasswordGuard::Pass PasswordGuard::AdmitLogin(std::string_view email, const std::string& playerId,
                                              const std::string& origin, std::string_view deviceId) {
    Pass pass(*this, origin);
    std::int64_t wait = pass.Admit(_passwordsByNetwork, SubscriberNetwork(origin));
    if (wait == 0) wait = pass.Admit(_loginsByEmail, PairKey(origin, email));
    if (wait > 0) throw TooManyFailures(wait);
    pass._forgiving = &_loginsByEmail;
    pass._kind = KindOfStranger(pass, origin);
    // An address without an account keeps no count of its own: there is nothing to guard, and a failure there costs
    // its guesser the same hash.
    if (playerId.empty()) return pass;
    // The owner's own network or device gets in at once, however many strangers have guessed at the account.
    if (!IsKnown(playerId, origin, deviceId)) {
        if (wait = pass.Admit(_loginsByAccount, playerId); wait > 0) {
            throw Refusal(ErrorCode::RateLimited,
                          fmt::format("This account has had too many failed attempts. Please try again in {}, or from "
                                      "a device that has logged in to it before.",
                                      WaitText(wait)));
        }
        return pass;
    }
    // An account that logs in more often than an owner would, or a block of addresses that holds many accounts of its
    // own, hashes among strangers and is served after newcomers, so that neither can fill the owners' places nor
    // crowd out those who come for the first time.
    const std::string network = AddressBlock(origin);
    if (_ownersLogins.Take(playerId) == 0 && TakeOwnersPlace(network)) {
        pass._kind = WorkerShare::Kind::Owner;
        pass._ownersPlace = network;
    } else {
        pass._kind = WorkerShare::Kind::Other;
    }
    return pass;
}

PasswordGuard::Pass PasswordGuard::AdmitNewPassword(const std::string& origin) {
    Pass pass(*this, origin);
    if (const std::int64_t wait = pass.Admit(_passwordsByNetwork, SubscriberNetwork(origin)); wait > 0) {
        throw TooManyFailures(wait);
    }
    pass._kind = KindOfStranger(pass, origin);
    return pass;
}

void PasswordGuard::AdmitRecovery(std::string_view email, const std::string& origin) {
    // Counted by the same rule as a login: the network, an IPv6 one by its /56, and then the origin and address. A
    // request that the pair holds back costs the network nothing.
    Pass pass(*this, origin);
    std::int64_t wait = pass.Admit(_recoveriesByOrigin, SubscriberNetwork(origin));
    if (wait == 0) wait = pass.Admit(_recoveriesByEmail, PairKey(origin, email));
    if (wait > 0) {
        throw Refusal(ErrorCode::RateLimited,
                      fmt::format("Too many recovery requests. Please try again in {}.", WaitText(wait)));
    }
    pass.Settle(Pass::Outcome::Failed);
}

bool PasswordGuard::MayMail(const std::string& playerId) {
    // A recovery token lasts an hour, so the account's unused ones are the mails of the latest hour; they are in the
    // database, where no flood pushes them out.
    const auto sent = _database.Text("SELECT count(*) FROM tokens WHERE subject = ? AND kind = ? AND expires > ?",
                                     {playerId, static_cast<std::int64_t>(TokenKind::Recovery), _clock()});
    return std::stoll(sent.value_or("0")) < _recoveryMailsPerHour;
}

void PasswordGuard::RememberNetwork(const std::string& playerId, const std::string& origin) {
    // Each login numbers its network after the account's latest, so the latest few are those with the highest.
    _database.Run(
        "INSERT INTO known_networks VALUES(?1, ?2, "
        "(SELECT coalesce(max(seen), 0) + 1 FROM known_networks WHERE account = ?1)) "
        "ON CONFLICT(account, network) DO UPDATE SET seen = excluded.seen",
        {playerId, origin});
    _database.Run(
        "DELETE FROM known_networks WHERE account = ?1 AND "
        "seen <= (SELECT max(seen) FROM known_networks WHERE account = ?1) - ?2",
        {playerId, std::int64_t{_knownNetworksPerAccount}});
}

void PasswordGuard::ForgetNetworks(const std::string& playerId) {
    _database.Run("DELETE FROM known_networks WHERE account = ?", {playerId});
}

void PasswordGuard::HoldAt(PasswordSeam seam) {
    const std::scoped_lock lock(_seamMutex);
    _seam = std::move(seam);
}

void PasswordGuard::Hold(PasswordStep step, const std::string& origin) {
    PasswordSeam seam;
    {
        const std::scoped_lock lock(_seamMutex);
        if (!_seam) return;
        seam = _seam;
    }
    seam(step, origin);
}

bool PasswordGuard::IsKnown(const std::string& playerId, const std::string& origin, std::string_view deviceId) {
    if (_database.Text("SELECT 1 FROM known_networks WHERE account = ? AND network = ?", {playerId, origin})) {
        return true;
    }
    // Whoever holds a device linked to the account can log in with it anyway.
    return !deviceId.empty() && _database.Text("SELECT 1 FROM devices WHERE hash = ? AND account = ?",
                                               {platform::Fingerprint(deviceId), playerId});
}

WorkerShare::Kind PasswordGuard::KindOfStranger(Pass& pass, const std::string& origin) {
    const std::string block = AddressBlock(origin);
    const bool clean = !_failuresByBlock.HasFailed(block);
    // It never waits; admitted, the attempt counts for the block as it ends.
    pass.Admit(_failuresByBlock, block);
    return clean ? WorkerShare::Kind::Newcomer : WorkerShare::Kind::Other;
}

bool PasswordGuard::TakeOwnersPlace(const std::string& network) {
    const std::scoped_lock lock(_mutex);
    int& held = _ownersPlaces[network];
    if (held >= _ownersPlacesPerNetwork) return false;
    ++held;
    return true;
}

void PasswordGuard::GiveBackOwnersPlace(const std::string& network) {
    const std::scoped_lock lock(_mutex);
    const auto found = _ownersPlaces.find(network);
    if (found != _ownersPlaces.end() && --found->second <= 0) _ownersPlaces.erase(found);
}

PasswordGuard::Pass::Pass(Pass&& other) noexcept
    : _guard(other._guard),
      _admitted(std::move(other._admitted)),
      _forgiving(other._forgiving),
      _kind(other._kind),
      _inside(other._inside),
      _origin(std::move(other._origin)),
      _ownersPlace(std::move(other._ownersPlace)) {
    other._admitted.clear();
    other._inside = false;
    other._ownersPlace.clear();
}

PasswordGuard::Pass::~Pass() {
    Settle(Outcome::Cancelled);
    Leave();
}

std::int64_t PasswordGuard::Pass::Admit(Throttle& throttle, std::string key) {
    const std::int64_t wait = throttle.Admit(key);
    if (wait == 0) _admitted.emplace_back(&throttle, std::move(key));
    return wait;
}

void PasswordGuard::Pass::Settle(Outcome outcome) {
    for (auto& [throttle, key] : _admitted) {
        if (outcome == Outcome::Failed) {
            throttle->Failed(key);
        } else if (outcome == Outcome::Succeeded && throttle == _forgiving) {
            // The other counts stay: logging in to an account of one's own must not pay for guesses at others, nor
            // end the wait that strangers' guesses at this one have earned.
            throttle->Succeeded(key);
        } else {
            throttle->Cancelled(key);
        }
    }
    _admitted.clear();
}

void PasswordGuard::Pass::Enter() {
    if (!_guard->_hashing.Enter(_kind)) {
        throw Refusal(ErrorCode::RateLimited, "The server is busy. Please try again in a moment.");
    }
    _inside = true;
}

void PasswordGuard::Pass::Leave() {
    if (_inside) _guard->_hashing.Leave(_kind);
    _inside = false;
    // The place is the network's only while it hashes, or would have.
    if (!_ownersPlace.empty()) _guard->GiveBackOwnersPlace(_ownersPlace);
    _ownersPlace.clear();
}

}  // namespace server
