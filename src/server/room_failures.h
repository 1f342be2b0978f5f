#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace server {

/// Failed authentications by the address that they came from. An address has a few for free and earns one more now
/// and then; beyond that it is refused before its credentials are opened, which is the costly part of coming in.
class AuthenticationFailures {
public:
    using Time = std::chrono::steady_clock::time_point;

    AuthenticationFailures(double free, double refillSeconds) : _free(free), _refillSeconds(refillSeconds) {}

    void Fail(std::uint32_t address, Time now);
    bool Refuses(std::uint32_t address, Time now) const;
    /// Forgets the addresses that are owed nothing, so that only those failing lately take memory.
    void Forget(Time now);

private:
    /// Addresses beyond this many are not noted, so that a flood of addresses cannot grow the table without bound.
    static constexpr std::size_t MaxAddresses = 65'536;

    struct Count {
        double left = 0;
        Time refilled;
    };

    double Left(const Count& count, Time now) const;

    double _free, _refillSeconds;
    std::unordered_map<std::uint32_t, Count> _counts;
};

}  // namespace server
