#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <cstring>
#include <set>

#include "platform/hosted/udp_room_client.h"
#include "platform/protocol/scene_rooms.h"
#include "server/lobby_scenes.h"
#include "server/rooms_fixture.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;
using room::SceneSeats;
using room::TownSceneSeats;

int Count(const std::vector<std::string>& heard, const std::string& line) {
    return static_cast<int>(std::ranges::count(heard, line));
}

/// Handshakes that are never finished, as from forged addresses: each address, in a network of its own, asks for
/// connections by requests written by hand, and nothing that the server answers is acknowledged.
struct Forger {
    Forger(int port, int firstAddress, int addresses, int each) : attempts(each) {
        enet_address_set_host(&server, "127.0.0.1");
        server.port = static_cast<enet_uint16>(port);
        for (int i = firstAddress; i < firstAddress + addresses; ++i) {
            ENetAddress local{0, 0};
            enet_address_set_host(&local, fmt::format("127.{}.{}.1", 3 + i / 250, i % 250).c_str());
            enet_socket_bind(sockets.emplace_back(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)), &local);
        }
        AskAgain();
    }
    ~Forger() {
        for (const ENetSocket socket : sockets) enet_socket_destroy(socket);
    }

    /// Sends each attempt that has not been answered, as a client whose request was lost asks again. The server
    /// ignores a request of an attempt that already holds an entry.
    void AskAgain() {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            for (int attempt = 0; attempt < attempts; ++attempt) {
                const auto connectId = static_cast<enet_uint32>(attempt + 1);
                if (answered.contains({i, connectId})) continue;
                std::vector<enet_uint8> datagram{ENET_PROTOCOL_MAXIMUM_PEER_ID >> 8,
                                                 ENET_PROTOCOL_MAXIMUM_PEER_ID & 0xFF};
                ENetProtocolConnect connect{};
                connect.header = {ENET_PROTOCOL_COMMAND_CONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0xFF,
                                  htons(1)};
                connect.outgoingPeerID = htons(static_cast<enet_uint16>(attempt));
                connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
                connect.mtu = htonl(1400);
                connect.windowSize = htonl(32768);
                connect.channelCount = htonl(1);
                connect.packetThrottleInterval = htonl(5000);
                connect.packetThrottleAcceleration = connect.packetThrottleDeceleration = htonl(2);
                connect.connectID = connectId;
                const auto* bytes = reinterpret_cast<const enet_uint8*>(&connect);
                datagram.insert(datagram.end(), bytes, bytes + sizeof connect);
                ENetBuffer buffer{datagram.data(), datagram.size()};
                enet_socket_send(sockets[i], &server, &buffer, 1);
            }
        }
    }

    /// How many of the attempts the server has given an entry of its table, as told by its answers.
    std::size_t Answered() {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            unsigned char datagram[1500];
            for (ssize_t length; (length = recv(sockets[i], datagram, sizeof datagram, MSG_DONTWAIT)) >= 2;) {
                const auto header = static_cast<enet_uint16>((datagram[0] << 8) | datagram[1]);
                const std::size_t offset = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
                if (static_cast<std::size_t>(length) < offset + sizeof(ENetProtocolVerifyConnect) ||
                    (datagram[offset] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
                    continue;
                }
                ENetProtocolVerifyConnect verify;
                std::memcpy(&verify, datagram + offset, sizeof verify);
                const enet_uint32 connectId = verify.connectID;
                answered.insert({i, connectId});
            }
        }
        return answered.size();
    }

    int attempts;
    ENetAddress server{};
    std::vector<ENetSocket> sockets;
    /// By the address and the attempt.
    std::set<std::pair<std::size_t, enet_uint32>> answered;
};

TEST(SceneRooms, TheGamesRoomNamesAreKnownAndTheirOptionsAreTheGames) {
    const std::optional<std::string_view> none;
    const std::pair<const char*, std::optional<std::string_view>> names[] = {
        {"1.0_Room0", "1.0"},  {"1.0_Room99", "1.0"}, {"1.0_Room", "1.0"},  {"a_Room_Room3", "a_Room"},
        {"1.0_Room100", none}, {"1.0_Room07", none},  {"1.0_Room-1", none}, {"_Room0", none},
        {"town", none},        {"1.0_Room0 ", none},
    };
    for (const auto& [room, scene] : names) EXPECT_EQ(room::SceneOfRoom(room), scene) << room;
    // Every room that the game asks for is known by the server as one of its scene, and no other.
    for (int number = 0; number <= room::SceneRoomNumbers; ++number) {
        const auto scene = number < room::SceneRoomNumbers ? std::optional<std::string_view>("1.2") : none;
        EXPECT_EQ(room::SceneOfRoom(room::SceneRoomName("1.2", number)), scene) << number;
    }
    EXPECT_EQ(room::SceneOfRoom(room::SceneRoomName("1.2", std::nullopt)), "1.2");
    const server::SceneRooms known({{"1.0"}});
    const server::SceneRooms unknown;
    const RoomOptions hostile{1, false, false}, greedy{20, true, true};
    const auto same = [](const RoomOptions& a, const RoomOptions& b) {
        return a.maxPlayers == b.maxPlayers && a.visible == b.visible && a.open == b.open;
    };
    EXPECT_TRUE(same(known.OptionsOf("1.0_Room3", hostile), {TownSceneSeats, true, true}));
    EXPECT_TRUE(same(known.OptionsOf("1.5_Room", greedy), {SceneSeats, true, true}));
    EXPECT_TRUE(same(known.OptionsOf("den", hostile), hostile));
    // Without the game's list of towns, a creator may choose only between the game's own numbers.
    EXPECT_TRUE(same(unknown.OptionsOf("1.0_Room3", hostile), {SceneSeats, true, true}));
    EXPECT_TRUE(same(unknown.OptionsOf("1.0_Room3", greedy), {TownSceneSeats, true, true}));
}

TEST_F(RoomsTest, NobodyCanHideCloseOrShrinkTheRoomOfAScene) {
    struct Case {
        const char* room;
        RoomOptions asked;
        int seats;
    };
    // As the game tells its own server, in which "1.0" is a town.
    const int port = server->Port();
    server.reset();
    server.emplace(server::ServerOptions{.dataFolder = folder.Path(),
                                         .port = port,
                                         .townScenes = std::vector<std::string>{"1.0"},
                                         .embedded = true,
                                         .clock = [this] { return now.load(); }});
    const Case cases[] = {{"1.0_Room0", {1, false, false}, TownSceneSeats},
                          {"1.5_Room0", {1, true, false}, SceneSeats},
                          {"1.5_Room", {20, false, true}, SceneSeats}};
    cat.rooms.Connect(cat.id, cat.token);
    ASSERT_TRUE(Until([&] { return cat.rooms.IsConnectedAndReady(); }));
    cat.rooms.JoinLobby();
    for (const Case& tried : cases) {
        ASSERT_TRUE(Join(ann, tried.room, tried.asked));
        EXPECT_TRUE(Join(bob, tried.room)) << tried.room;
        ASSERT_TRUE(Until([&] { return cat.list.size() == 1 && cat.list[0].playerCount == 2; })) << tried.room;
        EXPECT_EQ(cat.list[0].name, tried.room);
        EXPECT_EQ(cat.list[0].maxPlayers, tried.seats);
        ann.rooms.LeaveRoom();
        bob.rooms.LeaveRoom();
        ASSERT_TRUE(Until([&] { return cat.list.empty(); }));
    }
    // A room that the game never asks for keeps what its creator chose.
    ASSERT_TRUE(Join(ann, "den", {1, false, true}));
    EXPECT_FALSE(Join(bob, "den"));
    EXPECT_EQ(bob.refusal, JoinRefusal::Full);
}

class StandaloneRoomsTest : public RoomsTest {
protected:
    /// As an operator runs it, with the number of players that it takes on the open internet.
    void RestartStandalone() {
        const int port = server->Port();
        server.reset();
        server.emplace(server::ServerOptions{
            .dataFolder = folder.Path(),
            .port = port,
            .clock = [this] { return now.load(); },
            .roomClock =
                [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(roomsNow.load())); }});
    }
};

TEST_F(StandaloneRoomsTest, ABurstOfHandshakesFromForgedAddressesLeavesRoomForPlayers) {
    RestartStandalone();
    // As many as one address may hold of connections not yet admitted, from each of as many networks as it takes.
    const int each = static_cast<int>(server::RoomLimits{}.strangersPerAddress), addresses = 1040 / each;
    Forger forger(server->Port(), 0, addresses, each);
    // Every attempt is asked again until it has an entry; the room clock stands still, so none is given up by the
    // server, and a deadline only guards against a hang.
    int rounds = 0;
    ASSERT_TRUE(Until(
        [&] {
            if (++rounds % 100 == 0) forger.AskAgain();
            return forger.Answered() == static_cast<std::size_t>(addresses * each);
        },
        60s))
        << forger.Answered();
    EXPECT_TRUE(Join(ann, "den"));
    EXPECT_TRUE(Join(bob, "den"));
}

TEST_F(RoomsTest, TheServerSeatsNoMoreThanItsPlayersThoughItsTableHoldsMore) {
    // Here every player comes from one address, which a server would not let hold so many connections.
    const int port = server->Port();
    server.reset();
    server.emplace(server::ServerOptions{.dataFolder = folder.Path(),
                                         .port = port,
                                         .limits = {.rooms = {.connectionsPerAddress = 0, .connectionsPerNetwork = 0}},
                                         .embedded = true,
                                         .roomClock = [] { return std::chrono::steady_clock::time_point(); }});
    server::Records& records = server->GetRecords();
    const auto tokenOf = [&](const std::string& id) {
        records.database.Run("INSERT OR IGNORE INTO accounts(id, username) VALUES(?1, ?1)", {id});
        const std::string session = records.tokens.Issue(server::TokenKind::Session, id);
        return records.accounts.IssueRoomToken(id, session) + room::TokenSeparator + records.RoomKeys().publicKey;
    };
    const engine::Object owner;
    std::vector<std::unique_ptr<RoomClient>> clients;
    std::optional<DisconnectCause> cause;
    const auto enter = [&](const std::string& id) {
        RoomClient& client = *clients.emplace_back(MakeUdpRoomClient(ServerAddress::Parse(url)));
        client.OnDisconnected.Subscribe(&owner, [&](DisconnectCause why) { cause = why; });
        client.Connect(id, tokenOf(id));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!client.IsConnectedAndReady() && client.IsConnected() && std::chrono::steady_clock::now() < deadline) {
            for (const auto& each : clients) each->Update();
            std::this_thread::sleep_for(1ms);
        }
        return client.IsConnectedAndReady();
    };
    // The embedded server takes 16 players, and its table has room for 4 times as many.
    int admitted = 0;
    while (admitted < 24 && enter(fmt::format("player{}", admitted))) ++admitted;
    EXPECT_EQ(admitted, 16);
    EXPECT_EQ(cause, DisconnectCause::ServerFull);
    // A player who is in may still come in again, in place of their earlier connection.
    cause.reset();
    EXPECT_TRUE(enter("player0"));
    // The earlier connection hears of its end in a datagram of its own, which may come after the new one is in.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!cause && std::chrono::steady_clock::now() < deadline) {
        for (const auto& each : clients) each->Update();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(cause, DisconnectCause::ReplacedByNewConnection);
}

TEST_F(RoomsTest, HandshakesThatAreNeverFinishedAreGivenUpAfterThreeSeconds) {
    Forger forger(server->Port(), 0, 40, 2);  // More than the embedded server has entries for.
    ann.rooms.Connect(ann.id, ann.token);
    EXPECT_FALSE(Until([&] { return ann.rooms.IsConnectedAndReady(); }, 1s));
    ann.rooms.Disconnect();
    ASSERT_TRUE(Until([&] { return !ann.rooms.IsConnected(); }));

    roomsNow += 4;
    EXPECT_TRUE(Join(ann, "den"));
}

TEST_F(RoomsTest, AdmissionsAndTheRelayGoOnWhileTheDatabaseIsHeldByAWrite) {
    ASSERT_TRUE(Join(ann, "den") && Join(bob, "den"));
    const server::Database::Transaction write(server->GetRecords().database);  // As a large save holds it.
    ASSERT_TRUE(Join(cat, "den"));
    ann.rooms.Call(bob.id, 1000, "Hello", {});
    EXPECT_TRUE(Until([&] { return Count(bob.heard, "Hello from " + ann.id) == 1; }));
}

TEST_F(RoomsTest, TheMessageLimitHoldsForAnAccountAcrossItsConnections) {
    ASSERT_TRUE(Join(bob, "den"));
    const std::string spam = "Spam from " + ann.id;
    const auto flood = [&](int rounds) {
        for (int round = 0; round < rounds && Join(ann, "den"); ++round) {
            const int before = Count(bob.heard, spam);
            for (int i = 0; i < 390; ++i) ann.rooms.Call(bob.id, 1000, "Spam", {});
            Until([&] { return Count(bob.heard, spam) == before + 390 || !ann.rooms.IsConnected(); }, 5s);
            ann.rooms.Disconnect();
            ASSERT_TRUE(Until([&] { return !ann.rooms.IsConnected(); }));
        }
    };
    // The room clock stands still, so the allowance is not refilled: the burst is all there is.
    flood(5);
    EXPECT_LE(Count(bob.heard, spam), 400);
    EXPECT_EQ(ann.cause, DisconnectCause::ProtocolViolation);

    // Coming in again is a message too, so a spent account is not even let in.
    bool admitted = false;
    ann.rooms.Connect(ann.id, ann.token);
    ASSERT_TRUE(Until([&] { return (admitted |= ann.rooms.IsConnectedAndReady()), !ann.rooms.IsConnected(); }));
    EXPECT_FALSE(admitted);

    // A second refills a second's worth, and no more.
    roomsNow += 1;
    flood(2);
    EXPECT_LE(Count(bob.heard, spam), 500);
    EXPECT_GT(Count(bob.heard, spam), 400);

    ASSERT_TRUE(Join(cat, "den"));
    cat.rooms.Call(bob.id, 1000, "Hello", {});
    EXPECT_TRUE(Until([&] { return Count(bob.heard, "Hello from " + cat.id) == 1; }));
}

TEST_F(RoomsTest, ALogOutEndsThatSessionsRoomTokensAndConnectionAndNoOthers) {
    Device tablet(url);
    ASSERT_TRUE(tablet.LogIn("ann@example.com", "correct horse"));
    const std::string tabletToken = *tablet.RoomToken();
    ASSERT_TRUE(Join(ann, "den") && Join(bob, "den"));

    ann.device.backend.ForgetCredentials();
    engine::Worker::WaitUntilAllIdle();
    EXPECT_EQ(CodeOf(ann.device.RoomToken()), ErrorCode::NotAuthenticated);
    roomsNow += 3;
    ASSERT_TRUE(Until([&] { return ann.cause.has_value(); }));
    EXPECT_EQ(ann.cause, DisconnectCause::AuthenticationFailed);
    EXPECT_TRUE(Until([&] { return Count(bob.heard, "-" + ann.id) == 1; }));
    EXPECT_TRUE(bob.rooms.InRoom());

    ann.cause.reset();
    EXPECT_FALSE(Join(ann, "den"));
    EXPECT_EQ(ann.cause, DisconnectCause::AuthenticationFailed);
    ann.token = tabletToken;
    EXPECT_TRUE(Join(ann, "den"));
}

TEST_F(RoomsTest, ALogOutOnOneDeviceKeepsTheRoomConnectionOfAnother) {
    Device tablet(url);
    ASSERT_TRUE(tablet.LogIn("ann@example.com", "correct horse"));
    ann.token = *tablet.RoomToken();
    ASSERT_TRUE(Join(ann, "den") && Join(bob, "den") && Join(cat, "den"));

    // Cat logs out too, so that her drop shows that the tokens of the players in have been checked again.
    ann.device.backend.ForgetCredentials();
    cat.device.backend.ForgetCredentials();
    engine::Worker::WaitUntilAllIdle();
    roomsNow += 3;
    ASSERT_TRUE(Until([&] { return cat.cause.has_value(); }));
    EXPECT_FALSE(Until([&] { return ann.cause.has_value() || !ann.rooms.InRoom(); }, 300ms));
    ann.rooms.Call(bob.id, 1000, "Hello", {});
    EXPECT_TRUE(Until([&] { return Count(bob.heard, "Hello from " + ann.id) == 1; }));
}

TEST_F(RoomsTest, ARecoveryByTheOperatorsCommandDropsEveryRoomConnectionOfTheAccount) {
    ASSERT_TRUE(Join(ann, "den") && Join(bob, "den"));
    {
        // As `finish-recovery` opens the records in a process of its own.
        server::Records command(folder.Path(), server::Durability::PowerLoss);
        const std::string recovery = command.tokens.Issue(server::TokenKind::Recovery, ann.id);
        command.accounts.FinishRecovery(recovery, "a new secret");
    }
    roomsNow += 3;
    ASSERT_TRUE(Until([&] { return ann.cause.has_value(); }));
    EXPECT_EQ(ann.cause, DisconnectCause::AuthenticationFailed);
    EXPECT_TRUE(bob.rooms.InRoom());
    EXPECT_FALSE(Join(ann, "den"));
    EXPECT_TRUE(Join(cat, "den"));
}

}  // namespace
}  // namespace server_tests
