/*
 * Gives each address a balance of free failures that refills with time. The refill is worked out
 * when a balance is read, so no timer is needed.
 */
#include "server/room_failures.h"

#include <algorithm>

namespace server {

double AuthenticationFailures::Left(const Count& count, Time now) const {
    return std::min(_free, count.left + std::chrono::duration<double>(now - count.refilled).count() / _refillSeconds);
}

void AuthenticationFailures::Fail(std::uint32_t address, Time now) {
    auto found = _counts.find(address);
    if (found == _counts.end()) {
        if (_counts.size() >= MaxAddresses) return;
        found = _counts.emplace(address, Count{_free, now}).first;
    }
    // The balance has no floor: at 0.5, another failure leaves -0.5, which takes 1.5 refills to
    // reach 1 again.
    found->second = {Left(found->second, now) - 1, now};
}

bool AuthenticationFailures::Refuses(std::uint32_t address, Time now) const {
    const auto found = _counts.find(address);
    return found != _counts.end() && Left(found->second, now) < 1;
}

void AuthenticationFailures::Forget(Time now) {
    std::erase_if(_counts, [&](const auto& entry) { return Left(entry.second, now) >= _free; });
}

}  // namespace server
