#include <cstdlib>

#include "engine/scene/world.h"
#include "online/presence/network_player_sync.h"
#include "online/presence_fixture.h"

namespace game {
namespace {

std::size_t GhostCount() {
    return engine::World::FindAll<NetworkPlayerSync>().size();
}

// The other players vanish with the server. The HUD says that they are out of reach, and no more once the room is
// regained; a room that the player leaves for a scene of their own is no loss.
TEST_F(Presence, OthersGoneWithTheServerAreToldUntilTheRoomIsRegained) {
    ASSERT_TRUE(Until([] { return RoomName() == "1.0_Room0"; }));
    AddPeer("1.0_Room0");
    ASSERT_TRUE(Until([] { return GhostCount() == 1; }));
    EXPECT_FALSE(game->IsShown("Hud/others-lost"));

    server.reset();
    ASSERT_TRUE(Until([] { return GhostCount() == 0; }));
    EXPECT_TRUE(Until([&] { return game->IsShown("Hud/others-lost"); }));
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/hud_others_lost.png");
    StartServer();
    EXPECT_TRUE(Until([&] { return RoomName() == "1.0_Room0" && !game->IsShown("Hud/others-lost"); }));

    game->GoTo("1.2");
    EXPECT_TRUE(Until([] { return RoomName().empty() && Rooms().IsConnectedAndReady(); }));
    game->Step(2);
    EXPECT_FALSE(game->IsShown("Hud/others-lost"));
}

}  // namespace
}  // namespace game
