#include "server/known_origins.h"

#include "platform/protocol/secrets.h"

namespace server {
namespace {

std::string KeyOf(std::string_view account, std::string_view origin, std::string_view passwordHash) {
    return std::string(account).append(1, '\t').append(origin).append(1, '\t').append(
        platform::Fingerprint(passwordHash));
}

}  // namespace

KnownOrigins::KnownOrigins(std::size_t capacity) : _capacity(capacity) {}

void KnownOrigins::Add(std::string_view account, std::string_view origin, std::string_view passwordHash) {
    std::string key = KeyOf(account, origin, passwordHash);
    const std::scoped_lock lock(_mutex);
    if (!_known.insert(key).second) return;
    _order.push_back(std::move(key));
    if (_order.size() > _capacity) {
        _known.erase(_order.front());
        _order.pop_front();
    }
}

bool KnownOrigins::Contains(std::string_view account, std::string_view origin, std::string_view passwordHash) {
    const std::string key = KeyOf(account, origin, passwordHash);
    const std::scoped_lock lock(_mutex);
    return _known.contains(key);
}

}  // namespace server
