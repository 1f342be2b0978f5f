#include <gtest/gtest.h>

#include "foundation/save/cloud_write_status.h"

namespace game {
namespace {

using platform::ErrorCode;
using platform::ServiceError;
using Kind = CloudWriteStatus::Kind;

// Every answer that a cloud write can meet has words that a player can act on, and a full disk is the player's own
// only under the game's own server.
TEST(CloudWriteStatus, EachCauseHasItsWords) {
    const struct {
        ErrorCode code;
        Kind kind;
        const char* words;
    } cases[] = {
        {ErrorCode::Unreachable, Kind::Unreachable, "the server cannot be reached"},
        {ErrorCode::AccountNotFound, Kind::AccountGone, "this account no longer exists"},
        {ErrorCode::NotAuthenticated, Kind::LoggedOut, "this device is no longer logged in to the account"},
        {ErrorCode::StorageQuotaExceeded, Kind::Refused, "the save is larger than the server keeps"},
        {ErrorCode::TooLarge, Kind::Refused, "the save is larger than the server keeps"},
        {ErrorCode::OutOfSpace, Kind::Refused, "the server's disk is full"},
        {ErrorCode::RateLimited, Kind::Refused, "the server asks the game to wait"},
        {ErrorCode::UntrustedCertificate, Kind::Failed, "the server's certificate is not trusted"},
        {ErrorCode::InternalServerError, Kind::Failed, "the server failed (InternalServerError)"},
    };
    for (const auto& [code, kind, words] : cases) {
        SCOPED_TRACE(platform::ErrorCodeName(code));
        const ServiceError error = ServiceError::Of(code, "the server's own words");
        EXPECT_EQ(CloudWriteStatus::KindOf(error), kind);
        EXPECT_EQ(CloudProblemOf(error, false), words);
        if (code != ErrorCode::OutOfSpace) {
            EXPECT_EQ(CloudProblemOf(error, true), words);
        }
    }
    EXPECT_EQ(CloudProblemOf(ServiceError::Of(ErrorCode::OutOfSpace, ""), true), "the disk is full");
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
