/*
 * Hashes and checks passwords through libsodium. Each function initialises the library itself, so
 * neither needs a setup call first.
 */
#include "server/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

constexpr unsigned long long Passes = 2;
constexpr std::size_t MemoryBytes = 19 * 1024 * 1024;

}  // namespace

std::string HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    // Initialising again returns 1, so only a negative result is a failure.
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash, password.data(), password.size(), Passes, MemoryBytes,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("A password could not be hashed");
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    // The hash made here is thrown away; only its cost matters.
    if (hash.empty()) {
        HashPassword(password);
        return false;
    }
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
