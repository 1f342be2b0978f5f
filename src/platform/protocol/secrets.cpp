/*
 * Makes random secrets, fingerprints and sealed messages with libsodium, and appends to files
 * created for their owner alone. Keys, secrets and fingerprints are hex text, but sealed messages
 * are raw bytes. The public functions that use libsodium initialise it first, directly or through
 * `RandomHex`. `Unseal` needs both halves of the pair whose public key `Seal` was given.
 */
#include "platform/protocol/secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using Key = std::array<unsigned char, crypto_box_PUBLICKEYBYTES>;
// Lets one `Key` type and `KeyFromHex` serve both halves of a pair.
static_assert(crypto_box_PUBLICKEYBYTES == crypto_box_SECRETKEYBYTES);

void EnsureSodium() {
    // `sodium_init` returns 1 when it has already run, so only a negative result is a failure. The
    // result is kept, and after a failure each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("No secure random source is available");
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // libsodium also writes a terminating zero, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::optional<Key> KeyFromHex(std::string_view hex) {
    Key key{};
    if (hex.size() != key.size() * 2) return std::nullopt;
    // Without an end pointer, a character that is not hex makes this fail instead of stopping
    // early.
    if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::string RandomHex(std::size_t digits) {
    EnsureSodium();
    // One byte more than half covers odd counts: 5 digits take 3 bytes, whose 6 digits are cut to
    // 5.
    std::vector<unsigned char> bytes(digits / 2 + 1);
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes).substr(0, digits);
}

std::string NewSecret() {
    return RandomHex(64);
}

// The hash has no key, so equal secrets give equal fingerprints everywhere.
std::string Fingerprint(std::string_view secret) {
    EnsureSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), BytesOf(secret), secret.size(), nullptr, 0);
    return ToHex(hash);
}

SealKeys SealKeys::Generate() {
    EnsureSodium();
    Key publicKey{};
    Key secretKey{};
    crypto_box_keypair(publicKey.data(), secretKey.data());
    return {ToHex(publicKey), ToHex(secretKey)};
}

std::optional<std::string> Seal(std::string_view message, std::string_view publicKey) {
    EnsureSodium();
    const auto key = KeyFromHex(publicKey);
    std::string sealed(message.size() + crypto_box_SEALBYTES, '\0');
    if (!key || crypto_box_seal(WritableBytesOf(sealed), BytesOf(message), message.size(), key->data()) != 0) {
        return std::nullopt;
    }
    return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, const SealKeys& keys) {
    EnsureSodium();
    const auto publicKey = KeyFromHex(keys.publicKey);
    const auto secretKey = KeyFromHex(keys.secretKey);
    // A shorter input must be refused here, or the subtraction below would wrap to a huge size.
    if (!publicKey || !secretKey || sealed.size() < crypto_box_SEALBYTES) return std::nullopt;
    std::string message(sealed.size() - crypto_box_SEALBYTES, '\0');
    const int status = crypto_box_seal_open(WritableBytesOf(message), BytesOf(sealed), sealed.size(), publicKey->data(),
                                            secretKey->data());
    // Opening also fails when the bytes were changed or sealed for another key.
    if (status != 0) return std::nullopt;
    return message;
}

bool AppendToPrivateFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code ignored;
    // An error here can be ignored: if the folder is missing, `open` fails and sets `errno`.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    int failure = 0;
    while (!text.empty()) {
        // `write` may take only part of the text, so the loop goes on with the rest.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A result of zero sets no `errno`, so a full disk is reported for it.
            failure = written < 0 ? errno : ENOSPC;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closing can reveal a late write error, but the first failure is the one kept.
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    // The caller reads why in `errno`.
    if (failure != 0) errno = failure;
    return failure == 0;
}

}  // namespace platform
