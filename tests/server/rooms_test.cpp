/*
 * Plays three clients, ann, bob and cat, against a running room server and checks what each hears,
 * why it is refused or cut off, and what the lobby lists. A client's action takes effect later, so
 * the tests wait with Until before they assert on its outcome. Time on the server passes only when
 * a test adds to roomsNow, which makes lobby updates and the dropping of idle connections happen
 * at chosen moments. The last test needs no server and feeds cut and altered packets straight to
 * the decoder.
 */
#include <gmock/gmock.h>

#include <random>

#include "server/rooms_fixture.h"

namespace server_tests {
namespace {

using testing::ElementsAre;

TEST_F(RoomsTest, MembersHearEachOtherInOrderUnderTheirTrueNames) {
    ASSERT_TRUE(Join(ann, "town"));
    ann.rooms.SetProperties({{"x", 3}, {"y", 4}});
    ann.rooms.SetProperties({{"x", -7}});
    ASSERT_TRUE(Until([&] { return ann.rooms.CurrentRoom()->players[0].Property("x") == -7; }));
    ASSERT_TRUE(Join(bob, "town") && Join(cat, "cellar"));
    // Bob joined after both changes, so he reads the state given to a newcomer. The second
    // SetProperties named only x, and y must have survived it.
    EXPECT_EQ(bob.rooms.CurrentRoom()->Find(ann.id)->Property("y"), 4);

    const std::vector<CallArgument> arguments{std::string("text"), -5, 0.25f, true};
    // Cat sits in another room, so this call must reach nobody. The exact match on ann.heard below
    // would show it.
    cat.rooms.Call(ann.id, 1000, "ThroughTheWall", {});
    // An empty target means the others in the room: ann hears it, while bob's own list ends up
    // with nothing but "left".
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
    // The first join creates the room with room for 2. Bob's 9 does not widen it, so cat is
    // refused as the third.
    ASSERT_TRUE(Join(ann, "town", {2}) && Join(bob, "town", {9}));
    EXPECT_FALSE(Join(cat, "town"));
    EXPECT_EQ(cat.refusal, JoinRefusal::Full);
    EXPECT_FALSE(Join(cat, "two words"));
    EXPECT_EQ(cat.refusal, JoinRefusal::BadName);

    cat.rooms.JoinLobby();
    ASSERT_TRUE(Until([&] { return cat.list.size() == 1 && cat.list[0].playerCount == 2; }));
    // A change goes out once the interval since the last list has passed on the room clock, which stands still here.
    ann.rooms.Disconnect();
    ASSERT_TRUE(Until([&] { return !ann.rooms.IsConnected(); }));
    roomsNow += 1;
    // Indexing the list without a size check relies on bob still being in the town, which keeps
    // the room listed.
    ASSERT_TRUE(Until([&] { return cat.list[0].playerCount == 1; }));
    bob.rooms.LeaveRoom();
    ASSERT_TRUE(Until([&] { return !bob.rooms.InRoom(); }));
    roomsNow += 1;
    EXPECT_TRUE(Until([&] { return cat.list.empty(); }));
}

TEST_F(RoomsTest, OnlyThePlayersOwnTokenAdmitsAndTheNewestConnectionWins) {
    ASSERT_TRUE(Join(ann, "town"));
    // Another player's valid token, ann's own with one character put in front, and text that is no
    // token at all.
    for (const std::string& token : {bob.token, "0" + ann.token, std::string("junk")}) {
        // A cause left from the previous round would end the wait below at once.
        bob.cause.reset();
        bob.rooms.Connect(ann.id, token);
        ASSERT_TRUE(Until([&] { return bob.cause.has_value(); }));
        EXPECT_EQ(bob.cause, DisconnectCause::AuthenticationFailed);
    }
    EXPECT_TRUE(ann.rooms.InRoom());

    // Bob's client now presents ann's id and token, so to the server this is ann connecting again,
    // and her older connection has to go.
    bob.rooms.Connect(ann.id, ann.token);
    ASSERT_TRUE(Until([&] { return ann.cause.has_value(); }));
    EXPECT_EQ(ann.cause, DisconnectCause::ReplacedByNewConnection);
    EXPECT_THAT(ann.heard, ElementsAre("left"));
}

TEST_F(RoomsTest, ATokenOutlastsARestartOfTheServer) {
    bob.rooms.Reconnect();
    EXPECT_FALSE(bob.rooms.IsConnected());

    ASSERT_TRUE(Join(ann, "town"));
    // The restart keeps the port and the data folder, so ann's client can come back with the token
    // it already holds.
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
    // A well-formed join from a connection that never authenticated, a few raw bytes, and 50,000
    // bytes of filler.
    for (const std::string& junk : {unauthenticated, std::string("\x04\xff\xff\xff\xff"), std::string(50'000, 'x')}) {
        ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
        ENetEvent event;
        ASSERT_GT(enet_host_service(host, &event, 5000), 0);
        enet_peer_send(peer, 0, enet_packet_create(junk.data(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
        // The flush puts the queued packet on the wire first, because destroying the host discards
        // what is still waiting and does not tell the server that the peer is gone.
        enet_host_flush(host);
        enet_host_destroy(host);
    }
    ASSERT_TRUE(Join(cat, "town"));
    ASSERT_TRUE(Until([&] { return !ann.heard.empty(); }));
    // Cat's arrival is all ann may hear: neither bob's calls from the cellar nor the
    // unauthenticated join to her own room left a trace.
    EXPECT_THAT(ann.heard, ElementsAre("+" + cat.id));
}

TEST_F(RoomsTest, StrangersFromOneAddressCannotKeepPlayersOut) {
    // Connections that never answer are strangers, of whom an address holds fewer than its network may.
    const std::size_t held = server::RoomLimits{}.strangersPerAddress;
    ASSERT_LT(held, server::RoomLimits{}.strangersPerNetwork);
    Squatter squatter(server->Port(), "127.0.0.2", 80);  // More than the server has entries for.
    squatter.Serve(std::chrono::seconds(10), [&] { return squatter.connected == static_cast<int>(held); });

    // The room clock stands still, so nothing has been dropped yet: the slots left are what lets the player in.
    ASSERT_TRUE(Join(ann, "town"));
    // No stop condition is given, so this serves for the full 100 ms and lets a late connection or
    // an early drop show itself.
    squatter.Serve(std::chrono::milliseconds(100));
    EXPECT_TRUE(squatter.causes.empty());
    EXPECT_EQ(squatter.connected, static_cast<int>(held));

    roomsNow += 4;
    squatter.Serve(std::chrono::seconds(5), [&] { return squatter.causes.size() == held; });
    // ENet hands over a disconnect reason as a plain 32-bit number, hence the cast before
    // comparing.
    const auto failed = static_cast<enet_uint32>(DisconnectCause::AuthenticationFailed);
    EXPECT_EQ(squatter.causes, std::vector<enet_uint32>(held, failed));
    EXPECT_TRUE(ann.rooms.InRoom());
    EXPECT_FALSE(ann.cause);
}

TEST(RoomMessages, NoDamagedPacketIsReadPastItsEnd) {
    const std::string packet =
        room::Encode<room::ClientMessage>(room::Call{"peer", 1, "Name", {std::string("a"), 2.f}});
    // Each proper prefix is tried, from the empty packet to the one short of a single byte.
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_FALSE(room::Decode<room::ClientMessage>(packet.substr(0, size)));
    }
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string damaged = packet;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        // Some damage still gives a valid message, such as another letter inside "Name". It must
        // then encode to exactly the bytes it was read from, so nothing in the packet was skipped
        // or reinterpreted.
        if (const auto message = room::Decode<room::ClientMessage>(damaged)) {
            EXPECT_EQ(room::Encode(*message), damaged);
        }
    }
}

}  // namespace
}  // namespace server_tests
