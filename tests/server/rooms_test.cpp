#include <enet/enet.h>
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "platform/room_client.h"
#include "server/server_fixture.h"

namespace server_tests {
namespace {

using namespace platform;
using testing::ElementsAre;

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
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            for (Player* player : {&ann, &bob, &cat}) player->rooms.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    bool Join(Player& player, const std::string& room, int limit = 5) {
        player.rooms.Connect(player.id, player.token);
        player.refusal.reset();
        Until([&] { return player.rooms.IsConnectedAndReady(); });
        player.rooms.JoinOrCreateRoom(room, {limit});
        Until([&] { return player.rooms.InRoom() || player.refusal; });
        return player.rooms.InRoom();
    }

    Player ann{url, "ann"}, bob{url, "bob"}, cat{url, "cat"};
};

TEST_F(RoomsTest, MembersHearEachOtherInOrderUnderTheirTrueNames) {
    ASSERT_TRUE(Join(ann, "town"));
    ann.rooms.SetProperties({{"x", 3}, {"y", 4}});
    ann.rooms.SetProperties({{"x", -7}});
    ASSERT_TRUE(Until([&] { return ann.rooms.CurrentRoom()->players[0].Property("x") == -7; }));
    ASSERT_TRUE(Join(bob, "town") && Join(cat, "cellar"));
    EXPECT_EQ(bob.rooms.CurrentRoom()->Find(ann.id)->Property("y"), 4);

    const std::vector<CallArgument> arguments{std::string("text"), -5, 0.25f, true};
    cat.rooms.Call(ann.id, 1000, "ThroughTheWall", {});
    bob.rooms.Call("", 1000, "First", {});
    bob.rooms.Call(ann.id, 1000, "Second", arguments);
    bob.rooms.LeaveRoom();
    ASSERT_TRUE(Until([&] { return ann.heard.size() >= 4 && !bob.heard.empty(); }));
    EXPECT_THAT(ann.heard, ElementsAre("+" + bob.id, "First from " + bob.id, "Second from " + bob.id, "-" + bob.id));
    EXPECT_EQ(ann.arguments, arguments);
    EXPECT_THAT(bob.heard, ElementsAre("left"));
    EXPECT_TRUE(cat.heard.empty());
}

TEST_F(RoomsTest, TheLobbyFollowsTheSeats) {
    ASSERT_TRUE(Join(ann, "town", 2) && Join(bob, "town", 9));
    EXPECT_FALSE(Join(cat, "town"));
    EXPECT_EQ(cat.refusal, JoinRefusal::Full);
    EXPECT_FALSE(Join(cat, "two words"));
    EXPECT_EQ(cat.refusal, JoinRefusal::BadName);

    cat.rooms.JoinLobby();
    ASSERT_TRUE(Until([&] { return cat.list.size() == 1 && cat.list[0].playerCount == 2; }));
    ann.rooms.Disconnect();
    ASSERT_TRUE(Until([&] { return cat.list[0].playerCount == 1; }));
    bob.rooms.LeaveRoom();
    EXPECT_TRUE(Until([&] { return cat.list.empty(); }));
}

TEST_F(RoomsTest, OnlyThePlayersOwnTokenAdmitsAndTheNewestConnectionWins) {
    ASSERT_TRUE(Join(ann, "town"));
    for (const std::string& token : {bob.token, "0" + ann.token, std::string("junk")}) {
        bob.cause.reset();
        bob.rooms.Connect(ann.id, token);
        ASSERT_TRUE(Until([&] { return bob.cause.has_value(); }));
        EXPECT_EQ(bob.cause, DisconnectCause::AuthenticationFailed);
    }
    EXPECT_TRUE(ann.rooms.InRoom());

    bob.rooms.Connect(ann.id, ann.token);
    ASSERT_TRUE(Until([&] { return ann.cause.has_value(); }));
    EXPECT_EQ(ann.cause, DisconnectCause::ReplacedByNewConnection);
    EXPECT_THAT(ann.heard, ElementsAre("left"));
}

TEST_F(RoomsTest, ATokenOutlastsARestartOfTheServer) {
    bob.rooms.Reconnect();
    EXPECT_FALSE(bob.rooms.IsConnected());

    ASSERT_TRUE(Join(ann, "town"));
    Restart();
    ASSERT_TRUE(Until([&] { return !ann.rooms.IsConnected(); }));
    ann.rooms.Reconnect();
    EXPECT_TRUE(Until([&] { return ann.rooms.IsConnectedAndReady(); }));
}

TEST_F(RoomsTest, FloodsAndJunkHarmOnlyTheirSender) {
    ASSERT_TRUE(Join(ann, "town") && Join(bob, "cellar"));
    for (int i = 0; i < 2000; ++i) bob.rooms.Call("", 1000, "Spam", {});
    ASSERT_TRUE(Until([&] { return !bob.rooms.IsConnected(); }));

    ENetAddress address{0, static_cast<enet_uint16>(server->Port())};
    enet_address_set_host(&address, "127.0.0.1");
    const std::string unauthenticated = room::Encode<room::ClientMessage>(room::JoinOrCreate{"town", {5}});
    for (const std::string& junk : {unauthenticated, std::string("\x04\xff\xff\xff\xff"), std::string(50'000, 'x')}) {
        ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
        ENetEvent event;
        ASSERT_GT(enet_host_service(host, &event, 5000), 0);
        enet_peer_send(peer, 0, enet_packet_create(junk.data(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
        enet_host_destroy(host);
    }
    ASSERT_TRUE(Join(cat, "town"));
    ASSERT_TRUE(Until([&] { return !ann.heard.empty(); }));
    EXPECT_THAT(ann.heard, ElementsAre("+" + cat.id));
}

TEST_F(RoomsTest, StrangersFromOneAddressCannotKeepPlayersOut) {
    const std::size_t perAddress = server::ServerOptions{}.roomConnectionsPerAddress;
    Squatter squatter(server->Port(), "127.0.0.2", 40);  // More than the server has slots.
    squatter.Serve(std::chrono::milliseconds(500));
    EXPECT_EQ(squatter.connected, static_cast<int>(perAddress));

    // The room clock stands still, so nothing has been dropped yet: the slots left are what lets the player in.
    ASSERT_TRUE(Join(ann, "town"));
    squatter.Serve(std::chrono::milliseconds(100));
    EXPECT_TRUE(squatter.causes.empty());

    roomsNow += 4;
    squatter.Serve(std::chrono::seconds(5), [&] { return squatter.causes.size() == perAddress; });
    const auto failed = static_cast<enet_uint32>(DisconnectCause::AuthenticationFailed);
    EXPECT_EQ(squatter.causes, std::vector<enet_uint32>(perAddress, failed));
    EXPECT_TRUE(ann.rooms.InRoom());
    EXPECT_FALSE(ann.cause);
}

TEST(RoomMessages, NoDamagedPacketIsReadPastItsEnd) {
    const std::string packet =
        room::Encode<room::ClientMessage>(room::Call{"peer", 1, "Name", {std::string("a"), 2.f}});
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_FALSE(room::Decode<room::ClientMessage>(packet.substr(0, size)));
    }
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string damaged = packet;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        if (const auto message = room::Decode<room::ClientMessage>(damaged)) {
            EXPECT_EQ(room::Encode(*message), damaged);
        }
    }
}

}  // namespace
}  // namespace server_tests
