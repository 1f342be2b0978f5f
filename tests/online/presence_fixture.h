/*
 * Puts a registered player into town and lets a test bring in bare clients of the same server.
 * Those peers have no loop of their own: they advance while a test waits through Until, which
 * ticks them before it looks at the condition and steps the game between looks.
 */
#pragma once

#include "online/online_fixture.h"
#include "platform/room_client.h"

namespace game {

inline platform::RoomClient& Rooms() {
    return platform::PlatformServices::Instance->Rooms();
}

inline std::string RoomName() {
    return Rooms().InRoom() ? Rooms().CurrentRoom()->name : "";
}

/// Rooms live in real time, so these waits do too.
inline bool PlayUntil(playtest::Driver& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so that a condition met by the last step still counts after the deadline.
    return condition();
}

/// A registered player in town, and other players to meet there.
class Presence : public OnlineTest {
protected:
    Presence() {
        Launch(phone);
        SignUp(*game, "ann@example.com");
        PlayToTown();
    }

    bool Until(const std::function<bool()>& condition) {
        return PlayUntil(*game, [&] {
            for (const auto& peer : peers) peer->Tick();
            return condition();
        });
    }

    /// A bare client, which says whatever the test likes.
    platform::RoomClient& AddPeer(const std::string& room, const platform::RoomOptions& options = {10}) {
        server::Records& records = server->GetRecords();
        // Ids follow the number of peers so far: peer0, peer1 and so on.
        const std::string id = "peer" + std::to_string(peers.size());
        records.database.Run("INSERT INTO accounts(id, username) VALUES(?1, ?1)", {id});
        platform::RoomClient& peer = peers.emplace_back(Connect(tablet))->Rooms();
        const std::string session = records.tokens.Issue(server::TokenKind::Session, id);
        peer.Connect(id, records.accounts.IssueRoomToken(id, session) + "." + records.RoomKeys().publicKey);
        EXPECT_TRUE(Until([&] { return peer.IsConnectedAndReady(); }));
        peer.JoinOrCreateRoom(room, options);
        EXPECT_TRUE(Until([&] { return peer.InRoom(); }));
        return peer;
    }

    // Held by pointer, so that the references AddPeer returned stay valid while the vector grows.
    std::vector<std::unique_ptr<platform::PlatformServices>> peers;
};

}  // namespace game
