#include "server/worker_share.h"

namespace server {

WorkerShare::WorkerShare(std::size_t working, std::size_t waiting) : _working(working), _most(working + waiting) {}

bool WorkerShare::Enter() {
    std::unique_lock lock(_mutex);
    if (_entered == _most) return false;
    const std::size_t ticket = _entered++ + _left;
    _turn.wait(lock, [&] { return ticket < _left + _working; });
    return true;
}

void WorkerShare::Leave() {
    {
        const std::scoped_lock lock(_mutex);
        --_entered;
        ++_left;
    }
    _turn.notify_all();
}

std::size_t WorkerShare::Inside() {
    const std::scoped_lock lock(_mutex);
    return _entered;
}

}  // namespace server
