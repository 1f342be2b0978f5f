#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "server/server_fixture.h"
#include "support/process.h"

namespace server_tests {
namespace {

/// `hearthward-server` as an operator runs it.
class Program : public support::Process {
public:
    Program(const std::string& folder, std::vector<std::string> arguments, const std::string& input = {})
        : Process(CommandLine(folder, std::move(arguments)), input) {}

    /// The last word of its first line.
    std::string Url() const {
        const std::string line = ReadLine();
        return line.substr(line.rfind(' ') + 1);
    }

private:
    static std::vector<std::string> CommandLine(const std::string& folder, std::vector<std::string> words) {
        words.insert(words.begin(), {engine::BesidePrograms("bin/hearthward-server"), "--data-dir", folder});
        return words;
    }
};

TEST(ServerProgram, AnAcknowledgedWriteSurvivesAKill) {
    const support::TemporaryFolder folder;
    Program first(folder.Path(), {"--port", "0"});
    const std::string url = first.Url();
    Device device(url);
    device.LogIn(true);
    ASSERT_TRUE(device.Save("precious"));
    first.End(SIGKILL);
    EXPECT_EQ(CodeOf(device.Save("lost")), ErrorCode::Unreachable);

    Program second(folder.Path(), {"--port", url.substr(url.rfind(':') + 1)});
    ASSERT_EQ(second.Url(), url);
    EXPECT_EQ(device.LogIn(false)->userData.at("PlayerData"), "precious");
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ServerProgram, TheOperatorsCommandsWorkOnARunningServer) {
    const support::TemporaryFolder folder;
    const auto run = [&](std::vector<std::string> arguments, const std::string& input = {}) {
        return Program(folder.Path(), std::move(arguments), input).End();
    };
    const Program server(folder.Path(), {"--port", "0"});
    Device device(server.Url());
    device.Register("ann@example.com");

    EXPECT_EQ(run({"--no-such-option"}), 2);
    EXPECT_EQ(run({"add-coupon", "GIFT", "money:Gem:5"}), 2);
    ASSERT_EQ(run({"add-coupon", "GIFT", "currency:Gem:5", "--expires", "2999-01-01"}), 0);
    const auto redeemed = Await<std::string>(
        [&](auto reply) { device.backend.RunFunction("RedeemCoupon", R"({"couponId":"GIFT"})", reply); });
    EXPECT_TRUE(engine::Json::Parse(*redeemed)["success"].AsBool());

    Await([&](auto reply) { device.backend.RequestRecovery("ann@example.com", "title", reply); });
    const std::string mail = engine::ReadFile(folder.Path() + "/outbox.tsv").value();
    ASSERT_EQ(run({"finish-recovery"}, mail.substr(mail.rfind('\t') + 1) + "new secret\n"), 0);
    EXPECT_TRUE(device.LogIn("ann@example.com", "new secret"));

    EXPECT_EQ(run({"delete-account", "ann@example.com"}), 0);
    EXPECT_EQ(run({"delete-account", "ann@example.com"}), 1);
    EXPECT_FALSE(device.LogIn("ann@example.com", "new secret"));
}

TEST(ServerProgram, ItSaysWhereTheRoomsListenAfterTheApi) {
    const support::TemporaryFolder folder;
    const Program server(folder.Path(), {"--port", "0", "--room-listen", "127.0.0.2"});
    const std::string url = server.Url();
    EXPECT_EQ(server.ReadLine(), "Rooms on UDP 127.0.0.2:" + url.substr(url.rfind(':') + 1));
}

TEST(ServerProgram, ItNeedsNothingOfTheGameWhereverItIsPut) {
    const support::TemporaryFolder folder;
    const std::filesystem::path installed = std::filesystem::path(folder.Path()) / "opt";
    std::filesystem::create_directories(installed / "bin");
    std::filesystem::copy_file(engine::BesidePrograms("bin/hearthward-server"), installed / "bin/hearthward-server");
    const support::Process server({(installed / "bin/hearthward-server").string(), "--data-dir",
                                   folder.Path() + "/data", "--port", "0", "--town-scene", "1.0", "--town-scene", "2.0",
                                   "--room-players", "2000"});
    EXPECT_THAT(server.ReadLine(), testing::StartsWith("Listening on "));
}

}  // namespace
}  // namespace server_tests
