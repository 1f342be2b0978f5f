/*
 * Sends spoiled traffic to four receivers: the reader of time replies, the HTTP server, the lobby,
 * and a running game that shares a room with a peer. Each test starts from sound messages, damages
 * them with dice seeded per round, and accepts a refusal but no crash, malformed output or logged
 * error, as far as its receiver can show one. Where a sample is kept, that is set up before the
 * receiver sees the bytes, so a failure can be traced to them.
 */
#include <arpa/inet.h>

#include "foundation/time/sntp.h"
#include "online/presence/presence_protocol.h"
#include "online/presence_fixture.h"
#include "platform/protocol/routes.h"
#include "server/lobby.h"
#include "soak/corpus.h"
#include "soak/mutator.h"
#include "soak/wire.h"

namespace soak {
namespace {

using namespace game;
using namespace platform::room;
using engine::Json;

// The length is counted from the body as it is sent, so a spoiled body still arrives in a
// well-formed request. Only damage done to the finished text can make the two disagree.
std::string Post(const std::string& route, const std::string& token, const std::string& body) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\nContent-Length: "
        "{}\r\n\r\n{}",
        route, token, body.size(), body);
}

TEST(TimeFuzz, AReplyIsRefusedOrNamesADate) {
    // An SNTP reply has 48 bytes, here 2, 38 and 8, and the last eight hold the transmit time.
    // Each round damages a fresh copy, so changes do not pile up.
    std::string sound = "\x1c\x02" + std::string(38, '\0') + "\xe9\x3c\x7f\x01\x80\x01\x01\x01";
    for (const int seed : Seeds()) {
        Dice dice(seed);
        for (int i = 0; i < 20'000; ++i) {
            const std::string bytes = Damaged(sound, dice);
            const KeepOnFailure keep("time", bytes);
            const auto time = sntp::TransmitTime(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            // The protocol counts seconds from 1900 in 32 bits, about 136 years to a turn, so the
            // range has room for two whole turns.
            ASSERT_TRUE(!time || (*time >= engine::DateTime::FromCivil(1900, 1, 1) &&
                                  *time < engine::DateTime::FromCivil(2200, 1, 1)));
        }
    }
}

using RequestFuzz = OnlineTest;

TEST_F(RequestFuzz, EveryRequestIsAnsweredAndNoneReachesAnotherPlayer) {
    using namespace platform::routes;
    server::Records& records = server->GetRecords();
    // A second player, made directly in the server's records. None of the requests carries this
    // player's session, so nothing sent below may change the text stored here.
    const std::string bystander = records.accounts.LoginWithDevice(std::string(40, 'b'), true, "127.0.0.1").playerId;
    records.accounts.WriteUserData(bystander, "PlayerData", "untouched");
    const std::string device = R"({"deviceId": "0123456789abcdef0123456789abcdef", "create": true})";
    // Its password is too short, or most of the time would go on hashing.
    const std::string credentials = R"({"username": "ann", "email": "a@b.c", "password": "short", "titleId": "t"})";
    // Names the bystander in the body while the token belongs to someone else: a server that went
    // by the body would write to the wrong player, which the check at the end would show.
    const std::string data = R"({"key": "PlayerData", "value": "v", "content": "c", "playerId": ")" + bystander + "\"}";
    const std::string codes = R"({"profile": "0123456789abcdef0123456789abcdef", "token": "", "code": "c"})";
    const std::pair<const char*, std::string> requests[] = {
        {DeviceLogin, device},
        {LinkDevice, device},
        {EmailLogin, credentials},
        {Register, credentials},
        {AddCredentials, credentials},
        {Recover, credentials},
        {AccountInfo, data},
        {WriteUserData, data},
        {RoomToken, data},
        {RunFunction, R"({"name": "RedeemCoupon", "argument": {"couponId": "WELCOME"}})"},
        {GamesAuthCode, codes},
        {SignInAnonymously, codes},
        {SignInWithCode, codes},
        {LinkCode, codes},
        {IdentityInfo, codes},
        {DescribeFile, data},
        {ReadFile, data},
        {WriteFile, data}};

    for (const int seed : Seeds()) {
        Dice dice(seed);
        // An origin of its own, which the requests below do not use up.
        const std::string origin = "round " + std::to_string(seed);
        // A new session and identity for each seed. They go through Hide before a request is kept.
        const Secrets secrets{.session = records.accounts.LoginWithDevice(std::string(40, 'a'), true, origin).session,
                              .identity = records.identities.SignInAnonymously("", origin).token,
                              .bystander = bystander};
        const auto request = [&](const auto& change) {
            const auto& [route, body] = dice.Among(requests);
            // The roll turns the comparison round one time in ten, so that an account route gets
            // the identity token, or another route the session.
            const bool forAccount = std::string_view(route).starts_with("/v1/account") != dice.OneIn(10);
            return Post(route, forAccount ? secrets.session : secrets.identity, change(body));
        };
        for (int i = 0; i < 500; ++i) {
            const std::string sent = request([&](const std::string& body) {
                Json json = Json::Parse(body);
                Mutate(json, dice);
                // The mutated body is still JSON and tests the handlers, while the damaged one, a
                // third of the total, mostly tests the parser. Either way the headers stay sound.
                return dice.OneIn(3) ? Damaged(body, dice) : json.Dump();
            });
            const KeepOnFailure keep("request", secrets.Hide(sent));
            // Without an answer the text is "none", which fails the check below like any status
            // other than 200 or the 400s, a 500 for instance.
            const std::string answer = Send(SOCK_STREAM, server->Port(), sent).value_or("none");
            ASSERT_TRUE(answer.starts_with("HTTP/1.1 200") || answer.starts_with("HTTP/1.1 4")) << sent << "\n"
                                                                                                << answer;
        }
        // Hanging up spares the wait for the rest of a request that was cut short.
        for (int i = 0; i < 300; ++i) {
            // Here the body goes in unchanged and the damage falls anywhere in the finished
            // request, the route, the token and the length included.
            const std::string sent = Damaged(request(std::identity()), dice);
            const KeepOnFailure keep("request", secrets.Hide(sent));
            ASSERT_TRUE(Send(SOCK_STREAM, server->Port(), sent, true)) << sent;
        }
    }
    EXPECT_EQ(CloudSaveOf(bystander), "untouched");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

/// One of each message that a game in a room sends.
std::vector<ClientMessage> RoomTalk(const std::string& sender) {
    using namespace presence;
    const auto call = [&](const char* method, auto... arguments) {
        return Call{"", ViewId, method, {sender, arguments...}};
    };
    return {SetProperties{{{PositionX, 3}, {PositionY, 0}, {PositionZ, 0}, {Direction, 1}}},
            call(Name, std::string("Wren")),
            call(Weapon, 1),
            call(Target, 5, 0),
            call(Skin, std::string("luna")),
            call(Wings, std::string("icy-wings")),
            call(AutoAttack, true),
            call(Activity, 1),
            call(Speeds, 4.f, 1.f)};
}

TEST(LobbyFuzz, WhateverThePlayersSayTheyHearOnlyWholeMessages) {
    const std::string players[] = {"ann", "bob", "cat"};
    std::vector<ClientMessage> talk = RoomTalk("ann");
    // Joining and leaving are added to the talk, so that the rolls also move the players between
    // rooms, along with a call addressed to a single player.
    talk.insert(talk.end(), {Authenticate{"x"}, JoinLobby{}, JoinOrCreate{"a", {2}}, Leave{}, Call{"bob", 1, "Hello"}});
    for (const int seed : Seeds()) {
        Dice dice(seed);
        // Whatever the lobby sends must decode. A damaged copy is decoded as well, with the result
        // ignored, since there the decoder only has to survive. The lobby is declared after the
        // dice, which its callback uses, and so goes first.
        server::Lobby lobby([&](const std::string&, const std::string& packet) {
            EXPECT_TRUE(Decode<ServerMessage>(packet));
            Decode<ServerMessage>(Damaged(packet, dice));
        });
        for (const std::string& player : players) lobby.Add(player);
        for (int i = 0; i < 20'000; ++i) {
            const std::string& player = dice.Among(players);
            const std::string packet = Encode(dice.Among(talk));
            // One packet in four is left whole. Only what still decodes reaches the lobby, so it
            // sees well-formed messages with odd contents or at odd moments.
            if (const auto message = Decode<ClientMessage>(dice.OneIn(4) ? packet : Damaged(packet, dice))) {
                lobby.Handle(player, *message);
            } else if (dice.OneIn(50)) {
                // Now and then a bad packet costs the player the connection. Coming back at once
                // keeps all three names valid for the next roll.
                lobby.Remove(player);
                lobby.Add(player);
            }
            lobby.PublishChanges();
        }
    }
}

using RoomFuzz = Presence;

TEST_F(RoomFuzz, NothingThatAPeerSaysHarmsTheGame) {
    // The game must be in its room first, since the peers are added by that room's name.
    ASSERT_TRUE(Until([] { return Rooms().InRoom(); }));
    for (const int seed : Seeds()) {
        Dice dice(seed);
        platform::RoomClient& peer = AddPeer(RoomName());
        const std::vector<ClientMessage> talk = RoomTalk(peer.UserId());
        // Fewer than would count as a flood.
        for (int sent = 0; sent < 350;) {
            const std::string packet = Damaged(Encode(dice.Among(talk)), dice);
            const KeepOnFailure keep("room", packet);
            // A packet that was not said does not count, so the loop rolls on until 350 have gone
            // out.
            if (!SayInRoom(peer, server->Port(), packet)) continue;
            ++sent;
            // Compared after every packet, so that a new error stops the test while the packet
            // kept is still the one just sent.
            const std::size_t errors = log.errors.size();
            peer.Update();
            game->Step(2);
            ASSERT_EQ(log.errors.size(), errors) << log.errors.back();
        }
        peer.Disconnect();
        // Waits until the game is alone again, so that the next seed's peer does not meet the last
        // one.
        ASSERT_TRUE(Until([] { return Rooms().InRoom() && Rooms().CurrentRoom()->players.size() == 1; }));
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace soak
