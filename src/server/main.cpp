#include <fmt/core.h>

#include <termios.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

#include "engine/core/files.h"
#include "platform/protocol/server_address.h"
#include "server/client_address.h"
#include "server/limits.h"
#include "server/records.h"
#include "server/reward_catalogue.h"
#include "server/server.h"

namespace {

constexpr int DefaultPort = 7420;
constexpr int BadUsage = 2;

void Serve(const server::ServerOptions& options) {
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const engine::FolderLock lock(options.dataFolder);
    const server::Server server(options);
    if (options.certificateFile.empty() && !platform::IsLoopback(options.address)) {
        std::cerr << "Without --cert and --key, games on other machines need a TLS proxy in front of this server.\n";
    }
    std::cout << "Listening on " << server.Url() << std::endl;
    std::cout << "Rooms on UDP " << server.RoomEndpoint() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

server::Coupon CouponOf(const std::string& code, const std::vector<std::string>& rewards, const std::string& expires) {
    server::Coupon coupon{code, {}, engine::DateTime::Parse(expires)};
    if (!expires.empty() && !coupon.expires) {
        throw std::invalid_argument(
            fmt::format("--expires: \"{}\" is not a date such as 2027-01-31", server::Shown(expires)));
    }
    // Stored, it would only tell the players who type it that it has expired.
    if (coupon.expires && coupon.expires->ToUnixSeconds() <= static_cast<double>(server::SystemClock())) {
        throw std::invalid_argument(
            fmt::format("--expires: {} has passed, so nobody could redeem the coupon", server::Shown(expires)));
    }
    for (const std::string& text : rewards) {
        const std::vector<std::string> parts = CLI::detail::split(text, ':');
        int amount = 0;
        if (parts.size() != 3 || !CLI::detail::lexical_cast(parts[2], amount)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not TYPE:ID:AMOUNT", server::Shown(text)));
        }
        coupon.rewards.push_back({parts[0], parts[1], amount});
    }
    return coupon;
}

/// The terminal's settings while a hidden answer is typed, put back should the operator stop the program then.
termios terminalBefore{};

void RestoreTerminal(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminalBefore);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Secrets come from standard input, because a command line is visible to every user of the machine. A hidden one is
/// not shown as it is typed on a terminal.
std::string Prompt(const char* what, bool hidden = false) {
    const bool hide = hidden && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminalBefore) == 0;
    // Before the prompt, so that nothing typed after it is shown.
    if (hide) {
        std::signal(SIGINT, RestoreTerminal);
        std::signal(SIGTERM, RestoreTerminal);
        termios quiet = terminalBefore;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::cerr << what << ": " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    if (hide) {
        tcsetattr(STDIN_FILENO, TCSANOW, &terminalBefore);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        // The newline that the operator typed was not shown either.
        std::cerr << '\n';
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The Hearthward server: accounts, saves, coupons and rooms. Without a command, it serves.");
    app.fallthrough()->require_subcommand(0, 1);
    server::ServerOptions options{.port = DefaultPort};
    app.add_option("--data-dir", options.dataFolder, "Folder of the database and the outbox; needed but for limits");
    app.add_option("--listen", options.address, "IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "TCP and UDP port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificateFile, "Certificate chain (PEM), for HTTPS");
    auto* key = app.add_option("--key", options.keyFile, "The certificate's private key (PEM)");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--coupons", options.couponFile, "JSON file of coupons to add")->check(CLI::ExistingFile);
    app.add_option("--room-listen", options.roomAddress, "IPv4 address of the rooms, if not that of --listen");
    app.add_option("--room-port", options.roomPort, "UDP port of the rooms, if not that of --port")
        ->check(CLI::Range(1, 65535));
    std::vector<std::string> towns;
    app.add_option("--town-scene", towns, "A scene whose rooms seat 10 and not 5, such as 1.0; may be repeated")
        ->take_all();
    const CLI::Validator isAddress(
        [](const std::string& text) {
            try {
                server::ClientAddresses({text});
                return std::string();
            } catch (const std::invalid_argument& error) {
                return std::string(error.what());
            }
        },
        "ADDRESS");
    app.add_option("--trust-proxy", options.trustedProxies,
                   "Address of a proxy whose X-Forwarded-For header names the client; may be repeated")
        ->check(isAddress)
        ->take_all();
    // Every limit the operator may set, with its default and range, from the one table that the docs quote.
    options.limits = server::Limits::Program();
    std::vector<std::int64_t> limitValues;
    for (const server::LimitRow& row : server::LimitTable()) limitValues.push_back(row.standalone);
    for (std::size_t i = 0; i < limitValues.size(); ++i) {
        const server::LimitRow& row = server::LimitTable()[i];
        if (!row.IsOption()) continue;
        const std::string unit = *row.unit ? fmt::format(" ({})", row.unit) : "";
        app.add_option(fmt::format("--{}", row.option), limitValues[i], row.meaning + unit)
            ->check(CLI::Range(row.least, row.most))
            ->capture_default_str();
    }
    std::string code, expires, account;
    std::vector<std::string> rewards;
    auto* addCoupon = app.add_subcommand("add-coupon", "Add a coupon, or replace one");
    addCoupon->add_option("code", code, "What the player types")->required();
    addCoupon->add_option("rewards", rewards, "TYPE:ID:AMOUNT, such as currency:Gem:50")->required();
    addCoupon->add_option("--expires", expires, "When it stops working, in UTC, such as 2027-01-31");
    auto* deleteAccount = app.add_subcommand("delete-account", "Delete an account with its save");
    deleteAccount->add_option("account", account, "Player id or e-mail address")->required();
    auto* listLimits = app.add_subcommand("limits", "List the limits, their defaults and ranges, in Markdown");
    auto* finishRecovery =
        app.add_subcommand("finish-recovery", "Set a new password; reads the token and the password, a line each");

    try {
        app.parse(argc, argv);
        for (std::size_t i = 0; i < limitValues.size(); ++i)
            server::LimitTable()[i].set(options.limits, limitValues[i]);
        if (*listLimits) {
            std::cout << server::LimitTableText();
            return 0;
        }
        if (options.dataFolder.empty()) throw CLI::RequiredError("--data-dir");
        if (!towns.empty()) options.townScenes = towns;
        if (app.get_subcommands().empty()) {
            Serve(options);
            return 0;
        }
        // The running server's writes go on meanwhile; each is short, and the command waits its turn among them.
        server::Records records(options.dataFolder, server::Durability::PowerLoss, server::SystemClock, {},
                                server::CommandWait);
        if (*addCoupon) {
            const server::Coupon coupon = CouponOf(code, rewards, expires);
            // Checked before anything is stored, so that no player redeems a reward that the game cannot give.
            server::CheckRewards(coupon, server::RewardCatalogue::FromContent(engine::BesidePrograms("content")));
            records.coupons.Add(coupon);
            std::cout << "Added the coupon " << server::Shown(code) << '\n';
        } else if (*deleteAccount) {
            if (!records.accounts.Delete(account)) {
                throw std::runtime_error("There is no account " + server::Shown(account));
            }
            std::cout << "Deleted the account " << server::Shown(account) << '\n';
        } else if (*finishRecovery) {
            const std::string token = Prompt("Token");
            // Asked before the password, so that a mistyped token costs no password typed in vain.
            if (!records.tokens.SubjectOf(server::TokenKind::Recovery, token)) {
                throw std::runtime_error("The recovery token is unknown, used or expired.");
            }
            const std::string playerId = records.accounts.FinishRecovery(token, Prompt("New password", true));
            std::cout << "Changed the password of " << playerId << '\n';
        }
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const server::DatabaseBusy&) {
        std::cerr << fmt::format(
            "hearthward-server: The running server kept the database busy for {} seconds, so "
            "nothing was changed. Try again.\n",
            std::chrono::duration_cast<std::chrono::seconds>(server::CommandWait).count());
        return 1;
    } catch (const std::exception& error) {
        // Whatever it quotes of its input is shown as text, so that it cannot act on the terminal.
        std::cerr << "hearthward-server: " << server::Shown(error.what()) << '\n';
        const bool misused =
            dynamic_cast<const CLI::ParseError*>(&error) || dynamic_cast<const std::invalid_argument*>(&error);
        return misused ? BadUsage : 1;
    }
}
