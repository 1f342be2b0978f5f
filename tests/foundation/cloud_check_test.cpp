/*
 * Checks that a cloud copy too large to handle is recognised from its description alone, before
 * any of it is read. A fake store holds back its description until the test releases it, and
 * counts the reads that follow. The first test awaits the check directly through a small coroutine
 * and goes through the size limits; the second runs the whole load and looks at the reads made and
 * the problems recorded.
 */
#include <gtest/gtest.h>

#include "foundation/config/scenes_without_save_config.h"
#include "foundation/save/data_file_handler_service.h"
#include "foundation/save/file_data_handler.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/save_problem.h"
#include "foundation/time/ntp_time_service.h"
#include "platform/cloud_files.h"
#include "platform/hosted/udp_time_socket.h"
#include "platform/protocol/routes.h"
#include "ports/games_account.h"
#include "support/sandbox.h"

namespace game {
namespace {

using platform::ErrorCode;

/// A file store that describes every file alike, answering in the frame after it is asked.
class DescribedFiles : public platform::CloudFiles {
public:
    // When set, this is the answer for whatever name is asked; when empty, the error below is sent
    // instead.
    std::optional<platform::CloudFileInfo> info;
    ErrorCode error = ErrorCode::NotFound;
    int reads = 0;

    bool IsSignedIn() const override { return true; }
    void Describe(const std::string&, platform::Reply<platform::CloudFileInfo> reply) override {
        // The reply is kept and not called, and info and error are looked up only when it is
        // released. A second request before that replaces the first.
        _pending = [this, reply] {
            if (info) return reply(*info);
            reply(platform::ServiceError::Of(error, "no"));
        };
    }
    void Read(const std::string&, platform::Reply<std::string> reply) override {
        ++reads;
        reply(std::string());
    }
    void Write(const std::string&, std::string, platform::Reply<> reply) override { reply(platform::Done{}); }

    void Answer() {
        // The slot is emptied before the call, so a request made from inside the reply is kept for
        // the next answer and not wiped out.
        if (auto pending = std::exchange(_pending, nullptr)) pending();
    }

private:
    std::function<void()> _pending;
};

// Both parameters are references that the coroutine uses after it resumes, so the handler and the
// optional must outlive it. The optional stays empty until the check has ended, which is how the
// caller knows that it is done.
engine::Routine CheckInto(FileDataHandler& files, std::optional<CloudCheck>& check) {
    check = co_await files.CheckCloud("PlayerData");
}

// The store's own bound, where it gives one, and otherwise the largest answer: each at its value and a byte past it.
TEST(CloudCheck, AFileLargerThanAWriteCouldTakeBackOrAnAnswerCouldBringIsNotRead) {
    support::Sandbox sandbox;
    support::CapturedLog log;
    DescribedFiles store;
    FileDataHandler files(sandbox.data.Path(), store);
    constexpr auto Answer = static_cast<std::int64_t>(platform::routes::MaxBodyBytes);
    // The first number is the size and the second the store's bound, where 0 means that it gives
    // none. With a bound of 1000, a size of 1000 exists and 1001 is too large. A bound of twice
    // the largest answer does not help a file one byte over that answer: the smaller limit
    // decides.
    const struct {
        std::optional<platform::CloudFileInfo> info;
        ErrorCode error;
        SaveCheckResult result;
    } cases[] = {
        {platform::CloudFileInfo{1000, 1000}, {}, SaveCheckResult::Exists},
        {platform::CloudFileInfo{1001, 1000}, {}, SaveCheckResult::TooLarge},
        {platform::CloudFileInfo{Answer, 0}, {}, SaveCheckResult::Exists},
        {platform::CloudFileInfo{Answer + 1, 0}, {}, SaveCheckResult::TooLarge},
        {platform::CloudFileInfo{Answer + 1, 2 * Answer}, {}, SaveCheckResult::TooLarge},
        {platform::CloudFileInfo{0, 1000}, {}, SaveCheckResult::Empty},
        {std::nullopt, ErrorCode::NotFound, SaveCheckResult::NotExists},
        {std::nullopt, ErrorCode::Unreachable, SaveCheckResult::Error},
    };
    engine::Object owner;
    for (const auto& [info, error, result] : cases) {
        store.info = info;
        store.error = error;
        std::optional<CloudCheck> check;
        owner.StartRoutine(CheckInto(files, check));
        // The routine must have asked for the description by now, since the loop below only steps
        // frames and does not answer again.
        store.Answer();
        for (int frame = 0; frame < 10 && !check; ++frame) sandbox.Step();
        ASSERT_TRUE(check) << (info ? info->size : 0);
        EXPECT_EQ(check->result, result) << (info ? info->size : 0);
        if (info) {
            EXPECT_EQ(check->size, info->size);
        }
    }
}

/// A player signed in with the device's games profile, so that the start asks the file store for its copy.
class SignedInGames : public IGamesAccount {
public:
    bool HasGamesToken() const override { return true; }
};

// The start, given the store's word that its copy is larger than it could take back, reads none of it and says so.
TEST(CloudCheck, TheStartReadsNoCloudCopyLargerThanTheStoreCouldTakeBackAndSaysSo) {
    support::Sandbox sandbox;
    support::CapturedLog log;
    DescribedFiles store;
    platform::UdpTimeSocket socket;
    NtpTimeService clock(socket, "", 0);
    DataFileHandlerService files(sandbox.data.Path());
    FileDataHandler others(sandbox.data.Path(), store);
    ScenesWithoutSaveConfig scenes;
    const SignedInGames games;
    PlayerDataStorageService storage(clock, files, others, scenes);
    // Problems may stay in the list from one pass to the next, so the passes compare this count
    // before and after and do not expect a fixed total.
    const auto tooLarge = [&] {
        return std::ranges::count_if(storage.Problems(), [](const SaveProblem& problem) {
            return problem.kind == SaveProblem::Kind::CloudCopyTooLarge;
        });
    };
    for (const auto& [size, read] : {std::pair{1000, true}, {1001, false}}) {
        store.info = platform::CloudFileInfo{size, 1000};
        store.reads = 0;
        const auto problemsBefore = tooLarge();
        bool loaded = false;
        const engine::Object listener;
        storage.UnitySaveLoaded.Subscribe(&listener, [&] { loaded = true; });
        storage.LoadUnitySaveAsync();
        // An answer is offered in each frame, because the load may ask for the description some
        // frames after it starts; with nothing pending it does nothing. The limit of 20 turns a
        // load that never ends into a failed assertion and not a hang.
        for (int frame = 0; frame < 20 && !loaded; ++frame) {
            store.Answer();
            sandbox.Step();
        }
        ASSERT_TRUE(loaded) << size;
        // At 1000 bytes, exactly the bound, the copy is read, and the load still completes
        // although the fake returns empty text. At 1001 no read is made and one problem is added.
        EXPECT_EQ(store.reads > 0, read) << size;
        EXPECT_EQ(tooLarge() - problemsBefore, read ? 0 : 1) << size;
    }
}

}  // namespace
}  // namespace game
