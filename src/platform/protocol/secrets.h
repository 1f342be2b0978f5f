#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// `digits` lower-case hexadecimal digits from the system's secure random source.
std::string RandomHex(std::size_t digits);

/// A new device id, session or token: 256 random bits.
std::string NewSecret();

/// What is stored in place of a random secret. Too fast for passwords.
std::string Fingerprint(std::string_view secret);

/// A key pair, in hexadecimal, for messages that anyone can write and only its owner can read.
struct SealKeys {
    std::string publicKey;
    std::string secretKey;

    static SealKeys Generate();
};

/// Empty when the key is not one.
std::optional<std::string> Seal(std::string_view message, std::string_view publicKey);
std::optional<std::string> Unseal(std::string_view sealed, const SealKeys& keys);

/// Appends to a file that only its owner can read, creating it when missing. False when it could not be written, with
/// `errno` saying why.
bool AppendToPrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace platform
