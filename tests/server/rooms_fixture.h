#pragma once

#include <enet/enet.h>

#include <thread>

#include "platform/room_client.h"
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

}  // namespace server_tests
