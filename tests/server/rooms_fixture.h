#pragma once

#include <enet/enet.h>

#include <thread>

#include "platform/room_client.h"
#include "server/room_bots.h"
#include "server/server_fixture.h"

namespace server_tests {

using namespace platform;

/// A registered player who notes down what the room service tells them.
struct Player : engine::Object {
    Player(const std::string& url, const std::string& name) : device(url) {
        id = device.Register(name + "@example.com")->playerId;
        token = *device.RoomToken();
        rooms.OnRoomList.Subscribe(this, [this](const std::vector<RoomInfo>& all) { list = all; });
        rooms.OnJoinRefused.Subscribe(this, [this](JoinRefusal reason) { refusal = reason; });
        rooms.OnLeftRoom.Subscribe(this, [this] { heard.push_back("left"); });
        rooms.OnDisconnected.Subscribe(this, [this](DisconnectCause why) { cause = why; });
        rooms.OnPlayerEntered.Subscribe(this, [this](const RoomPlayer& p) { heard.push_back("+" + p.userId); });
        rooms.OnPlayerLeft.Subscribe(this, [this](const RoomPlayer& p) { heard.push_back("-" + p.userId); });
        rooms.OnRemoteCall.Subscribe(this, [this](const RemoteCall& call) {
            heard.push_back(call.method + " from " + call.senderId);
            arguments = call.arguments;
        });
    }

    Device device;
    RoomClient& rooms = device.services.Rooms();
    std::string id, token;
    std::vector<std::string> heard;
    std::vector<CallArgument> arguments;
    std::vector<RoomInfo> list;
    std::optional<JoinRefusal> refusal;
    std::optional<DisconnectCause> cause;
};

/// Connections from one address that never answer the challenge, as a process that hoards slots makes them.
struct Squatter {
    Squatter(int port, const char* from, int attempts) {
        ENetAddress local{0, 0};
        enet_address_set_host(&local, from);
        host = enet_host_create(&local, attempts, 1, 0, 0);
        ENetAddress server{0, static_cast<enet_uint16>(port)};
        enet_address_set_host(&server, "127.0.0.1");
        for (int i = 0; i < attempts; ++i) enet_host_connect(host, &server, 1, 0);
    }
    ~Squatter() { enet_host_destroy(host); }

    /// Answers the transport, and nothing else, until the time is up or `done` holds.
    void Serve(
        std::chrono::milliseconds duration, const std::function<bool()>& done = [] { return false; }) {
        const auto deadline = std::chrono::steady_clock::now() + duration;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            for (ENetEvent event; enet_host_service(host, &event, 1) > 0;) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
                // Attempts that the server ignored end here too, with no cause.
                if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.data != 0) causes.push_back(event.data);
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            }
        }
    }

    ENetHost* host = nullptr;
    int connected = 0;
    std::vector<enet_uint32> causes;
};

class RoomsTest : public ServerTest {
protected:
    bool Until(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            for (Player* player : {&ann, &bob, &cat}) player->rooms.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    bool Join(Player& player, const std::string& room, RoomOptions options = {5}) {
        player.rooms.Connect(player.id, player.token);
        player.refusal.reset();
        Until([&] { return player.rooms.IsConnectedAndReady() || !player.rooms.IsConnected(); });
        player.rooms.JoinOrCreateRoom(room, options);
        Until([&] { return player.rooms.InRoom() || player.refusal || !player.rooms.IsConnected(); });
        return player.rooms.InRoom();
    }

    Player ann{url, "ann"}, bob{url, "bob"}, cat{url, "cat"};
};

/// The server as it runs on its own, with the room limits that a test sets, and a crowd of bots from many networks.
class RoomLoadTest : public RoomsTest {
protected:
    /// The rooms' clock runs as it does for the server on its own. A test of what a burst may hold stops it, so that
    /// the burst is all there is; but a stopped clock gives back none of the pings that keep a connection alive
    /// either, so that a crowd that stays longer than their burst lasts, as it may on a busy machine, loses them all.
    enum class RoomClock { Running, Still };

    void RestartWith(server::RoomLimits rooms, RoomClock clock = RoomClock::Running) {
        const int port = server->Port();
        server.reset();
        server::SteadyClock roomClock = std::chrono::steady_clock::now;
        if (clock == RoomClock::Still) {
            roomClock = [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(roomsNow.load())); };
        }
        server.emplace(server::ServerOptions{.dataFolder = folder.Path(),
                                             .port = port,
                                             .limits = {.rooms = rooms},
                                             .clock = [this] { return now.load(); },
                                             .roomClock = std::move(roomClock)});
    }

    Bot& AddBot(int number, const std::string& token = {}) {
        const std::string id = fmt::format("bot{}", number);
        const std::string given = token.empty() ? RoomTokenOf(server->GetRecords(), id) : token;
        return *bots.emplace_back(std::make_unique<Bot>(server->Port(), AddressOf(number), id, given));
    }

    /// A bot that is seated in the room, having published these properties.
    Bot& Seat(int number, const std::string& room, RoomOptions options = {5},
              std::vector<RoomProperty> properties = {}) {
        Bot& bot = AddBot(number);
        EXPECT_TRUE(PumpUntil(All(), [&] { return bot.welcomed; })) << bot.id;
        if (!properties.empty()) bot.Send(room::SetProperties{std::move(properties)});
        bot.Send(room::JoinOrCreate{room, options});
        EXPECT_TRUE(PumpUntil(All(), [&] { return bot.Last<room::Joined>() != nullptr; })) << bot.id << " in " << room;
        return bot;
    }

    std::vector<Bot*> All() const {
        std::vector<Bot*> all;
        for (const auto& bot : bots) all.push_back(bot.get());
        return all;
    }

    /// Pumps the bots and the three players.
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return PumpUntil(All(), condition, limit, [&] {
            for (Player* player : {&ann, &bob, &cat}) player->rooms.Update();
        });
    }

    std::vector<std::unique_ptr<Bot>> bots;
};

}  // namespace server_tests
