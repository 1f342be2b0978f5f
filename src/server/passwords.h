#pragma once

#include <string>
#include <string_view>

namespace server {

/// A salted Argon2id hash that names its own costs. Slow on purpose: call it outside a transaction.
std::string HashPassword(std::string_view password);

/// An empty hash matches nothing but takes as long, so that timing does not tell which addresses have accounts.
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace server
