#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "online/login/account_info_popup.h"
#include "online/online_fixture.h"
#include "support/wait.h"
#include "ui/windows/offline_progress_ui_controller.h"

namespace game {
namespace {

using testing::HasSubstr;

/// A gateway in front of the server, as a web server that passes the game's requests on would be. Once the server
/// behind it is down, it answers for it with a page of its own and the status 502.
class Gateway {
public:
    explicit Gateway(int serverPort) : _serverPort(serverPort) {
        _http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (down) {
                response.status = 502;
                return response.set_content("<html><body>502 Bad Gateway</body></html>", "text/html");
            }
            httplib::Client server("127.0.0.1", _serverPort);
            httplib::Headers headers;
            if (request.has_header("Authorization"))
                headers.emplace("Authorization", request.get_header_value("Authorization"));
            const httplib::Result answer = server.Post(request.path, headers, request.body, "application/json");
            response.status = answer ? answer->status : 502;
            response.set_content(answer ? answer->body : "", "application/json");
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _listening = std::jthread([this] { _http.listen_after_bind(); });
        if (!support::WaitUntil([this] { return _http.is_running(); }))
            throw std::runtime_error("The gateway did not start");
    }
    ~Gateway() { _http.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _port); }

    std::atomic<bool> down = false;

private:
    int _serverPort, _port = 0;
    httplib::Server _http;
    std::jthread _listening;
};

class CloudWrites : public OnlineTest {
protected:
    /// A new registered player in town, whose latest save the server holds.
    void PlayRegisteredInTown(const std::string& email) {
        Launch(phone);
        SignUp(*game, email);
        game->Start();
        game->GoTo("1.0");
        DismissPopups(*game);
        SaveOnline();
    }

    void SaveOnline() {
        Storage().Save(true, true);
        game->Until("the cloud write", [] { return !Storage().Saving(); });
        game->Wait(0.5f);
    }

    /// What the account window says, and closes it again.
    std::string AccountWindowSays(const std::string& shot = {}) {
        AccountInfoPopup::Instance->ShowUiWindow();
        game->Step();
        if (const char* shots = std::getenv("HEARTHWARD_SHOTS"); shots && !shot.empty())
            game->Shot(std::string(shots) + "/" + shot + ".png");
        const auto text = [](const char* name) {
            return AccountInfoPopup::Instance->Root->Require<engine::ui::Label>(name)->Text();
        };
        std::string said = game->IsShown("yes-cloud-saves") ? text("cloud-title") : "Only this device knows you";
        if (game->IsShown("cloud-refused")) said += " | " + text("cloud-refused-text");
        game->Tap("Account/Close");
        return said;
    }
};

// The server goes away behind its gateway. Nothing of the latest progress is online, and the HUD, the account
// window and the quit all say so in the same words, until a save goes through again.
TEST_F(CloudWrites, AServerGoneBehindItsGatewayIsToldUntilItIsBack) {
    Gateway gateway(server->Port());
    url = gateway.Url();
    PlayRegisteredInTown("ann@example.com");
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
    EXPECT_EQ(AccountWindowSays(), "Your progress is saved online");

    gateway.down = true;
    SaveOnline();
    ASSERT_TRUE(game->IsShown("Hud/no-cloud-saves"));
    EXPECT_EQ(game->TextOf("Hud/no-cloud-reason"), "Not saved online: the server cannot be reached");
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/hud_not_online.png");
    EXPECT_EQ(AccountWindowSays("account_not_online"),
              "Your progress is not saved online | Your latest progress is not online: the server cannot be reached. "
              "It is safe on this device.");
    // The menu, which the HUD marks meanwhile, marks the way on to the account window.
    engine::World::FindFirst<OfflineProgressUIController>()->ShowUiWindow();
    game->Step();
    EXPECT_TRUE(game->IsShown("connected/Notification"));
    engine::World::FindFirst<OfflineProgressUIController>()->HideUiWindow();

    // Once as the game quits; the player may stay, and is asked again only at the next quit.
    engine::Runtime& runtime = *engine::Runtime::Instance;
    runtime.RequestQuit();
    game->Until(
        "the question", [&] { return game->IsShown("UnsavedQuit/Popup"); }, 10);
    EXPECT_EQ(game->TextOf("UnsavedQuit/Title"), "Not saved online");
    EXPECT_THAT(game->TextOf("UnsavedQuit/DynamicContent"), HasSubstr("the server cannot be reached"));
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/quit_not_online.png");
    game->Tap("UnsavedQuit/ButtonClose");
    game->Wait(3);
    EXPECT_FALSE(runtime.HasQuit());

    gateway.down = false;
    SaveOnline();
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
    EXPECT_EQ(AccountWindowSays(), "Your progress is saved online");
    runtime.RequestQuit();
    game->Until(
        "the game to quit", [&] { return runtime.HasQuit(); }, 10);
    EXPECT_FALSE(game->IsShown("UnsavedQuit/Popup"));
}

// The operator deletes the account during play: the game says so wherever it spoke of the account, and the next
// start names the account that is gone, not a sign-in problem, as the progress goes on in a new one.
TEST_F(CloudWrites, AnAccountDeletedDuringPlayIsNamedAsGoneUntilAnotherKeepsTheProgress) {
    PlayRegisteredInTown("bob@example.com");
    Storage().Model().InfinityTower.currency = 6;
    const std::string deleted = PlayerId();
    ASSERT_TRUE(server->GetRecords().accounts.Delete(deleted));
    SaveOnline();
    game->Until("the logout", [] { return PlayerId().empty(); });
    game->Wait(0.5f);
    EXPECT_EQ(game->TextOf("Hud/no-cloud-reason"), "Not saved online: this account no longer exists");
    EXPECT_EQ(AccountWindowSays("account_gone"),
              "Only this device knows you | Your latest progress is not online: this account no longer exists. It "
              "is safe on this device.");

    game->Relaunch();
    game->UntilText("status", "Tap to continue");
    const std::string title = game->TextOf("error-msg");
    EXPECT_THAT(title, HasSubstr("The account " + deleted + " no longer exists"));
    EXPECT_THAT(title, testing::Not(HasSubstr("Token")));
    game->Tap("tap-awaiter");
    game->UntilScene("1.0");
    EXPECT_EQ(Storage().Model().InfinityTower.currency, 6);
    EXPECT_NE(PlayerId(), deleted);

    // The new account keeps the progress now, so the next start has nothing to tell of.
    SaveOnline();
    game->Relaunch();
    game->UntilText("status", "Tap to continue");
    EXPECT_THAT(game->TextOf("error-msg"), testing::Not(HasSubstr("no longer exists")));
}

// An account deleted while the game is closed is named too, as the title offers to log in.
TEST_F(CloudWrites, AnAccountDeletedMeanwhileIsNamedAtTheStart) {
    PlayRegisteredInTown("cy@example.com");
    const std::string deleted = PlayerId();
    game->Quit();
    ASSERT_TRUE(server->GetRecords().accounts.Delete(deleted));
    Launch(phone);
    game->UntilShown("btn-login");
    EXPECT_THAT(game->TextOf("error-msg"), HasSubstr("The account " + deleted + " no longer exists"));
}

// A brand-new player whose game cannot reach its server is told which server that is.
TEST_F(CloudWrites, AServerThatCannotBeReachedAtTheFirstStartIsNamed) {
    server.reset();
    Launch(phone);
    game->UntilShown("new-game-button");
    game->Tap("new-game-button");
    game->UntilShown("retry-button");
    EXPECT_THAT(game->TextOf("retry-reason"), HasSubstr(url));
}

}  // namespace
}  // namespace game
