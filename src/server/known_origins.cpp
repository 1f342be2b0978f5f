#include "server/known_origins.h"

namespace server {
namespace {

std::string KeyOf(std::string_view account, std::string_view origin) {
    return std::string(account).append(1, '\t').append(origin);
}

}  // namespace

KnownOrigins::KnownOrigins(std::size_t capacity) : _capacity(capacity) {}

void KnownOrigins::Add(std::string_view account, std::string_view origin) {
    std::string key = KeyOf(account, origin);
    const std::scoped_lock lock(_mutex);
    if (!_known.insert(key).second) return;
    _order.push_back(std::move(key));
    if (_order.size() > _capacity) {
        _known.erase(_order.front());
        _order.pop_front();
    }
}

bool KnownOrigins::Contains(std::string_view account, std::string_view origin) {
    const std::string key = KeyOf(account, origin);
    const std::scoped_lock lock(_mutex);
    return _known.contains(key);
}

}  // namespace server
