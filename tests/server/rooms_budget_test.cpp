#include <gmock/gmock.h>

#include <cstring>

#include "server/room_bots.h"
#include "server/room_transport.h"
#include "server/rooms_fixture.h"

namespace server_tests {
namespace {

using namespace std::chrono_literals;
namespace room = platform::room;

/// A room transport serviced here, turn by turn, with the connections that it has taken in.
struct Turns {
    explicit Turns(const server::RoomLimits& limits = {}, std::size_t entries = 64)
        : transport(server::RoomTransport::Open("127.0.0.1", 0, entries, limits)) {}

    /// One turn: everything that has come is taken in.
    void Turn() {
        transport->SetNow(std::chrono::steady_clock::now());
        for (ENetEvent event; transport->Service(&event) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected.push_back(event.peer);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                ++received;
                enet_packet_destroy(event.packet);
            }
        }
        for (ENetPeer* peer : transport->TakeOffenders()) offenders.push_back(peer);
    }

    bool Until(const std::vector<Bot*>& bots, const std::function<bool()>& done) {
        return PumpUntil(bots, done, 30s, [this] { Turn(); });
    }

    /// Entries of the table that are taken, by anyone from this address.
    int Held(const std::string& from) const {
        ENetAddress address{};
        enet_address_set_host(&address, from.c_str());
        int held = 0;
        for (std::size_t i = 0; i < transport->Host()->peerCount; ++i) {
            const ENetPeer& peer = transport->Host()->peers[i];
            held += peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == address.host;
        }
        return held;
    }

    std::unique_ptr<server::RoomTransport> transport;
    std::vector<ENetPeer*> connected, offenders;
    int received = 0;
};

/// One command written by hand after the datagram's header, as a hostile client sends it.
template <typename Command>
void SendCommand(Bot& bot, const Command& command, std::size_t payload) {
    const auto header = static_cast<enet_uint16>(bot.peer->outgoingPeerID |
                                                 (bot.peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    std::vector<enet_uint8> datagram{static_cast<enet_uint8>(header >> 8), static_cast<enet_uint8>(header)};
    const auto* bytes = reinterpret_cast<const enet_uint8*>(&command);
    datagram.insert(datagram.end(), bytes, bytes + sizeof command);
    datagram.insert(datagram.end(), payload, 'x');
    ENetBuffer buffer{datagram.data(), datagram.size()};
    enet_socket_send(bot.host->socket, &bot.peer->address, &buffer, 1);
}

TEST(RoomTransportBudget, AClientsMessageIsReliableWholeAndLittleAheadOfTheOneAwaited) {
    const server::RoomLimits limits;
    enum class Kind { Reliable, Unreliable, Unsequenced, FragmentOfAMillion, FragmentOfTwo };
    const struct Case {
        const char* what;
        Kind kind;
        bool admitted;
        std::size_t ahead;
        std::size_t length;
        enet_uint8 channel;
        bool offends;
    } cases[] = {
        {"a stranger's message as far ahead as it may be", Kind::Reliable, false, limits.strangerMessagesAhead, 1, 0,
         false},
        {"a stranger's one further", Kind::Reliable, false, limits.strangerMessagesAhead + 1, 1, 0, true},
        {"a player's message as far ahead as it may be", Kind::Reliable, true, limits.memberMessagesAhead, 1, 0, false},
        {"a player's one further", Kind::Reliable, true, limits.memberMessagesAhead + 1, 1, 0, true},
        {"a player's message far ahead, which the transport would still hold", Kind::Reliable, true, 0x4000, 1, 0,
         true},
        {"a message as long as a client sends", Kind::Reliable, true, 2, room::MaxClientPacketBytes, 0, false},
        {"a byte longer", Kind::Reliable, true, 2, room::MaxClientPacketBytes + 1, 0, true},
        {"another channel", Kind::Reliable, true, 2, 1, 1, true},
        {"an unreliable message", Kind::Unreliable, true, 2, 1, 0, true},
        {"an unsequenced message", Kind::Unsequenced, true, 2, 1, 0, true},
        {"the start of a message of a million fragments", Kind::FragmentOfAMillion, false, 2, 1, 0, true},
        {"half a message of two fragments, from a player", Kind::FragmentOfTwo, true, 2, 512, 0, true},
    };
    for (int number = 0; const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        Turns turns(limits);
        Bot bot(turns.transport->Port(), AddressOf(number++), "", "");
        ASSERT_TRUE(turns.Until({&bot}, [&] { return bot.connected && !turns.connected.empty(); }));
        ENetPeer* peer = turns.connected.front();
        if (tried.admitted) turns.transport->Admit(peer);
        const auto sequence = htons(static_cast<enet_uint16>(tried.ahead));
        const auto flags = int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE};
        if (tried.kind == Kind::Reliable) {
            ENetProtocolSendReliable command{};
            command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE | flags, tried.channel, sequence};
            command.dataLength = htons(static_cast<enet_uint16>(tried.length));
            SendCommand(bot, command, tried.length);
        } else if (tried.kind == Kind::Unreliable) {
            ENetProtocolSendUnreliable command{};
            command.header = {ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE, tried.channel, 0};
            command.unreliableSequenceNumber = htons(1);
            command.dataLength = htons(static_cast<enet_uint16>(tried.length));
            SendCommand(bot, command, tried.length);
        } else if (tried.kind == Kind::Unsequenced) {
            ENetProtocolSendUnsequenced command{};
            command.header = {ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED | int{ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED},
                              tried.channel, 0};
            command.unsequencedGroup = htons(1);
            command.dataLength = htons(static_cast<enet_uint16>(tried.length));
            SendCommand(bot, command, tried.length);
        } else {
            const bool two = tried.kind == Kind::FragmentOfTwo;
            ENetProtocolSendFragment command{};
            command.header = {ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | flags, tried.channel, sequence};
            command.startSequenceNumber = sequence;
            command.dataLength = htons(static_cast<enet_uint16>(tried.length));
            command.fragmentCount = htonl(two ? 2 : ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT);
            command.totalLength = htonl(room::MaxClientPacketBytes);
            SendCommand(bot, command, tried.length);
        }
        // Then a message as the transport sends it, the first that the server waits for: it comes unless the one
        // before shut the connection out.
        bot.Send(room::JoinLobby{});
        ASSERT_TRUE(turns.Until({&bot}, [&] { return turns.received > 0 || !turns.offenders.empty(); }));
        EXPECT_EQ(!turns.offenders.empty(), tried.offends);
        EXPECT_EQ(turns.received > 0, !tried.offends);
    }
}

TEST(RoomTransportBudget, OneTurnTakesInNoMoreHandshakesThanItsLimit) {
    for (const std::size_t limit : {std::size_t{8}, server::RoomLimits{}.handshakesPerTurn}) {
        SCOPED_TRACE(limit);
        Turns turns({.handshakesPerTurn = limit}, 4 * limit);
        const int requests = static_cast<int>(limit + limit / 2);
        std::vector<ENetSocket> sockets;
        ENetAddress server{0, static_cast<enet_uint16>(turns.transport->Port())};
        enet_address_set_host(&server, "127.0.0.1");
        for (int i = 0; i < requests; ++i) {
            ENetAddress local{0, 0};
            enet_address_set_host(&local, AddressOf(i).c_str());
            enet_socket_bind(sockets.emplace_back(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)), &local);
        }
        // Each turn takes in what it may of what has come; the rest is ignored, and asked again as a real client does.
        const auto askAgain = [&] {
            for (int i = 0; i < requests; ++i) {
                if (turns.Held(AddressOf(i)) > 0) continue;
                std::vector<enet_uint8> request = ConnectRequest(static_cast<enet_uint32>(i + 1));
                ENetBuffer buffer{request.data(), request.size()};
                enet_socket_send(sockets[i], &server, &buffer, 1);
            }
        };
        const auto held = [&] {
            int all = 0;
            for (int i = 0; i < requests; ++i) all += turns.Held(AddressOf(i));
            return all;
        };
        const auto turn = [&] {
            askAgain();
            enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
            ASSERT_EQ(enet_socket_wait(turns.transport->Host()->socket, &wait, 30'000), 0);
            turns.Turn();
        };
        turn();
        EXPECT_EQ(held(), static_cast<int>(limit));
        for (int round = 0; round < 100 && held() < requests; ++round) turn();
        EXPECT_EQ(held(), requests);
        for (const ENetSocket socket : sockets) enet_socket_destroy(socket);
    }
}

TEST(RoomTransportBudget, StrangersOfAnAddressAndOfANetworkHoldNoMoreThanTheirShareUntilOneIsAdmitted) {
    const server::RoomLimits limits;
    const struct Case {
        const char* what;
        std::size_t share;
        std::function<std::string(int)> addressOf;
    } cases[] = {
        {"one address", limits.strangersPerAddress, [](int) { return AddressOf(0); }},
        {"one network", limits.strangersPerNetwork, [](int i) { return AddressOf(1, 1 + i); }},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        Turns turns(limits);
        std::vector<std::unique_ptr<Bot>> bots;
        std::vector<Bot*> all;
        for (int i = 0; i <= static_cast<int>(tried.share); ++i) {
            all.push_back(
                bots.emplace_back(std::make_unique<Bot>(turns.transport->Port(), tried.addressOf(i), "", "")).get());
        }
        // The last one's request went out with the others', before their handshakes could finish.
        const auto connected = [&] { return static_cast<std::size_t>(std::ranges::count(all, true, &Bot::connected)); };
        ASSERT_TRUE(
            turns.Until(all, [&] { return turns.connected.size() == tried.share && connected() == tried.share; }));
        EXPECT_EQ(turns.connected.size(), tried.share);
        // Once one is admitted it is a stranger no more, and the last one's next request is taken in.
        turns.transport->Admit(turns.connected.front());
        EXPECT_TRUE(turns.Until(all, [&] { return connected() == tried.share + 1; }));
    }
}

TEST(RoomTransportBudget, ANewcomerOnTheEntryOfADroppedOffenderIsNotTakenForItEvenWithItsConnectionId) {
    // One entry, so that the newcomer takes the offender's; a client's connection id comes from a seed that two hosts
    // made at one moment may share.
    Turns turns({}, 1);
    Bot offender(turns.transport->Port(), AddressOf(0), "", "");
    ASSERT_TRUE(turns.Until({&offender}, [&] { return offender.connected && !turns.connected.empty(); }));
    offender.Ping(20);
    ASSERT_TRUE(turns.Until({}, [&] { return !turns.offenders.empty(); }));
    const enet_uint32 connectId = turns.connected.front()->connectID;
    turns.transport->Disconnect(turns.connected.front(), 0);
    turns.connected.clear();
    Bot newcomer(turns.transport->Port(), AddressOf(1), "", "");
    newcomer.host->randomSeed = connectId - 1;
    newcomer.Reconnect();
    ASSERT_EQ(newcomer.peer->connectID, connectId);
    ASSERT_TRUE(turns.Until({&newcomer}, [&] { return newcomer.connected && !turns.connected.empty(); }));
    newcomer.Send(room::JoinLobby{});
    EXPECT_TRUE(turns.Until({&newcomer}, [&] { return turns.received > 0; }));
}

TEST(RoomTransportBudget, WhatWaitsIsCountedWithWhatTheTransportAllocatesUntilItIsAcknowledged) {
    Turns turns;
    Bot bot(turns.transport->Port(), AddressOf(0), "", "");
    ASSERT_TRUE(turns.Until({&bot}, [&] { return bot.connected && !turns.connected.empty(); }));
    ENetPeer* peer = turns.connected.front();
    // What the server sends the peer in the handshake is acknowledged first.
    ASSERT_TRUE(turns.Until({&bot}, [&] { return turns.transport->Unacknowledged().messages == 0; }));
    server::Waiting expected;
    for (const std::size_t length : {40, 1000, 5000, 40}) {
        ASSERT_TRUE(turns.transport->Send(peer, std::string(length, 'm')));
        const server::Waiting cost = server::RoomTransport::CostOf(length);
        EXPECT_GT(cost.bytes, length + sizeof(ENetPacket) + sizeof(ENetOutgoingCommand) * (length > 1400 ? 3 : 0));
        expected.messages += cost.messages;
        expected.bytes += cost.bytes;
    }
    EXPECT_EQ(expected.messages, 4u);
    for (const server::Waiting& waiting : {turns.transport->Unacknowledged(peer), turns.transport->Unacknowledged()}) {
        EXPECT_EQ(waiting.messages, expected.messages);
        EXPECT_EQ(waiting.bytes, expected.bytes);
    }
    enet_host_flush(turns.transport->Host());
    EXPECT_TRUE(turns.Until({&bot}, [&] {
        return turns.transport->Unacknowledged().messages == 0 && turns.transport->Unacknowledged().bytes == 0;
    }));
    EXPECT_EQ(bot.received.size(), 0u);  // None of them is a message of the rooms.
}

TEST(RoomLimitsBudget, EachBoundOnWhatWaitsHoldsAtItsValueAndNotPast) {
    const server::RoomLimits limits;
    using server::Waiting;
    const struct Case {
        const char* what;
        bool (server::RoomLimits::*passed)(const Waiting&) const;
        std::size_t messages, bytes;
    } cases[] = {
        {"a member", &server::RoomLimits::Overdrawn, limits.unacknowledgedMessages, limits.unacknowledgedBytes},
        {"the server", &server::RoomLimits::ServerOverdrawn, limits.serverUnacknowledgedMessages,
         limits.serverUnacknowledgedBytes},
        {"a list held", &server::RoomLimits::HoldsLists, limits.unacknowledgedMessages / 4,
         limits.unacknowledgedBytes / 4},
    };
    for (const Case& tried : cases) {
        EXPECT_FALSE((limits.*tried.passed)({tried.messages, tried.bytes})) << tried.what;
        EXPECT_TRUE((limits.*tried.passed)({tried.messages + 1, 0})) << tried.what;
        EXPECT_TRUE((limits.*tried.passed)({0, tried.bytes + 1})) << tried.what;
    }
    EXPECT_EQ(limits.unacknowledgedBytes, 256u * 1024);
    EXPECT_GE(limits.unacknowledgedMessages, 2 * server::MessageBurst);  // Two others' bursts at once.
}

constexpr auto Violation = static_cast<enet_uint32>(DisconnectCause::ProtocolViolation);
constexpr auto Failed = static_cast<enet_uint32>(DisconnectCause::AuthenticationFailed);

/// How many of the messages a bot has received are of this kind.
template <typename Message>
long CountOf(const Bot& bot) {
    return std::ranges::count_if(
        bot.received, [](const room::ServerMessage& message) { return std::holds_alternative<Message>(message); });
}

bool HeardLeave(const Bot& bot, const std::string& id) {
    return std::ranges::any_of(bot.received, [&](const room::ServerMessage& message) {
        const auto* left = std::get_if<room::PlayerLeft>(&message);
        return left && left->userId == id;
    });
}

TEST_F(RoomLoadTest, AMemberWhoStopsAcknowledgingSmallCallsIsDroppedByTheirNumber) {
    RestartWith({}, RoomClock::Still);
    std::vector<Bot*> loud{&Seat(0, "den"), &Seat(1, "den"), &Seat(2, "den")};
    Bot& silent = Seat(3, "den");
    // Each sender stays within its burst, and what the silent member is sent stays far within its bytes.
    const server::RoomLimits limits;
    const int each = static_cast<int>(limits.unacknowledgedMessages) / 3 + 10;
    ASSERT_LT(each, static_cast<int>(server::MessageBurst));
    const room::Call call{"", 1000, "M", {std::string(8, 's')}};
    ASSERT_LT(3 * each * server::RoomTransport::CostOf(room::Encode<room::ServerMessage>(call).size()).bytes,
              limits.unacknowledgedBytes);
    for (int i = 0; i < each; ++i) {
        for (Bot* bot : loud) bot->Send(call);
    }
    EXPECT_TRUE(PumpUntil(
        loud, [&] { return std::ranges::all_of(loud, [&](Bot* bot) { return HeardLeave(*bot, silent.id); }); }));
    for (Bot* bot : loud) EXPECT_FALSE(bot->cause);
}

TEST_F(RoomLoadTest, PastTheServersWholeBoundOnlyTheMemberWithTheMostWaitingIsDropped) {
    constexpr std::size_t Bound = 300;
    RestartWith({.serverUnacknowledgedMessages = Bound}, RoomClock::Still);
    Bot& loud = Seat(0, "den", {10});
    Bot& listener = Seat(1, "den", {10});
    // Silent members, each far within its own bound: together they pass the server's, and one of them goes. The
    // others are sent the same call after it, while it still holds what it held.
    std::vector<Bot*> silent;
    for (int i = 2; i < 6; ++i) silent.push_back(&Seat(i, "den", {10}));
    const std::vector<Bot*> pumped{&loud, &listener};
    const room::Call call{"", 1000, "M", {std::string(8, 's')}};
    // A few at a time, each heard before the next, so that the listener never has much waiting.
    const auto sendAndHear = [&](int calls) {
        for (int sent = 0; sent < calls; sent += 10) {
            const long before = CountOf<room::Call>(listener);
            for (int i = 0; i < 10; ++i) loud.Send(call);
            if (!PumpUntil(pumped, [&] { return CountOf<room::Call>(listener) == before + 10; })) return false;
        }
        return true;
    };
    const auto gone = [&] {
        return std::ranges::count_if(silent, [&](const Bot* bot) { return HeardLeave(loud, bot->id); });
    };
    // Four of them pass it at about 75 calls each; the three left hold less than it after 90.
    ASSERT_TRUE(sendAndHear(80));
    ASSERT_TRUE(PumpUntil(pumped, [&] { return gone() > 0; }));
    ASSERT_TRUE(sendAndHear(10));
    EXPECT_EQ(gone(), 1);
    EXPECT_EQ(std::ranges::count_if(silent, [&](const Bot* bot) { return HeardLeave(listener, bot->id); }), 1);
    EXPECT_FALSE(loud.cause);
    EXPECT_FALSE(listener.cause);
}

TEST(RoomTransportBudget, WhatAPlayerSendsAheadOfAMissingMessageIsHeldToItsBound) {
    // The whole server's players together hold no more than it may leave unacknowledged itself.
    const server::RoomLimits limits;
    EXPECT_LE(server::limit::RoomPlayers.standalone * server::limit::RoomHeldBytes.standalone,
              server::limit::RoomServerUnacknowledgedBytes.standalone);
    EXPECT_LE(server::limit::RoomPlayers.builtIn * server::limit::RoomHeldBytes.builtIn,
              server::limit::RoomServerUnacknowledgedBytes.builtIn);
    // Messages as long as a client sends, the first one never: the bound is reached within the allowance ahead.
    const std::size_t length = room::MaxClientPacketBytes;
    const std::size_t fit = limits.heldBytes / length;
    ASSERT_EQ(fit * length, limits.heldBytes);
    ASSERT_LT(fit + 1, limits.memberMessagesAhead);
    Turns turns(limits);
    Bot bot(turns.transport->Port(), AddressOf(0), "", "");
    ASSERT_TRUE(turns.Until({&bot}, [&] { return bot.connected && !turns.connected.empty(); }));
    ENetPeer* peer = turns.connected.front();
    turns.transport->Admit(peer);
    const auto sendAhead = [&](std::size_t ahead, std::size_t bytes) {
        ENetProtocolSendReliable command{};
        command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0,
                          htons(static_cast<enet_uint16>(ahead))};
        command.dataLength = htons(static_cast<enet_uint16>(bytes));
        SendCommand(bot, command, bytes);
    };
    // Up to the bound, each is held; a message after it and a further one are not.
    for (std::size_t ahead = 2; ahead < fit + 2; ++ahead) sendAhead(ahead, length);
    ASSERT_TRUE(turns.Until({&bot}, [&] { return peer->totalWaitingData >= limits.heldBytes; }));
    EXPECT_EQ(peer->totalWaitingData, limits.heldBytes);
    sendAhead(fit + 2, 1);
    sendAhead(fit + 3, length);
    turns.Turn();
    turns.Turn();
    EXPECT_EQ(peer->totalWaitingData, limits.heldBytes);
    EXPECT_EQ(peer->state, ENET_PEER_STATE_CONNECTED);
    EXPECT_TRUE(turns.offenders.empty());
    EXPECT_EQ(turns.received, 0);
}

TEST(RoomTransportBudget, APlayerWhoLostAMessageLosesNothingWithinWhatItsTransportHasInFlight) {
    const server::RoomLimits limits;
    const std::size_t length = room::MaxClientPacketBytes;
    const std::size_t inFlight = limits.heldBytes / length;
    Turns turns(limits);
    Bot bot(turns.transport->Port(), AddressOf(0), "", "");
    ASSERT_TRUE(turns.Until({&bot}, [&] { return bot.connected && !turns.connected.empty(); }));
    // A client's transport leaves no more than its window unacknowledged, which the bound holds whole.
    EXPECT_LE(bot.peer->windowSize, limits.heldBytes);
    ENetPeer* peer = turns.connected.front();
    turns.transport->Admit(peer);
    const auto send = [&](std::size_t sequence) {
        ENetProtocolSendReliable command{};
        command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0,
                          htons(static_cast<enet_uint16>(sequence))};
        command.dataLength = htons(static_cast<enet_uint16>(length));
        SendCommand(bot, command, length);
    };
    // A window's worth in flight, the first of it lost and then sent again.
    for (std::size_t sequence = 2; sequence <= inFlight; ++sequence) send(sequence);
    ASSERT_TRUE(turns.Until({&bot}, [&] { return peer->totalWaitingData == (inFlight - 1) * length; }));
    send(1);
    ASSERT_TRUE(turns.Until({&bot}, [&] { return turns.received == static_cast<int>(inFlight); }));
    EXPECT_EQ(peer->totalWaitingData, 0u);
    EXPECT_TRUE(turns.offenders.empty());
}

TEST_F(RoomLoadTest, PastTheServersWholeBoundInBytesTheMemberWithTheMostBytesWaitingIsDropped) {
    // One silent member is sent many small calls, the other fewer large ones, so that the one with the most
    // messages waiting is not the one with the most bytes.
    constexpr std::size_t Bound = 40 * 1024;
    RestartWith({.serverUnacknowledgedBytes = Bound}, RoomClock::Still);
    Bot& loud = Seat(0, "den", {10});
    Bot& large = Seat(1, "den", {10});
    Bot& small = Seat(2, "den", {10});
    const room::Call smallCall{small.id, 1000, "M", {std::string(8, 's')}};
    const room::Call largeCall{large.id, 1000, "M", {std::string(800, 'l')}};
    const auto costOf = [](const room::Call& call) {
        return server::RoomTransport::CostOf(room::Encode<room::ServerMessage>(call).size()).bytes;
    };
    constexpr int Small = 60, Large = 60;
    ASSERT_LT(Small * costOf(smallCall), Bound / 2);
    ASSERT_GT(Large * costOf(largeCall), Bound);
    for (int i = 0; i < Small; ++i) loud.Send(smallCall);
    for (int i = 0; i < Large; ++i) loud.Send(largeCall);
    // The others hear of a leaving in the order the server drops them.
    ASSERT_TRUE(PumpUntil({&loud}, [&] { return HeardLeave(loud, large.id) || HeardLeave(loud, small.id); }));
    EXPECT_TRUE(HeardLeave(loud, large.id));
    EXPECT_FALSE(HeardLeave(loud, small.id));
    EXPECT_FALSE(loud.cause);
}

TEST_F(RoomLoadTest, ANewcomerOnTheEntryOfOneWhoLeftByItselfIsAStrangerEvenWithItsConnectionId) {
    RestartWith({}, RoomClock::Still);
    Bot& listener = Seat(0, "den");
    Bot& gone = Seat(1, "den");
    const enet_uint32 connectId = gone.peer->connectID;
    const enet_uint16 entry = gone.peer->outgoingPeerID;
    enet_peer_disconnect_now(gone.peer, 0);
    ASSERT_TRUE(PumpUntil({&listener}, [&] { return HeardLeave(listener, gone.id); }));
    Bot& newcomer = *bots.emplace_back(std::make_unique<Bot>(server->Port(), AddressOf(2), "", "", connectId));
    ASSERT_EQ(newcomer.peer->connectID, connectId);
    // The handshake alone: the challenge is left unanswered.
    const auto service = [&] {
        for (ENetEvent event; enet_host_service(newcomer.host, &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_CONNECT) newcomer.connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) newcomer.cause = event.data;
        }
    };
    ASSERT_TRUE(PumpUntil({}, [&] { return service(), newcomer.connected; }));
    ASSERT_EQ(newcomer.peer->outgoingPeerID, entry);
    // Further ahead than a stranger may send, though not than the one who left could; then a message in its turn.
    const server::RoomLimits limits;
    ENetProtocolSendReliable command{};
    command.header = {ENET_PROTOCOL_COMMAND_SEND_RELIABLE | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0,
                      htons(static_cast<enet_uint16>(limits.strangerMessagesAhead + 1))};
    command.dataLength = htons(1);
    SendCommand(newcomer, command, 1);
    newcomer.Send(room::JoinLobby{});
    ASSERT_TRUE(PumpUntil({}, [&] { return service(), newcomer.cause.has_value(); }));
    EXPECT_EQ(newcomer.cause, Violation);
}

TEST_F(RoomLoadTest, ALobbyMemberHearsOfChangesAtMostOnceAnInterval) {
    RestartWith({.listIntervalMs = 2000}, RoomClock::Still);
    Bot& watcher = AddBot(0);
    Bot& busy = AddBot(1);
    ASSERT_TRUE(PumpUntil({&watcher, &busy}, [&] { return watcher.welcomed && busy.welcomed; }));
    watcher.Send(room::JoinLobby{});
    ASSERT_TRUE(PumpUntil({&watcher}, [&] { return CountOf<room::RoomList>(watcher) == 1; }));
    // A request of the busy member's and its answer, after which any list sent in the turns before it has come.
    const auto roundTrip = [&](room::ClientMessage message, auto answer) {
        const long before = CountOf<decltype(answer)>(busy);
        busy.Send(std::move(message));
        EXPECT_TRUE(PumpUntil({&busy}, [&] { return CountOf<decltype(answer)>(busy) > before; }));
    };
    const auto changeAndFence = [&] {
        roundTrip(room::Leave{}, room::Left{});
        for (int i = 0; i < 5; ++i) {
            roundTrip(room::JoinOrCreate{fmt::format("busy{}", i), {5}}, room::Joined{});
            roundTrip(room::Leave{}, room::Left{});
        }
        roundTrip(room::JoinLobby{}, room::RoomList{});
        watcher.Pump();
    };
    // The first change goes out at once; the next ones wait out the interval, at its value and not before.
    roundTrip(room::JoinOrCreate{"fence", {5}}, room::Joined{});
    changeAndFence();
    EXPECT_EQ(CountOf<room::RoomList>(watcher), 2);
    roomsNow += 1;
    changeAndFence();
    EXPECT_EQ(CountOf<room::RoomList>(watcher), 2);
    roomsNow += 1;
    ASSERT_TRUE(PumpUntil({&watcher}, [&] { return CountOf<room::RoomList>(watcher) == 3; }));
    changeAndFence();
    EXPECT_EQ(CountOf<room::RoomList>(watcher), 3);
    // What it was sent last is how the rooms stand: all empty again.
    EXPECT_TRUE(watcher.Last<room::RoomList>()->rooms.empty());
}

TEST_F(RoomLoadTest, AMessageLongerThanAClientSendsDropsItsSender) {
    RestartWith({});
    Bot& listener = Seat(0, "den");
    const auto callOf = [](std::size_t length) {
        room::Call call{"", 1000, "M", {std::string()}};
        const std::size_t base = room::Encode<room::ClientMessage>(call).size();
        call.arguments[0] = std::string(length - base, 'x');
        return room::Encode<room::ClientMessage>(call);
    };
    for (int number = 1; const std::size_t length : {room::MaxClientPacketBytes, room::MaxClientPacketBytes + 1,
                                                     std::size_t{2048}, std::size_t{1024 * 1024}}) {
        SCOPED_TRACE(length);
        Bot& sender = Seat(number++, "den");
        const std::string bytes = callOf(length);
        ASSERT_EQ(bytes.size(), length);
        const long heard = CountOf<room::Call>(listener);
        enet_peer_send(sender.peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(sender.host);
        if (length <= room::MaxClientPacketBytes) {
            EXPECT_TRUE(PumpUntil({&sender, &listener}, [&] { return CountOf<room::Call>(listener) > heard; }));
            EXPECT_FALSE(sender.cause);
        } else {
            ASSERT_TRUE(PumpUntil({&sender, &listener}, [&] { return sender.cause.has_value(); }));
            EXPECT_EQ(sender.cause, Violation);
        }
    }
}

/// An address that fails as often as it may, through connections that answer the challenge with credentials that
/// fail, one at a time.
void FailAsOftenAsFree(RoomLoadTest& test, int port, const std::string& from, const std::string& wrong) {
    const int free = static_cast<int>(server::RoomLimits{}.freeFailures);
    for (int i = 0; i < free; ++i) {
        Bot guesser(port, from, "nobody", wrong);
        ASSERT_TRUE(PumpUntil({&guesser}, [&] { return guesser.cause.has_value(); })) << i;
        ASSERT_EQ(guesser.cause, Failed) << i;
    }
    (void)test;
}

TEST_F(RoomLoadTest, AConnectionGreetedBeforeItsAddressFailedTooOftenIsRefusedEvenWithARightToken) {
    // The address may hold the two connections below and one that fails beside them.
    RestartWith({.strangersPerAddress = 3}, RoomClock::Still);
    const std::string wrong =
        "wrong" + std::string(1, room::TokenSeparator) + server->GetRecords().RoomKeys().publicKey;
    const std::string id = "bot0";
    const std::string token = RoomTokenOf(server->GetRecords(), id);
    // One that has its challenge and holds its answer, read here rather than by the bot, which would answer it.
    Bot greeted(server->Port(), AddressOf(0), id, token);
    std::optional<room::Challenge> challenge;
    ASSERT_TRUE(PumpUntil({}, [&] {
        for (ENetEvent event; !challenge && enet_host_service(greeted.host, &event, 0) > 0;) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto message = room::Decode<room::ServerMessage>(
                {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (message && std::holds_alternative<room::Challenge>(*message))
                challenge = std::get<room::Challenge>(*message);
        }
        return challenge.has_value();
    }));
    // And one whose handshake the server has answered, but that has not finished it.
    Bot handshaking(server->Port(), AddressOf(0), id, token);
    enet_host_flush(handshaking.host);
    enet_uint32 wait = ENET_SOCKET_WAIT_RECEIVE;
    ASSERT_EQ(enet_socket_wait(handshaking.host->socket, &wait, 30'000), 0);

    FailAsOftenAsFree(*this, server->Port(), AddressOf(0), wrong);
    // A right token is not even opened, and a handshake finished now is not greeted.
    const std::size_t separator = token.find(room::TokenSeparator);
    greeted.Send(room::Authenticate{
        *platform::Seal(room::Encode(room::Credentials{id, token.substr(0, separator), challenge->text}),
                        token.substr(separator + 1))});
    ASSERT_TRUE(PumpUntil({&greeted, &handshaking}, [&] { return greeted.cause && handshaking.cause; }));
    EXPECT_EQ(greeted.cause, Failed);
    EXPECT_FALSE(greeted.welcomed);
    EXPECT_EQ(handshaking.cause, Failed);
    EXPECT_FALSE(handshaking.challenged);
}

TEST_F(RoomLoadTest, AConnectionShutOutForWhatItSentCountsAsAFailureOfItsAddress) {
    RestartWith({}, RoomClock::Still);
    const int free = static_cast<int>(server::RoomLimits{}.freeFailures);
    for (int i = 0; i < free; ++i) {
        Bot& pinger = AddBot(0);
        ASSERT_TRUE(PumpUntil({&pinger}, [&] { return pinger.welcomed; })) << i;
        pinger.Ping(20);
        ASSERT_TRUE(PumpUntil({&pinger}, [&] { return pinger.cause.has_value(); })) << i;
        EXPECT_EQ(pinger.cause, Violation) << i;
    }
    EXPECT_FALSE(IsAnswered(server->Port(), AddressOf(0), ConnectRequest(1), AddressOf(1)));
    EXPECT_TRUE(IsAnswered(server->Port(), AddressOf(2), ConnectRequest(1), AddressOf(3)));
}

}  // namespace
}  // namespace server_tests
