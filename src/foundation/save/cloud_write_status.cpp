#include "foundation/save/cloud_write_status.h"

#include <fmt/core.h>

namespace game {

using platform::ErrorCode;
using platform::ServiceError;

CloudWriteStatus::Kind CloudWriteStatus::KindOf(const ServiceError& error) {
    switch (error.code) {
        case ErrorCode::Unreachable: return Kind::Unreachable;
        case ErrorCode::AccountNotFound: return Kind::AccountGone;
        case ErrorCode::NotAuthenticated: return Kind::LoggedOut;
        case ErrorCode::StorageQuotaExceeded:
        case ErrorCode::TooLarge:
        case ErrorCode::OutOfSpace:
        case ErrorCode::RateLimited: return Kind::Refused;
        default: return Kind::Failed;
    }
}

std::string CloudWriteStatus::ProblemOf(const ServiceError& error, bool builtInServer) {
    switch (error.code) {
        case ErrorCode::Unreachable: return "the server cannot be reached";
        case ErrorCode::UntrustedCertificate: return "the server's certificate is not trusted";
        case ErrorCode::AccountNotFound: return "this account no longer exists";
        case ErrorCode::NotAuthenticated: return "this device is no longer logged in to the account";
        case ErrorCode::StorageQuotaExceeded:
        case ErrorCode::TooLarge: return "the save is larger than the server keeps";
        // The game's own server writes to the player's disk, and its full disk is the one the save is on.
        case ErrorCode::OutOfSpace: return builtInServer ? "the disk is full" : "the server's disk is full";
        case ErrorCode::RateLimited: return "the server asks the game to wait";
        default: return fmt::format("the server failed ({})", platform::ErrorCodeName(error.code));
    }
}

void CloudWriteStatus::RecordBackend(const ServiceError* error, const std::string& account) {
    if (!error) {
        _backend.reset();
        _goneAccount.clear();  // Another account keeps the progress now.
        return;
    }
    _backend = *error;
    // The game logs out of it, so no later write changes this news until another account keeps a copy.
    if (KindOf(*error) == Kind::AccountGone) _goneAccount = account;
}

void CloudWriteStatus::RecordFileStore(const ServiceError* error) {
    if (error) {
        _fileStore = *error;
    } else {
        _fileStore.reset();
    }
}

const ServiceError* CloudWriteStatus::Error() const {
    // The account's copy is the one that the next start reads, so its failure is the news.
    if (_backend) return &*_backend;
    return _fileStore ? &*_fileStore : nullptr;
}

bool CloudWriteStatus::IsGamesSignInLost() const {
    // The file store answers to the games profile's sign-in, which is not the account that the words would name.
    if (_backend || !_fileStore) return false;
    const Kind kind = KindOf(*_fileStore);
    return kind == Kind::AccountGone || kind == Kind::LoggedOut;
}

CloudWriteStatus::Kind CloudWriteStatus::GetKind() const {
    const ServiceError* error = Error();
    if (!error) return Kind::Online;
    return IsGamesSignInLost() ? Kind::Failed : KindOf(*error);
}

std::string CloudWriteStatus::Problem() const {
    const ServiceError* error = Error();
    if (!error) return "";
    return IsGamesSignInLost() ? "the games profile is no longer signed in" : ProblemOf(*error, _builtInServer);
}

std::string CloudWriteStatus::GoneAccountNews() const {
    if (_goneAccount.empty()) return "";
    return fmt::format("The account {} no longer exists. Your progress on this device goes on in a new account.",
                       _goneAccount);
}

}  // namespace game
