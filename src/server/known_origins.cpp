/*
 * Keeps recent origins per account, each joined with a fingerprint of the password hash, so a
 * changed hash matches none of the old entries. `Add` moves its account to the front and drops the
 * last one past the limit, while `Contains` leaves the order alone.
 */
#include "server/known_origins.h"

#include <algorithm>

#include "platform/protocol/secrets.h"

namespace server {
namespace {

std::string KeyOf(std::string_view origin, std::string_view passwordHash) {
    return std::string(origin).append(1, '\t').append(platform::Fingerprint(passwordHash));
}

}  // namespace

// At least 1 of each, since with 0 accounts `Add` would evict the entry it had just made and then
// use it.
KnownOrigins::KnownOrigins(std::size_t accounts, std::size_t originsPerAccount)
    : _accounts(std::max<std::size_t>(accounts, 1)), _originsPerAccount(std::max<std::size_t>(originsPerAccount, 1)) {}

void KnownOrigins::Add(std::string_view account, std::string_view origin, std::string_view passwordHash) {
    std::string key = KeyOf(origin, passwordHash);
    const std::scoped_lock lock(_mutex);
    auto found = _byId.find(std::string(account));
    if (found == _byId.end()) {
        _order.push_front({std::string(account), {}});
        found = _byId.emplace(_order.front().id, _order.begin()).first;
        if (_order.size() > _accounts) {
            // Erased from the index first, as the key is read from the list's last element.
            _byId.erase(_order.back().id);
            _order.pop_back();
        }
    } else {
        // Splicing keeps the iterators in `_byId` valid.
        _order.splice(_order.begin(), _order, found->second);
    }
    std::deque<std::string>& origins = found->second->origins;
    // A repeated origin moves to the front instead of taking a second place.
    std::erase(origins, key);
    origins.push_front(std::move(key));
    if (origins.size() > _originsPerAccount) origins.pop_back();
}

bool KnownOrigins::Contains(std::string_view account, std::string_view origin, std::string_view passwordHash) {
    const std::string key = KeyOf(origin, passwordHash);
    const std::scoped_lock lock(_mutex);
    const auto found = _byId.find(std::string(account));
    return found != _byId.end() && std::ranges::find(found->second->origins, key) != found->second->origins.end();
}

}  // namespace server
