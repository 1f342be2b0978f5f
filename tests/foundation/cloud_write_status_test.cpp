#include <gtest/gtest.h>

#include "foundation/save/cloud_write_status.h"

namespace game {
namespace {

using platform::ErrorCode;
using platform::ServiceError;
using Kind = CloudWriteStatus::Kind;

// Every answer that a request can end in has its kind, the words that a player can act on, and the problem that the
// save holds, and a full disk is the player's own only under the game's own server. The table names every code.
TEST(CloudWriteStatus, EachCauseHasItsKindAndWords) {
    using Told = SaveProblem::Kind;
    const struct {
        ErrorCode code;
        Kind kind;
        const char* words;
    } cases[] = {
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
        {ErrorCode::OutOfSpace, Kind::Refused, "the server's disk is full"},
        {ErrorCode::Unreachable, Kind::Unreachable, "the server cannot be reached"},
        {ErrorCode::UntrustedCertificate, Kind::Failed, "the server's certificate is not trusted"},
        {ErrorCode::UnreadableAnswer, Kind::Failed, "the server's answer could not be read"},
    };
    ASSERT_EQ(std::size(cases), platform::AllErrorCodes().size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [code, kind, words] = cases[i];
        SCOPED_TRACE(platform::ErrorCodeName(code));
        EXPECT_EQ(code, platform::AllErrorCodes()[i]);
        const ServiceError error = ServiceError::Of(code, "the server's own words");
        EXPECT_EQ(CloudWriteStatus::KindOf(error), kind);
        EXPECT_EQ(CloudProblemOf(error, false), words);
        if (code != ErrorCode::OutOfSpace) {
            EXPECT_EQ(CloudProblemOf(error, true), words);
        }
        CloudWriteStatus status;
        status.RecordBackend(&error, "ANN");
        EXPECT_EQ(status.GetKind(), kind);
        const Told told = kind == Kind::AccountGone ? Told::CloudAccountGone
                          : kind == Kind::Refused   ? Told::OnlineRefused
                                                    : Told::NotOnline;
        EXPECT_EQ(status.Problem(), (SaveProblem{told, told == Told::CloudAccountGone ? "ANN" : "", words}));
    }
    EXPECT_EQ(CloudProblemOf(ServiceError::Of(ErrorCode::OutOfSpace, ""), true), "the disk is full");
    // A number that a server made up is its own failure.
    const ServiceError madeUp{400, static_cast<ErrorCode>(4242), "", std::nullopt};
    EXPECT_EQ(CloudWriteStatus::KindOf(madeUp), Kind::Failed);
    EXPECT_EQ(CloudProblemOf(madeUp, false), "the server failed");
}

// The account's copy is what the next start reads, so its failure is the news; the file store's counts while the
// account's went through. An account that is gone is named until another keeps a copy.
TEST(CloudWriteStatus, TheLatestWriteOfEachStoreDecides) {
    using Told = SaveProblem::Kind;
    const ServiceError unreachable = ServiceError::Of(ErrorCode::Unreachable, "");
    const ServiceError quota = ServiceError::Of(ErrorCode::StorageQuotaExceeded, "");
    const ServiceError gone = ServiceError::Of(ErrorCode::AccountNotFound, "");
    CloudWriteStatus status;
    EXPECT_TRUE(status.IsOnline());
    EXPECT_EQ(status.Problem(), std::nullopt);

    status.RecordFileStore(&quota);
    status.RecordBackend(&unreachable, "ANN");
    EXPECT_EQ(status.GetKind(), Kind::Unreachable);
    EXPECT_EQ(status.Problem(), (SaveProblem{Told::NotOnline, "", "the server cannot be reached"}));
    status.RecordBackend(nullptr, "ANN");
    EXPECT_EQ(status.GetKind(), Kind::Refused);
    EXPECT_EQ(status.Problem(), (SaveProblem{Told::OnlineRefused, "", "the save is larger than the server keeps"}));
    status.RecordFileStore(nullptr);
    EXPECT_TRUE(status.IsOnline());
    // The file store's refusal of a sign-in is the games profile's, not the account's.
    const ServiceError signedOut = ServiceError::Of(ErrorCode::NotAuthenticated, "");
    status.RecordFileStore(&signedOut);
    EXPECT_EQ(status.GetKind(), Kind::Failed);
    EXPECT_EQ(status.Problem(), (SaveProblem{Told::NotOnline, "", "the games profile is no longer signed in"}));
    // Beside a failure of the account's own copy, that is the news, in the account's words.
    status.RecordBackend(&signedOut, "ANN");
    EXPECT_EQ(status.Problem(),
              (SaveProblem{Told::NotOnline, "", "this device is no longer logged in to the account"}));
    EXPECT_EQ(status.GetKind(), Kind::LoggedOut);
    status.RecordBackend(nullptr, "ANN");
    status.RecordFileStore(nullptr);

    status.RecordBackend(&gone, "ANN");
    EXPECT_EQ(status.Problem(), (SaveProblem{Told::CloudAccountGone, "ANN", "this account no longer exists"}));
    EXPECT_EQ(status.GoneAccount(), "ANN");
    EXPECT_EQ(SaveProblemText({Told::AccountGone, "ANN", ""}),
              "The account ANN no longer exists. Your progress on this device goes on in a new account.");
    status.RecordBackend(nullptr, "BOB");
    EXPECT_TRUE(status.IsOnline());
    EXPECT_EQ(status.GoneAccount(), "");
}

}  // namespace
}  // namespace game
