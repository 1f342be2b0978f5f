#pragma once

#include <thread>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/worker.h"
#include "foundation/fixtures.h"
#include "online/login/playfab_service.h"
#include "platform/platform_services.h"
#include "server/records.h"
#include "server/server.h"
#include "ui/framework/rewards_ui.h"

namespace game {

inline constexpr char Password[] = "a well kept secret";

inline void FillForm(playtest::Driver& game, const std::string& form, const std::string& email,
                     const std::string& password) {
    game.Tap(form + "/email");
    game.Type(email);
    game.Tap(form + "/password");
    game.Type(password);
}

/// From a first start to the tap prompt of a new, registered account.
inline void SignUp(playtest::Driver& game, const std::string& email) {
    game.UntilShown("btn-login");
    game.Tap("btn-login");
    game.Tap("sign-up-switch-button");
    FillForm(game, "sign-up-container", email, Password);
    game.Tap("button-sign-up");
    game.UntilText("status", "Tap to continue");
}

/// Closes whatever greets the player, so that the game can be tapped.
inline void DismissPopups(playtest::Driver& game) {
    for (int round = 0; round < 6; ++round) {
        game.Wait(0.5f);
        for (const char* button : {".buttonClose", "ButtonClose"}) {
            if (RewardsUI::Instance->IsActive()) {
                game.TapAt({640, 600});
            } else if (game.IsShown(button)) {
                game.Tap(button);
            }
        }
    }
}

/// The real game on a device of its own, and a server that can be stopped and started.
class OnlineTest : public testing::Test {
protected:
    OnlineTest() { StartServer(); }

    void StartServer(const server::Limits& limits = {}) {
        // The other players of a room all come from loopback here.
        server::Limits withRooms = limits;
        withRooms.rooms = {.players = 80, .connectionsPerAddress = 0, .connectionsPerNetwork = 0};
        server.emplace(server::ServerOptions{.dataFolder = serverFolder.Path(),
                                             .port = _port,
                                             .limits = withRooms,
                                             .townScenes = TownScenes(engine::BesidePrograms("content")),
                                             .embedded = true});
        _port = server->Port();
        url = server->Url();
    }

    /// Kills the game that runs, and launches it on that device at that hour of the test's day.
    void Launch(const support::TemporaryFolder& folder, double hours = 0) {
        game.reset();
        playtest::Options options = InFolder(folder);
        options.serverUrl = url;
        options.now = options.now.AddHours(hours);
        game.emplace(options);
    }

    /// Through the login screen and into town, where saving begins.
    void PlayToTown() {
        game->Start();
        game->GoTo("1.0");
        DismissPopups(*game);
    }

    /// Another client of the same server, beside the game's own.
    std::unique_ptr<platform::PlatformServices> Connect(const support::TemporaryFolder& folder) const {
        const engine::PublishingSuspended unpublished;
        return std::make_unique<platform::PlatformServices>(
            platform::PlatformSettings{.dataFolder = folder.Path(), .serverUrl = url});
    }

    static void AwaitAnswers() {
        engine::Worker::WaitUntilAllIdle();
        engine::Worker::DeliverResults();
    }

    static const std::string& PlayerId() { return PlayfabService::Instance->PlayFabId(); }

    std::string CloudSaveOf(const std::string& playerId) {
        return server->GetRecords()
            .database.Text("SELECT value FROM user_data WHERE account = ?", {playerId})
            .value_or("");
    }

    bool WasReported(const std::string& event) const {
        const auto lines = engine::ReadFile(game->DataFolder() + "/telemetry/analytics.jsonl");
        return lines && lines->find('"' + event + '"') != std::string::npos;
    }

    support::CapturedLog log;
    support::TemporaryFolder serverFolder, phone, tablet;
    std::optional<server::Server> server;
    std::string url;
    std::optional<playtest::Driver> game;

private:
    int _port = 0;
};

}  // namespace game
