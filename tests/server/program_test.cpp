/*
 * Runs the built server executable as a child process and checks what an operator sees of it: its
 * lines of output, its exit status and the records it leaves in a data folder. Several processes
 * may be given the same temporary folder, which is how a command acts on the records of a server
 * still running, or a second server takes up those of a killed one. Where prompts and echo matter,
 * the child gets a pseudo-terminal instead of pipes. Servers are started on port 0, so a test must
 * read the first output line to learn the address before it can connect a device.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string_view>
#include <utility>

#include "engine/core/files.h"
#include "server/limits.h"
#include "server/records.h"
#include "server/server_fixture.h"
#include "support/process.h"

namespace server_tests {
namespace {

/// `hearthward-server` as an operator runs it.
class Program : public support::Process {
public:
    // The executable and the data folder are put in front, so `arguments` holds just what follows
    // them: options for a server, or a command's name and its operands.
    Program(const std::string& folder, std::vector<std::string> arguments, const std::string& input = {})
        : Process(CommandLine(folder, std::move(arguments)), input) {}

    /// The last word of its first line.
    std::string Url() const {
        // This consumes the line, so a test calls it once per process, and a later ReadLine gives
        // the second line. From "Listening on X" it returns "X"; without a space, npos + 1 wraps
        // to 0 and the whole line is returned.
        const std::string line = ReadLine();
        return line.substr(line.rfind(' ') + 1);
    }

private:
    static std::vector<std::string> CommandLine(const std::string& folder, std::vector<std::string> words) {
        words.insert(words.begin(), {engine::BesidePrograms("bin/hearthward-server"), "--data-dir", folder});
        return words;
    }
};

/// What a terminal showed of a program that ran at it, and its exit status.
struct Console {
    // Holds the terminal's echo as well as the program's output, so typed text appears here unless
    // the program has turned echo off.
    std::string shown;
    // Stays -1 when the program was ended by a signal and so has no exit status.
    int status = -1;
};

/// Runs `hearthward-server` at a terminal of its own, as an operator at a console does, typing each answer once its
/// prompt has been shown.
Console AtATerminal(const std::string& folder, const std::string& command,
                    const std::vector<std::pair<std::string, std::string>>& answers) {
    // O_NOCTTY keeps this from becoming the test process's own controlling terminal. The other
    // side can be opened only after grantpt and unlockpt.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) throw std::runtime_error("No terminal");
    // Both strings are made before the fork, since a child forked from a process with several
    // threads should not allocate memory before it execs. Copying the name also frees it from
    // ptsname's static buffer.
    const std::string program = engine::BesidePrograms("bin/hearthward-server"), name = ptsname(terminal);
    const pid_t child = fork();
    if (child == 0) {
        // In a new session the child has no controlling terminal, so the open below, without
        // O_NOCTTY, gives it this one.
        setsid();
        const int side = open(name.c_str(), O_RDWR);
        for (int stream : {0, 1, 2}) dup2(side, stream);
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), command.c_str(), nullptr);
        // Reached only when execl failed. _exit skips the exit handlers and buffered output that
        // the child copied from the test process.
        _exit(127);
    }
    Console console;
    // Searches all that has been shown so far, not only what is new, so a prompt that came along
    // with earlier output is still found. An empty text matches nothing and means reading until
    // the program ends.
    const auto readUntil = [&](const std::string& text) {
        // Only against a hang: the text or the program's end comes sooner, however busy the machine.
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while ((text.empty() || console.shown.find(text) == std::string::npos) &&
               std::chrono::steady_clock::now() < end) {
            pollfd readable{terminal, POLLIN, 0};
            // The short timeout lets the loop look at its deadline again even while the program is
            // silent.
            if (poll(&readable, 1, 100) <= 0) continue;
            char buffer[256];
            const ssize_t count = read(terminal, buffer, sizeof buffer);
            // On Linux the read fails with EIO, rather than returning 0, once the last descriptor
            // of the other side is closed, so both count as the end.
            if (count <= 0) return;  // The program has ended.
            console.shown.append(buffer, static_cast<std::size_t>(count));
        }
    };
    for (const auto& [prompt, answer] : answers) {
        readUntil(prompt);
        // Without its prompt an answer is not typed, nor are those after it; the caller's
        // expectations on the output and status then tell what went wrong.
        if (console.shown.find(prompt) == std::string::npos) break;
        const std::string typed = answer + "\n";
        EXPECT_EQ(write(terminal, typed.data(), typed.size()), std::ssize(typed));
    }
    // The rest is read before waiting, because a program blocked on writing to a full terminal
    // would never exit.
    readUntil("");
    int status = 0;
    waitpid(child, &status, 0);
    close(terminal);
    console.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return console;
}

TEST(ServerProgram, AnAcknowledgedWriteSurvivesAKill) {
    const support::TemporaryFolder folder;
    Program first(folder.Path(), {"--port", "0"});
    const std::string url = first.Url();
    Device device(url);
    device.LogIn(true);
    ASSERT_TRUE(device.Save("precious"));
    // SIGKILL cannot be caught, so the server gets no chance to write anything on its way out:
    // what the second one finds was in the folder already.
    first.End(SIGKILL);
    EXPECT_EQ(CodeOf(device.Save("lost")), ErrorCode::Unreachable);

    // The same port again, because the device goes on using the first server's address.
    Program second(folder.Path(), {"--port", url.substr(url.rfind(':') + 1)});
    ASSERT_EQ(second.Url(), url);
    EXPECT_EQ(device.LogIn(false)->userData.at("PlayerData"), "precious");
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ServerProgram, TheOperatorsCommandsWorkOnARunningServer) {
    const support::TemporaryFolder folder;
    // Runs one command to its end and gives its exit status: 2 for arguments that are refused, 1
    // for a command that could not be carried out.
    const auto run = [&](std::vector<std::string> arguments, const std::string& input = {}) {
        return Program(folder.Path(), std::move(arguments), input).End();
    };
    const Program server(folder.Path(), {"--port", "0"});
    Device device(server.Url());
    device.Register("ann@example.com");

    EXPECT_EQ(run({"--no-such-option"}), 2);
    // A reward that the game's content lacks is refused, naming it, before anything is stored.
    const std::pair<const char*, const char*> unknown[] = {{"money:Gem:5", "\"money:Gem\""},
                                                           {"currency:Nope:5", "currency \"Nope\""},
                                                           {"item:Straw:1", "item \"Straw\""},
                                                           {"mtx:no-skin:1", "mtx \"no-skin\""},
                                                           {"enhancement:x:1", "enhancement \"x\""}};
    for (const auto& [reward, named] : unknown) {
        // The valid reward comes first, so that a coupon stored before its second reward was
        // checked would be found by the redemption below.
        Program refused(folder.Path(), {"add-coupon", "BAD", "currency:Gem:5", reward});
        EXPECT_THAT(refused.ReadLine(), testing::HasSubstr(named)) << reward;
        EXPECT_EQ(refused.End(), 2) << reward;
    }
    const auto badCoupon = Await<std::string>(
        [&](auto reply) { device.backend.RunFunction("RedeemCoupon", R"({"couponId":"BAD"})", reply); });
    EXPECT_EQ(engine::Json::Parse(*badCoupon)["error"].AsString(), "This coupon does not exist.");
    ASSERT_EQ(run({"add-coupon", "GIFT", "currency:Gem:5", "--expires", "2999-01-01"}), 0);
    const auto redeemed = Await<std::string>(
        [&](auto reply) { device.backend.RunFunction("RedeemCoupon", R"({"couponId":"GIFT"})", reply); });
    EXPECT_TRUE(engine::Json::Parse(*redeemed)["success"].AsBool());

    Await([&](auto reply) { device.backend.RequestRecovery("ann@example.com", "title", reply); });
    const std::string mail = engine::ReadFile(folder.Path() + "/outbox.tsv").value();
    // The token is the last field of the last line, without the newline. In "a\tXYZ\n", of size 6
    // with its tab at 1, this takes 6 - 1 - 2 = 3 characters from 2 on: "XYZ".
    const std::string token = mail.substr(mail.rfind('\t') + 1, mail.size() - mail.rfind('\t') - 2);
    // A wrong token is refused before the password is asked for.
    const Console wrong = AtATerminal(folder.Path(), "finish-recovery", {{"Token: ", "not the token"}});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_THAT(wrong.shown, testing::HasSubstr("The recovery token is unknown, used or expired."));
    EXPECT_THAT(wrong.shown, testing::Not(testing::HasSubstr("password")));
    // At a terminal, the new password is not shown as it is typed.
    const Console right =
        AtATerminal(folder.Path(), "finish-recovery", {{"Token: ", token}, {"New password: ", "new secret"}});
    EXPECT_EQ(right.status, 0) << right.shown;
    EXPECT_THAT(right.shown, testing::HasSubstr("Changed the password of "));
    EXPECT_THAT(right.shown, testing::Not(testing::HasSubstr("new secret")));
    EXPECT_TRUE(device.LogIn("ann@example.com", "new secret"));
    // From a pipe, as a script gives them, both come a line each.
    Await([&](auto reply) { device.backend.RequestRecovery("ann@example.com", "title", reply); });
    const std::string next = engine::ReadFile(folder.Path() + "/outbox.tsv").value();
    // Here the mail's own newline is kept, as it ends the token's line of input. A second recovery
    // was requested because the first token has been used.
    ASSERT_EQ(run({"finish-recovery"}, next.substr(next.rfind('\t') + 1) + "newer secret\n"), 0);
    EXPECT_TRUE(device.LogIn("ann@example.com", "newer secret"));

    EXPECT_EQ(run({"delete-account", "ann@example.com"}), 0);
    EXPECT_EQ(run({"delete-account", "ann@example.com"}), 1);
    EXPECT_FALSE(device.LogIn("ann@example.com", "newer secret"));
}

TEST(ServerProgram, TheOperatorsCommandsRefuseWhatNobodyCouldUseSayingWhyInPlainText) {
    const support::TemporaryFolder folder;
    // An expiry is the start of its day, so today's has passed too.
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    // The day is taken in UTC, as system_clock counts it, and padded with zeros to the form that
    // `--expires` takes.
    const std::string today = fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()),
                                          static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    // Named so that it outlives the table below, which keeps only a pointer to its characters.
    const std::string todayPassed = today + " has passed";
    // One literal below is split because a hex escape takes every hex digit after it: joined,
    // "\x9b1m" would be read as the escape \x9b1.
    const struct {
        std::vector<std::string> arguments;
        // A part of the first line of output, with control characters in the escaped form in which
        // they are to be printed.
        const char* named;
        int status;
    } cases[] = {
        {{"add-coupon", "C10", "currency:Gem:5", "--expires", "2001-01-01"}, "2001-01-01 has passed", 2},
        {{"add-coupon", "C14", "currency:Gem:5", "--expires", today}, todayPassed.c_str(), 2},
        {{"add-coupon", "C\x1b[31mX", "currency:Gem:5"}, "\"C\\x1b[31mX\" holds a control character", 2},
        {{"add-coupon", "C\x07", "currency:Gem:5"}, "\\x07", 2},
        {{"add-coupon", "C\x7f", "currency:Gem:5"}, "\\x7f", 2},
        {{"add-coupon",
          "C\xc2\x9b"
          "1m",
          "currency:Gem:5"},
         "\\xc2\\x9b1m",
         2},
        {{"add-coupon", "C\xff", "currency:Gem:5"}, "\\xff", 2},
        {{"add-coupon", "C11", "currency:G\x1bm:5"}, "reward's id \"G\\x1bm\"", 2},
        {{"add-coupon", "C12", "curr\x1bncy:Gem:5"}, "\\x1b", 2},
        {{"add-coupon", "C13", "currency:Gem:x\x1b"}, "\"currency:Gem:x\\x1b\" is not TYPE:ID:AMOUNT", 2},
        {{"delete-account", "\x1b]0;owned\x07"}, "There is no account \\x1b]0;owned\\x07", 1},
    };
    for (const auto& [arguments, named, status] : cases) {
        Program refused(folder.Path(), arguments);
        const std::string line = refused.ReadLine();
        EXPECT_THAT(line, testing::HasSubstr(named)) << arguments[1];
        // The raw bytes must not reach the operator's terminal, which could act on them.
        EXPECT_EQ(line.find_first_of("\x1b\x07\x7f\xff"), std::string::npos) << line;
        EXPECT_EQ(refused.End(), status) << line;
    }
    // Nothing of them was stored, while a code of letters beyond ASCII and a later expiry are taken.
    server::Records records(folder.Path(), server::Durability::ProcessCrash);
    EXPECT_EQ(records.database.Text("SELECT count(*) FROM coupons"), "0");
    // É is the bytes c3 89 in UTF-8, and 89 alone lies in the range of the C1 control characters,
    // so a check by bytes instead of characters would refuse this code.
    Program added(folder.Path(), {"add-coupon", "ÉTÉ", "currency:Gem:5", "--expires", "2999-01-01"});
    EXPECT_EQ(added.ReadLine(), "Added the coupon ÉTÉ");
    EXPECT_EQ(added.End(), 0);
}

TEST(ServerProgram, ItsLimitsAreTheOnesTheDocsQuoteAndTheServerKeeps) {
    const support::Process listing({engine::BesidePrograms("bin/hearthward-server"), "limits"});
    std::string listed;
    // An empty line ends the listing, and each line gets back the newline that ReadLine took off.
    for (std::string line = listing.ReadLine(); !line.empty(); line = listing.ReadLine()) listed += line + '\n';
    EXPECT_EQ(listed, server::LimitTableText());
    // The docs are looked for beside the real content folder, with links resolved. An unreadable
    // file becomes an empty text, which fails the expectation below instead of throwing.
    const std::string docs =
        engine::ReadFile(std::filesystem::canonical(engine::BesidePrograms("content")).parent_path() / "docs" /
                         "server.md")
            .value_or("");
    EXPECT_THAT(docs, testing::HasSubstr("<!-- limits -->\n" + listed + "<!-- end of limits -->"));

    // Where the prose names a limit's figure, as "`--disk-reserve` (256 MB" or "`known-networks` (8", it is the
    // table's; and these sections give no figure but so.
    const std::pair<const char*, const char*> quoting[] = {
        {"## Limits on one address", "The origin is the peer's address"},
        {"## Quotas", "## Rooms"},
    };
    for (const server::LimitRow& row : server::LimitTable()) {
        const std::string named = fmt::format("`{}{}` (", row.IsOption() ? "--" : "", row.option);
        const std::string figure = fmt::format("{}{}{}", row.standalone, *row.unit ? " " : "", row.unit);
        for (std::size_t at = docs.find(named); at != std::string::npos; at = docs.find(named, at + 1)) {
            // Only the start is compared, so a table's 8 would accept "(80" here; the section
            // check below then finds the 0 left over.
            EXPECT_TRUE(docs.substr(at + named.size()).starts_with(figure)) << row.option;
        }
    }
    for (const auto& [first, last] : quoting) {
        const std::size_t from = docs.find(first), to = docs.find(last);
        // A heading that is missing gives npos, which is less than nothing, so this fails before
        // substr could throw.
        ASSERT_LT(from, to) << first;
        std::string section = docs.substr(from, to - from);
        for (const server::LimitRow& row : server::LimitTable()) {
            const std::string named = fmt::format("`{}{}` ({}", row.IsOption() ? "--" : "", row.option, row.standalone);
            // After the erase, `at` is already the start of the text that followed, so the search
            // goes on from there.
            for (std::size_t at = section.find(named); at != std::string::npos; at = section.find(named, at)) {
                section.erase(at, named.size());
            }
        }
        // Error codes with their status, and a few words that only look like figures.
        section = std::regex_replace(section, std::regex(R"(\(\d+, HTTP \d+\))"), "");
        for (const char* notALimit : {"IPv4", "IPv6", "/24", "/64", "/56", "429", "about 50 KB"}) {
            for (std::size_t at = section.find(notALimit); at != std::string::npos; at = section.find(notALimit)) {
                section.erase(at, std::strlen(notALimit));
            }
        }
        const std::size_t stray = section.find_first_of("0123456789");
        // The message is built only on failure, so substr is not called with npos, which would
        // throw.
        EXPECT_EQ(stray, std::string::npos) << "a figure not from the table: " << section.substr(stray, 60);
    }
    // The documented proxy holds the server's own shares of connections.
    const auto figureOf = [](std::string_view option) {
        const auto& table = server::LimitTable();
        const auto row = std::ranges::find_if(table, [&](const server::LimitRow& one) { return one.option == option; });
        // An option that the table lacks gives -1, which no line of the documented proxy should
        // hold, so a renamed option fails the test.
        return row == table.end() ? -1 : row->standalone;
    };
    for (const auto& [zone, option] : {std::pair{"hearthward_connections", "connections-per-address"},
                                       std::pair{"hearthward_networks", "connections-per-network"}}) {
        EXPECT_NE(docs.find(fmt::format("limit_conn {} {};", zone, figureOf(option))), std::string::npos) << option;
    }
    // Each column is what a server of its kind is given without options.
    const server::Limits builtIn = server::Limits::BuiltIn(), program = server::Limits::Program(),
                         inGame = server::Limits{}.For(true);
    // Default limits resolved for a server within the game must come to the same figures as the
    // built-in ones.
    for (const server::LimitRow& row : server::LimitTable()) {
        EXPECT_EQ(row.get(program), row.standalone) << row.option;
        EXPECT_EQ(row.get(builtIn), row.builtIn) << row.option;
        EXPECT_EQ(row.get(inGame), row.builtIn) << row.option;
    }
    // The server on its own serves more than the game's, which serves one player.
    const server::Limits alone = server::Limits{}.For(false);
    EXPECT_EQ(alone.httpThreads, program.httpThreads);
    EXPECT_EQ(alone.rooms.players, program.rooms.players);
    EXPECT_GT(program.httpThreads, builtIn.httpThreads);
    EXPECT_GT(program.rooms.players, builtIn.rooms.players);
}

TEST(ServerProgram, ItSaysWhereTheRoomsListenAfterTheApi) {
    const support::TemporaryFolder folder;
    const Program server(folder.Path(), {"--port", "0", "--room-listen", "127.0.0.2"});
    const std::string url = server.Url();
    // Url has taken the first line, so this is the second. The rooms have an address of their own
    // but the API's port number, even when that was picked by the system.
    EXPECT_EQ(server.ReadLine(), "Rooms on UDP 127.0.0.2:" + url.substr(url.rfind(':') + 1));
}

TEST(ServerProgram, ItNeedsNothingOfTheGameWhereverItIsPut) {
    const support::TemporaryFolder folder;
    const std::filesystem::path installed = std::filesystem::path(folder.Path()) / "opt";
    std::filesystem::create_directories(installed / "bin");
    // Only the executable is copied, so whatever it might look for beside itself, such as the
    // content folder, is not there.
    std::filesystem::copy_file(engine::BesidePrograms("bin/hearthward-server"), installed / "bin/hearthward-server");
    // A plain Process, because Program would run the executable beside the tests rather than this
    // copy.
    const support::Process server({(installed / "bin/hearthward-server").string(), "--data-dir",
                                   folder.Path() + "/data", "--port", "0", "--town-scene", "1.0", "--town-scene", "2.0",
                                   "--room-players", "2000"});
    EXPECT_THAT(server.ReadLine(), testing::StartsWith("Listening on "));
}

}  // namespace
}  // namespace server_tests
