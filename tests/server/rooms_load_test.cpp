#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/protocol/scene_rooms.h"
#include "server/room_bots.h"
#include "server/room_server.h"
#include "server/room_transport.h"
#include "server/rooms_fixture.h"
#include "support/sandbox.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;
using namespace platform::room;

constexpr auto Failed = static_cast<enet_uint32>(DisconnectCause::AuthenticationFailed);

TEST_F(RoomLoadTest, ListsAndRoomsOfAnySizeReachEveryone) {
    RestartWith({});
    // A busy scene, with the game's own room names: its list is more than a client may send.
    for (int i = 0; i < 60; ++i) Seat(i, fmt::format("1.2_Room{}", i));
    ann.rooms.Connect(ann.id, ann.token);
    ASSERT_TRUE(Pump([&] { return ann.rooms.IsConnectedAndReady(); }));
    ann.rooms.JoinLobby();
    EXPECT_TRUE(Pump([&] { return ann.list.size() == 60; })) << ann.list.size();

    // Members with as many long properties as they may have: what the room tells a newcomer is long too.
    std::vector<RoomProperty> properties;
    for (int i = 0; i < 8; ++i) properties.push_back({fmt::format("{:064}", i), i});
    Seat(100, "1.0_Room0", {10}, properties);
    Seat(101, "1.0_Room0", {10}, properties);
    ASSERT_TRUE(Join(bob, "1.0_Room0"));
    EXPECT_EQ(bob.rooms.CurrentRoom()->players.size(), 3u);
}

TEST_F(RoomLoadTest, AScenesHundredAndOneFullRoomsAreAllListedAndNoneTakesOneMore) {
    RestartWith({});
    std::vector<std::string> names;
    for (int number = 0; number <= room::SceneRoomNumbers; ++number) {
        names.push_back(
            room::SceneRoomName("1.3", number < room::SceneRoomNumbers ? std::optional<int>(number) : std::nullopt));
    }
    int seated = 0;
    for (const std::string& name : names) {
        for (int seat = 0; seat < room::SceneSeats; ++seat) Seat(seated++, name, {room::SceneSeats});
    }
    Bot& newcomer = AddBot(seated);
    ASSERT_TRUE(Pump([&] { return newcomer.welcomed; }));
    newcomer.Send(JoinLobby{});
    ASSERT_TRUE(Pump([&] { return newcomer.Last<RoomList>() != nullptr; }));
    std::vector<std::string> listed;
    for (const RoomInfo& room : newcomer.Last<RoomList>()->rooms) {
        listed.push_back(room.name);
        EXPECT_EQ(room.playerCount, room::SceneSeats) << room.name;
        EXPECT_EQ(room.maxPlayers, room::SceneSeats) << room.name;
    }
    std::ranges::sort(listed);
    std::ranges::sort(names);
    EXPECT_EQ(listed, names);
    newcomer.Send(JoinOrCreate{names.back(), {room::TownSceneSeats}});
    ASSERT_TRUE(Pump([&] { return newcomer.Last<JoinRefused>() != nullptr; }));
    EXPECT_EQ(newcomer.Last<JoinRefused>()->reason, JoinRefusal::Full);
}

TEST_F(RoomLoadTest, AListTooLongIsCutToWhatFitsWithTheRoomsThatHaveSeatsFirst) {
    constexpr std::size_t Limit = 700;
    const support::CapturedLog log;
    RestartWith({.sendBytes = Limit});
    for (int i = 0; i < 30; ++i) Seat(i, fmt::format("full{:02}", i), {1});
    for (int i = 0; i < 10; ++i) Seat(30 + i, fmt::format("open{}", i), {2});
    ann.rooms.Connect(ann.id, ann.token);
    ASSERT_TRUE(Pump([&] { return ann.rooms.IsConnectedAndReady(); }));
    ann.rooms.JoinLobby();
    ASSERT_TRUE(Pump([&] { return !ann.list.empty(); }));
    EXPECT_LT(ann.list.size(), 40u);
    EXPECT_LE(Encode<ServerMessage>(RoomList{ann.list}).size(), Limit);
    for (std::size_t i = 0; i < ann.list.size(); ++i) {
        EXPECT_EQ(ann.list[i].name.starts_with("open"), i < 10) << ann.list[i].name;
    }

    // What does not fit even so is not lost without a word.
    std::vector<RoomProperty> properties;
    for (int i = 0; i < 8; ++i) properties.push_back({fmt::format("{:064}", i), i});
    Seat(40, "long", {5}, properties);
    Bot& late = AddBot(41);
    ASSERT_TRUE(Pump([&] { return late.welcomed; }));
    late.Send(SetProperties{properties});
    late.Send(JoinOrCreate{"long", {5}});
    EXPECT_TRUE(Pump([&] { return log.Contains("could not be sent to " + AddressOf(41)); }, 3s));
}

TEST_F(RoomLoadTest, AMemberWhoStopsAcknowledgingIsDroppedAndOtherRoomsGoOn) {
    RestartWith({.unacknowledgedBytes = 64 * 1024});
    ASSERT_TRUE(Join(ann, "quiet") && Join(bob, "quiet"));
    Bot& loud = Seat(0, "loud");
    Bot& silent = Seat(1, "loud");
    const std::vector<Bot*> pumped{&loud};  // The silent one is never read again, so it acknowledges nothing.
    const std::string text(900, 'x');
    for (int i = 0; i < 300; ++i) loud.Send(Call{"", 1000, "Move", {text}});
    const auto left = [&] {
        const auto* gone = loud.Last<PlayerLeft>();
        return gone && gone->userId == silent.id;
    };
    EXPECT_TRUE(PumpUntil(pumped, left, 30s, [&] {
        ann.rooms.Update();
        bob.rooms.Update();
    }));
    ann.rooms.Call(bob.id, 1000, "Hello", {});
    EXPECT_TRUE(Pump([&] { return std::ranges::count(bob.heard, "Hello from " + ann.id) == 1; }));
    EXPECT_FALSE(loud.cause);
}

TEST_F(RoomLoadTest, AMemberInTheLobbyOnASlowLinkIsSentTheLatestListAndKeepsItsConnection) {
    // Lists go out as often as the rooms change, so that only their being held keeps the member in.
    RestartWith({.unacknowledgedBytes = 64 * 1024, .listIntervalMs = 0});
    for (int i = 0; i < 60; ++i) Seat(i, fmt::format("1.3_Room{}", i));
    Bot& slow = AddBot(60);
    ASSERT_TRUE(PumpUntil({&slow}, [&] { return slow.welcomed; }));
    slow.Send(JoinLobby{});
    ASSERT_TRUE(PumpUntil({&slow}, [&] { return slow.Last<RoomList>() != nullptr; }));
    // It reads nothing while the list changes a hundred times, each time longer than a client may send.
    Bot& busy = AddBot(61);
    ASSERT_TRUE(PumpUntil({&busy}, [&] { return busy.welcomed; }));
    const auto count = [&](auto kind) {
        return std::ranges::count_if(busy.received, [](const ServerMessage& message) {
            return std::holds_alternative<decltype(kind)>(message);
        });
    };
    for (int i = 1; i <= 100; ++i) {
        busy.Send(JoinOrCreate{"busy", {5}});
        ASSERT_TRUE(PumpUntil({&busy}, [&] { return count(Joined{}) == i; }));
        busy.Send(Leave{});
        ASSERT_TRUE(PumpUntil({&busy}, [&] { return count(Left{}) == i; }));
    }
    busy.Send(JoinOrCreate{"final", {5}});
    ASSERT_TRUE(PumpUntil({&busy}, [&] { return count(Joined{}) == 101; }));
    // Once it reads again, it has the latest list and no more than a few before it, and is still in.
    const auto latest = [&] {
        const auto* list = slow.Last<RoomList>();
        return list && list->rooms.size() == 61 &&
               std::ranges::any_of(list->rooms, [](const RoomInfo& room) { return room.name == "final"; });
    };
    EXPECT_TRUE(PumpUntil({&slow}, latest));
    EXPECT_LT(slow.received.size(), 100u);
    slow.Send(JoinOrCreate{"after", {5}});
    EXPECT_TRUE(PumpUntil(
        {&slow}, [&] { return slow.cause || slow.Last<Joined>(); }, 5s));
    EXPECT_FALSE(slow.cause);
    EXPECT_TRUE(slow.Last<Joined>());
}

TEST_F(RoomLoadTest, AListHeldForASlowMemberIsNotLostToAnotherAnswer) {
    // Each list is longer than a quarter of what a member may leave unacknowledged, so that once the slow member has
    // one that it has not acknowledged, every later one is held for it.
    RestartWith({.unacknowledgedBytes = 16 * 1024, .listIntervalMs = 0});
    for (int i = 0; i < 60; ++i) Seat(i, fmt::format("{:0>64}", i));
    Seat(60, "tiny", {1});
    Bot& slow = AddBot(61);
    ASSERT_TRUE(PumpUntil({&slow}, [&] { return slow.welcomed; }));
    slow.Send(JoinLobby{});
    ASSERT_TRUE(PumpUntil({&slow}, [&] { return slow.Last<RoomList>() != nullptr; }));
    ASSERT_GT(Encode<ServerMessage>(*slow.Last<RoomList>()).size(), 4u * 1024);
    // It reads nothing while the list changes, and last shows a room of its own.
    Bot& busy = AddBot(62);
    ASSERT_TRUE(PumpUntil({&busy}, [&] { return busy.welcomed; }));
    for (int i = 0; i < 10; ++i) {
        busy.Send(JoinOrCreate{fmt::format("busy{}", i), {5}});
        ASSERT_TRUE(PumpUntil(
            {&busy}, [&] { return busy.Last<Joined>() && busy.Last<Joined>()->name.ends_with(std::to_string(i)); }));
        busy.Send(Leave{});
        ASSERT_TRUE(PumpUntil({&busy}, [&] { return busy.received.back().index() == ServerMessage(Left{}).index(); }));
    }
    busy.Send(JoinOrCreate{"final", {5}});
    ASSERT_TRUE(PumpUntil({&busy}, [&] { return busy.Last<Joined>()->name == "final"; }));
    // The slow member asks for a full room, and is told so, before it reads again; then the list that was held for it
    // comes.
    slow.Send(JoinOrCreate{"tiny", {1}});
    ASSERT_TRUE(PumpUntil({&slow}, [&] { return slow.Last<JoinRefused>() != nullptr; }));
    EXPECT_TRUE(PumpUntil({&slow}, [&] {
        const auto* list = slow.Last<RoomList>();
        return std::ranges::any_of(list->rooms, [](const RoomInfo& room) { return room.name == "final"; });
    }));
    EXPECT_FALSE(slow.cause);
}

TEST_F(RoomLoadTest, AnAddressWhoseCredentialsKeepFailingIsRefusedBeforeTheyAreOpened) {
    RestartWith({}, RoomClock::Still);
    const std::string wrong = "wrong" + std::string(1, TokenSeparator) + server->GetRecords().RoomKeys().publicKey;
    Bot& guesser = AddBot(0, wrong);
    // Whether the attempt was answered with a challenge; a refused address is not answered at all, which shows once the
    // server has answered a request sent after it.
    int fences = 0;
    const auto attempt = [&] {
        guesser.Reconnect();
        enet_host_flush(guesser.host);
        Fence(server->Port(), AddressOf(100 + fences++));
        enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(guesser.host->socket, &wait, 0) != 0 || !(wait & ENET_SOCKET_WAIT_RECEIVE)) return false;
        EXPECT_TRUE(PumpUntil({&guesser}, [&] { return guesser.cause.has_value(); }));
        EXPECT_EQ(guesser.cause.has_value(), guesser.challenged);
        if (guesser.challenged) {
            EXPECT_EQ(guesser.cause, Failed);
        }
        return guesser.challenged;
    };
    const int free = static_cast<int>(server::RoomLimits{}.freeFailures);
    for (int i = 0; i < free; ++i) EXPECT_TRUE(attempt()) << i;
    EXPECT_FALSE(attempt());
    EXPECT_FALSE(attempt());
    // Other addresses are not held up.
    EXPECT_TRUE(Join(ann, "den"));
    // One more is checked once its time has come.
    roomsNow += static_cast<int>(server::RoomLimits{}.failureRefillSeconds);
    EXPECT_TRUE(attempt());
    EXPECT_FALSE(attempt());
}

TEST_F(RoomLoadTest, AConnectionThatPingsFarFasterThanTheTransportNeedsIsDropped) {
    RestartWith({}, RoomClock::Still);
    ASSERT_TRUE(Join(ann, "den"));
    Bot& pinger = Seat(0, "den");
    pinger.Ping(20);
    ASSERT_TRUE(Pump([&] { return pinger.cause.has_value(); }, 3s));
    EXPECT_EQ(pinger.cause, static_cast<enet_uint32>(DisconnectCause::ProtocolViolation));
    EXPECT_TRUE(Pump([&] { return std::ranges::count(ann.heard, "-" + pinger.id) == 1; }));
    // A player's own transport pings as it must, and stays.
    EXPECT_FALSE(Pump([&] { return ann.cause.has_value(); }, 1500ms));
}

TEST_F(RoomLoadTest, AConnectionWhoseDatagramsCarryOtherCommandsFarFasterThanTheTransportNeedsIsDropped) {
    // The room clock stands still, so that the burst is all there is.
    constexpr int Burst = 300;
    RestartWith({.commandBurst = Burst}, RoomClock::Still);
    ASSERT_TRUE(Join(ann, "den"));
    // A player who is sent far more than the burst by others acknowledges as much, and stays.
    // Each sender sends far less than the burst, since what is sent more than once on a busy machine counts too.
    Bot& busy = Seat(10, "den");
    std::vector<Bot*> others{&Seat(11, "den"), &Seat(12, "den"), &Seat(13, "den")};
    const std::string text(200, 'x');  // Not so much that it is more than a member may leave unacknowledged.
    for (int i = 0; i < Burst / 3; ++i) {
        ann.rooms.Call(busy.id, 1000, "Move", {text});
        for (Bot* other : others) other->Send(Call{busy.id, 1000, "Move", {text}});
    }
    EXPECT_TRUE(Pump([&] { return busy.received.size() >= Burst * 4 / 3; }, 5s));
    const std::pair<const char*, void (Bot::*)(int)> floods[] = {
        {"acknowledgements of nothing", &Bot::AcknowledgeNothing},
        {"throttle settings", &Bot::ConfigureThrottle},
    };
    for (int i = 0; const auto& [what, flood] : floods) {
        Bot& flooder = Seat(++i, "flood");
        (flooder.*flood)(200);
        ASSERT_TRUE(Pump([&] { return flooder.cause.has_value(); }, 3s)) << what;
        EXPECT_EQ(flooder.cause, static_cast<enet_uint32>(DisconnectCause::ProtocolViolation)) << what;
    }
    EXPECT_FALSE(busy.cause) << *busy.cause;
    for (Bot* other : others) EXPECT_FALSE(other->cause);
    EXPECT_FALSE(ann.cause);
}

TEST_F(RoomLoadTest, EveryKindOfMessageCountsAgainstTheAllowance) {
    RestartWith({}, RoomClock::Still);
    const std::vector<ClientMessage> kinds{
        Authenticate{},          JoinLobby{}, JoinOrCreate{"den", {5}}, Leave{}, SetProperties{{{"x", 1}}},
        Call{"", 1000, "M", {}},
    };
    std::set<std::size_t> covered;
    for (const ClientMessage& kind : kinds) covered.insert(kind.index());
    EXPECT_EQ(covered.size(), std::variant_size_v<ClientMessage>);
    // The room clock stands still, so the burst is all there is.
    const int burst = static_cast<int>(server::MessageBurst);
    for (int i = 0; const ClientMessage& kind : kinds) {
        Bot& sender = Seat(i++, "den");
        for (int sent = 0; sent <= burst && !sender.cause; ++sent) {
            sender.Send(kind);
            if (sent % 50 == 0) sender.Pump();
        }
        ASSERT_TRUE(Pump([&] { return sender.cause.has_value(); }, 3s)) << kind.index();
        EXPECT_EQ(sender.cause, static_cast<enet_uint32>(DisconnectCause::ProtocolViolation)) << kind.index();
    }
}

TEST_F(RoomLoadTest, ANewcomerOnTheEntryOfOneWhoJustLeftIsSeatedAsItself) {
    RestartWith({});
    ASSERT_TRUE(Join(ann, "den"));
    int reused = 0;
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds; ++round) {
        Bot& gone = Seat(2 * round, "den", {5}, {{"x", 7}});
        ASSERT_TRUE(Pump([&] { return std::ranges::count(ann.heard, "+" + gone.id) == 1; }));
        // From the same address: at once, so that the server most likely takes the leaving and the newcomer's request
        // together, or once the others have heard of the leaving, so that the newcomer surely has the freed entry.
        const std::string id = fmt::format("bot{}", 2 * round + 1);
        const std::string token = RoomTokenOf(server->GetRecords(), id);
        const enet_uint16 entry = gone.peer->outgoingPeerID;
        enet_peer_disconnect_now(gone.peer, 0);
        if (round % 2 == 1) {
            ASSERT_TRUE(Pump([&] { return std::ranges::count(ann.heard, "-" + gone.id) == 1; }));
        }
        Bot& newcomer = *bots.emplace_back(std::make_unique<Bot>(server->Port(), AddressOf(2 * round), id, token));
        ASSERT_TRUE(Pump([&] { return newcomer.welcomed; }));
        reused += newcomer.peer->outgoingPeerID == entry;
        newcomer.Send(JoinOrCreate{"den", {5}});
        ASSERT_TRUE(Pump([&] { return newcomer.Last<Joined>() != nullptr; }));
        std::vector<std::string> seated;
        for (const RoomPlayer& player : newcomer.Last<Joined>()->players) {
            seated.push_back(player.userId);
            EXPECT_FALSE(player.userId == id && player.Property("x")) << round;
        }
        EXPECT_EQ(seated, (std::vector<std::string>{ann.id, id})) << round;
        EXPECT_TRUE(Pump([&] { return std::ranges::count(ann.heard, "+" + id) == 1; })) << round;
        EXPECT_EQ(std::ranges::count(ann.heard, "-" + gone.id), 1) << round;
        newcomer.Send(Leave{});
        ASSERT_TRUE(Pump([&] { return std::ranges::count(ann.heard, "-" + id) == 1; })) << round;
    }
    EXPECT_GE(reused, Rounds / 2);  // The server's entry, as the peer id that a client addresses it by.
    EXPECT_FALSE(ann.cause);
}

TEST_F(RoomLoadTest, OneNetworkHoldsNoMoreThanItsShareOfConnections) {
    const server::RoomLimits limits;
    RestartWith(limits);
    const int share = static_cast<int>(limits.connectionsPerNetwork);
    for (int i = 0; i < share + 8; ++i) {
        bots.push_back(std::make_unique<Bot>(server->Port(), AddressOf(0, 1 + i), fmt::format("bot{}", i),
                                             RoomTokenOf(server->GetRecords(), fmt::format("bot{}", i))));
    }
    const auto welcomed = [&] { return std::ranges::count_if(bots, [](const auto& bot) { return bot->welcomed; }); };
    // A few at a time, since one network holds only a few connections that have not been admitted.
    ASSERT_TRUE(Pump([&] { return welcomed() == share; }, 60s)) << welcomed();
    // The network is full: another of its addresses is not even answered, while another network's is.
    EXPECT_FALSE(IsAnswered(server->Port(), AddressOf(0, 200), ConnectRequest(1), AddressOf(1)));
    EXPECT_TRUE(IsAnswered(server->Port(), AddressOf(2), ConnectRequest(1), AddressOf(3)));
    Pump([&] { return true; });
    EXPECT_EQ(welcomed(), share);
    EXPECT_TRUE(Join(ann, "den"));
}

TEST_F(RoomLoadTest, AStrangersRequestIsAnsweredOnlyWhenItComesAlone) {
    EXPECT_TRUE(IsAnswered(server->Port(), AddressOf(0), ConnectRequest(1), AddressOf(200)));
    EXPECT_FALSE(IsAnswered(server->Port(), AddressOf(1), ConnectRequest(2, 30), AddressOf(201)));
}

TEST(RoomTransportOffenders, ANewcomerOnTheEntryOfAnOffenderIsNotTakenForIt) {
    // One entry, serviced here turn by turn, so that the newcomer takes it within the turn that the offender is found.
    const auto transport = server::RoomTransport::Open("127.0.0.1", 0, 1, {});
    ASSERT_TRUE(transport);
    ENetPeer* connected = nullptr;
    const auto serviceUntil = [&](const std::vector<Bot*>& bots, const std::function<bool()>& done,
                                  std::chrono::milliseconds limit = 3s) {
        return PumpUntil(bots, done, limit, [&] {
            transport->SetNow(std::chrono::steady_clock::now());
            for (ENetEvent event; transport->Service(&event) > 0;) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) connected = event.peer;
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            }
        });
    };
    Bot offender(transport->Port(), "127.0.0.1", "", "");
    ASSERT_TRUE(serviceUntil({&offender}, [&] { return offender.connected && connected; }));
    offender.Ping(20);
    ASSERT_TRUE(serviceUntil({}, [&] { return transport->OffendersWaiting() > 0; }));
    enet_peer_disconnect_now(connected, 0);  // As the server drops it for something else in the same turn.
    connected = nullptr;
    Bot newcomer(transport->Port(), "127.0.0.2", "", "");
    ASSERT_TRUE(serviceUntil({&newcomer}, [&] { return newcomer.connected && connected; }));
    EXPECT_TRUE(transport->TakeOffenders().empty());
    // Its own pings are counted afresh.
    newcomer.Ping(20);
    ASSERT_TRUE(serviceUntil({}, [&] { return transport->OffendersWaiting() > 0; }));
    EXPECT_EQ(transport->TakeOffenders(), std::vector<ENetPeer*>{connected});
}

TEST(RoomServerChecks, AnAnswerForAConnectionThatHasEndedAdmitsNobody) {
    std::mutex mutex;
    std::condition_variable changed;
    int asked = 0;
    bool answering = false;
    const platform::SealKeys keys = platform::SealKeys::Generate();
    const auto rooms = server::RoomServer::Start({.address = "127.0.0.1",
                                                  .limits = {.players = 4},
                                                  .keys = keys,
                                                  .isValidToken =
                                                      [&](const std::string&, const std::string& token) {
                                                          std::unique_lock lock(mutex);
                                                          ++asked;
                                                          changed.notify_all();
                                                          changed.wait(lock, [&] { return answering; });
                                                          return token == "right";
                                                      },
                                                  .sceneRooms = server::SceneRooms()});
    ASSERT_TRUE(rooms);
    const auto tokenOf = [&](const std::string& secret) { return secret + TokenSeparator + keys.publicKey; };
    const auto askedFor = [&](int count) {
        return [&, count] {
            const std::scoped_lock lock(mutex);
            return asked >= count;
        };
    };
    // The first check is held until the test lets it answer, so that its answer comes after its connection ended.
    Bot first(rooms->Port(), "127.0.0.1", "ann", tokenOf("right"));
    ASSERT_TRUE(PumpUntil({&first}, askedFor(1)));
    enet_peer_disconnect_now(first.peer, 0);
    // A newcomer with a wrong token, most likely on the entry that the first one left.
    Bot second(rooms->Port(), "127.0.0.1", "ann", tokenOf("wrong"));
    ASSERT_TRUE(PumpUntil({&second}, [&] { return second.challenged; }));
    // Its credentials are in the queue behind the first's once the server has acknowledged them, since it takes in
    // what a datagram brought before the checks' answers.
    ASSERT_TRUE(PumpUntil({&second}, [&] {
        return second.peer->reliableDataInTransit == 0 && enet_list_empty(&second.peer->sentReliableCommands) &&
               enet_list_empty(&second.peer->outgoingCommands);
    }));
    {
        const std::scoped_lock lock(mutex);
        answering = true;
    }
    changed.notify_all();
    ASSERT_TRUE(PumpUntil({&second}, [&] { return second.cause.has_value(); }));
    EXPECT_FALSE(second.welcomed);
    EXPECT_EQ(second.cause, Failed);

    // The server is still there for a player whose own check admits them.
    Bot third(rooms->Port(), "127.0.0.1", "ann", tokenOf("right"));
    EXPECT_TRUE(PumpUntil({&third}, [&] { return third.welcomed; }));
}

}  // namespace
}  // namespace server_tests
