#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "server/fixture.h"

namespace server_tests {
namespace {

/// `hearthward-server` as an operator runs it.
class Program {
public:
    Program(const std::string& folder, std::vector<std::string> arguments, const std::string& input = {}) {
        const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("hearthward-server");
        arguments.insert(arguments.begin(), {path, "--data-dir", folder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0 || write(in[1], input.data(), input.size()) < 0) std::abort();
        close(in[1]);
        _process = fork();
        if (_process == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        _output = out[0];
    }
    ~Program() {
        if (_process > 0) End(SIGKILL);
        close(_output);
    }

    /// The last word of its first line.
    std::string Url() const {
        std::string line;
        for (char c = 0; read(_output, &c, 1) == 1 && c != '\n';) line += c;
        return line.substr(line.rfind(' ') + 1);
    }

    /// The exit status, after the signal if one is given.
    int End(int signal = 0) {
        kill(_process, signal);
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _process = 0;
    int _output = -1;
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

}  // namespace
}  // namespace server_tests
