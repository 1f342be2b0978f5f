#include "foundation/save/cloud_write_status.h"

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

std::optional<SaveProblem> CloudWriteStatus::Problem() const {
    const ServiceError* error = Error();
    if (!error) return std::nullopt;
    const bool gamesSignInLost = IsGamesSignInLost();
    const std::string cause = CloudProblemOf(*error, _builtInServer, gamesSignInLost);
    switch (GetKind()) {
        case Kind::AccountGone: return SaveProblem{SaveProblem::Kind::CloudAccountGone, _goneAccount, cause};
        case Kind::Refused: return SaveProblem{SaveProblem::Kind::OnlineRefused, "", cause};
        default: return SaveProblem{SaveProblem::Kind::NotOnline, "", cause};
    }
}

}  // namespace game
