#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

/// The origins from which each account has been logged in to, so that its owner's own network is told from a
/// stranger's. Holds the latest few origins of the accounts logged in to most recently, in memory: one account that
/// logs in from ever new networks only pushes out its own, and no flood can grow it without end.
///
/// An origin is known only under the password hash that the account had when it logged in from there: a recovery sets
/// a new one and so forgets them all, also when it was finished by another process.
class KnownOrigins {
public:
    explicit KnownOrigins(std::size_t accounts = 20'000, std::size_t originsPerAccount = 8);

    void Add(std::string_view account, std::string_view origin, std::string_view passwordHash);
    bool Contains(std::string_view account, std::string_view origin, std::string_view passwordHash);

private:
    struct Account {
        std::string id;
        /// Newest first.
        std::deque<std::string> origins;
    };

    std::size_t _accounts;
    std::size_t _originsPerAccount;
    std::mutex _mutex;
    /// Most recently logged in to first.
    std::list<Account> _order;
    std::unordered_map<std::string, std::list<Account>::iterator> _byId;
};

}  // namespace server
