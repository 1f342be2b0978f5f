#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace server {

/// The origins from which each account has been logged in to, so that its owner's own network is told from a
/// stranger's. Holds the latest ones only, in memory, so that no flood can grow it without end.
///
/// An origin is known only under the password hash that the account had when it logged in from there: a recovery sets
/// a new one and so forgets them all, also when it was finished by another process.
class KnownOrigins {
public:
    explicit KnownOrigins(std::size_t capacity = 100'000);

    void Add(std::string_view account, std::string_view origin, std::string_view passwordHash);
    bool Contains(std::string_view account, std::string_view origin, std::string_view passwordHash);

private:
    std::size_t _capacity;
    std::mutex _mutex;
    std::unordered_set<std::string> _known;
    /// Oldest first.
    std::deque<std::string> _order;
};

}  // namespace server
