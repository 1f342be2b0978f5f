#include "foundation/save/cloud_write_status.h"

#include <algorithm>

namespace game {

using platform::ErrorCode;
using platform::ServiceError;

namespace {

using Kind = CloudWriteStatus::Kind;
using Told = SaveProblem::Kind;

/// What a refused cloud write means, for each answer that a request can end in: what the game makes of it, and what
/// the player is told. `builtInWords` stand in for the words under the game's own server, where they differ.
struct Cause {
    ErrorCode code;
    Kind kind;
    const char* words;
    const char* builtInWords = nullptr;
};

constexpr Cause Causes[] = {
    {ErrorCode::AccountNotFound, Kind::AccountGone, "this account no longer exists"},
    {ErrorCode::InvalidEmailOrPassword, Kind::Failed, "the server failed (InvalidEmailOrPassword)"},
    {ErrorCode::InvalidParams, Kind::Failed, "the server failed (InvalidParams)"},
    {ErrorCode::EmailAddressNotAvailable, Kind::Failed, "the server failed (EmailAddressNotAvailable)"},
    {ErrorCode::AccountAlreadyRegistered, Kind::Failed, "the server failed (AccountAlreadyRegistered)"},
    {ErrorCode::NotAuthenticated, Kind::LoggedOut, "this device is no longer logged in to the account"},
    {ErrorCode::AccountNotRegistered, Kind::Failed, "the server failed (AccountNotRegistered)"},
    {ErrorCode::TooLarge, Kind::Refused, "the save is larger than the server keeps"},
    {ErrorCode::RateLimited, Kind::Refused, "the server asks the game to wait"},
    {ErrorCode::UnknownFunction, Kind::Failed, "the server failed (UnknownFunction)"},
    {ErrorCode::InternalServerError, Kind::Failed, "the server failed (InternalServerError)"},
    {ErrorCode::InvalidAuthCode, Kind::Failed, "the server failed (InvalidAuthCode)"},
    {ErrorCode::AccountAlreadyLinked, Kind::Failed, "the server failed (AccountAlreadyLinked)"},
    {ErrorCode::NotFound, Kind::Failed, "the server failed (NotFound)"},
    {ErrorCode::StorageQuotaExceeded, Kind::Refused, "the save is larger than the server keeps"},
    {ErrorCode::TooManyDevices, Kind::Failed, "the server failed (TooManyDevices)"},
    // The game's own server writes to the player's disk, and its full disk is the one the save is on.
    {ErrorCode::OutOfSpace, Kind::Refused, "the server's disk is full", "the disk is full"},
    {ErrorCode::Unreachable, Kind::Unreachable, "the server cannot be reached"},
    {ErrorCode::UntrustedCertificate, Kind::Failed, "the server's certificate is not trusted"},
    {ErrorCode::UnreadableAnswer, Kind::Failed, "the server's answer could not be read"},
};

/// A number that is none of ours, from a server that says what it likes, is a failure of its own.
constexpr Cause Unknown{ErrorCode::InternalServerError, Kind::Failed, "the server failed"};

const Cause& CauseOf(ErrorCode code) {
    const auto found = std::ranges::find(Causes, code, &Cause::code);
    return found == std::end(Causes) ? Unknown : *found;
}

/// How each kind of failure is held among the save's problems.
Told ProblemOf(Kind kind) {
    switch (kind) {
        case Kind::AccountGone: return Told::CloudAccountGone;
        case Kind::Refused: return Told::OnlineRefused;
        case Kind::Online:
        case Kind::Unreachable:
        case Kind::LoggedOut:
        case Kind::Failed: return Told::NotOnline;
    }
    return Told::NotOnline;
}

}  // namespace

CloudWriteStatus::Kind CloudWriteStatus::KindOf(const ServiceError& error) {
    return CauseOf(error.code).kind;
}

std::string CloudProblemOf(const ServiceError& error, bool builtInServer, bool ofGamesProfile) {
    const Cause& cause = CauseOf(error.code);
    // The file store answers to the games profile's sign-in, which is not the account that the words would name.
    if (ofGamesProfile && (cause.kind == Kind::AccountGone || cause.kind == Kind::LoggedOut))
        return "the games profile is no longer signed in";
    return builtInServer && cause.builtInWords ? cause.builtInWords : cause.words;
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
    const Told told = ProblemOf(GetKind());
    return SaveProblem{told, told == Told::CloudAccountGone ? _goneAccount : "", cause};
}

}  // namespace game
