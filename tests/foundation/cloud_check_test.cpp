#include <gtest/gtest.h>

#include "foundation/save/file_data_handler.h"
#include "platform/cloud_files.h"
#include "platform/protocol/routes.h"
#include "support/sandbox.h"

namespace game {
namespace {

using platform::ErrorCode;

/// A file store that describes every file alike, answering in the frame after it is asked.
class DescribedFiles : public platform::CloudFiles {
public:
    std::optional<platform::CloudFileInfo> info;
    ErrorCode error = ErrorCode::NotFound;

    bool IsSignedIn() const override { return true; }
    void Describe(const std::string&, platform::Reply<platform::CloudFileInfo> reply) override {
        _pending = [this, reply] {
            if (info) return reply(*info);
            reply(platform::ServiceError::Of(error, "no"));
        };
    }
    void Read(const std::string&, platform::Reply<std::string> reply) override { reply(std::string()); }
    void Write(const std::string&, std::string, platform::Reply<> reply) override { reply(platform::Done{}); }

    void Answer() {
        if (auto pending = std::exchange(_pending, nullptr)) pending();
    }

private:
    std::function<void()> _pending;
};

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
        store.Answer();
        for (int frame = 0; frame < 10 && !check; ++frame) sandbox.Step();
        ASSERT_TRUE(check) << (info ? info->size : 0);
        EXPECT_EQ(check->result, result) << (info ? info->size : 0);
        if (info) {
            EXPECT_EQ(check->size, info->size);
        }
    }
}

}  // namespace
}  // namespace game
