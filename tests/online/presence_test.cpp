/*
 * Plays the game against a real room server and checks which room it joins, what it shows of the
 * other players there, and what it refuses to believe of them. Most tests act through one game and
 * bare peers, whose calls reach the game over the server and show up as ghosts. The last test runs
 * two whole games in two processes, which watch each other through a third, the server. What
 * crosses the network takes real time, so the tests wait for a condition before they compare
 * values.
 */
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/components/nickname.h"
#include "hero/hero_service.h"
#include "hero/movement/movement_control.h"
#include "hero/view/cosmetic_controllers.h"
#include "hero/view/player_animation.h"
#include "hero/view/player_character.h"
#include "online/presence/net_player_cash_service.h"
#include "online/presence/network_player_sync.h"
#include "online/presence/photon_service.h"
#include "online/presence/presence_protocol.h"
#include "online/presence_fixture.h"
#include "platform/protocol/scene_rooms.h"
#include "progression/heroes/mtx_service.h"
#include "support/process.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::CallArgument;

std::vector<NetworkPlayerSync*> Ghosts() {
    return engine::World::FindAll<NetworkPlayerSync>();
}

// With nobody there, at() throws, which fails the test instead of reading past the end.
PlayerCharacter& Ghost() {
    return Ghosts().at(0)->View();
}

TEST_F(Presence, TheRoomFollowsTheSceneOverflowsAndIsRegainedAfterALoss) {
    ASSERT_TRUE(Until([] { return RoomName() == "1.0_Room0"; }));
    game->GoTo("1.2");
    ASSERT_TRUE(Until([] { return Rooms().IsConnectedAndReady(); }));
    // The player has to be out of Room0 by now: ten peers take all ten of its seats, which is what
    // sends the returning player to Room1.
    for (int i = 0; i < 10; ++i) AddPeer("1.0_Room0");
    EXPECT_EQ(RoomName(), "");

    game->GoTo("1.0");
    ASSERT_TRUE(Until([] { return RoomName() == "1.0_Room1"; }));
    AddPeer("1.0_Room1");
    ASSERT_TRUE(Until([] { return Ghosts().size() == 1; }));

    server.reset();
    ASSERT_TRUE(Until([] { return Ghosts().empty(); }));
    // StartServer asks for the port it had before, so the address that the game holds still leads
    // to the server. The new server knows nothing of the full Room0, and the player therefore
    // lands there and not in Room1.
    StartServer();
    EXPECT_TRUE(Until([] { return RoomName() == "1.0_Room0"; }));
}

TEST_F(Presence, TheGameJoinsARoomOfASceneWhoseListIsLongerThanAClientMaySend) {
    // Each peer opens a room under its own number, so the server has sixty rooms of this scene to
    // list. Which of them the game picks does not matter below.
    for (int i = 0; i < 60; ++i) AddPeer(platform::room::SceneRoomName("1.3", i), {5});
    game->GoTo("1.3");
    EXPECT_TRUE(Until([] { return platform::room::SceneOfRoom(RoomName()) == "1.3"; }));
}

TEST_F(Presence, ARoomOfAnotherSceneIsLeftThoughItsNameBeginsWithThisOne) {
    game->GoTo("1.1");
    ASSERT_TRUE(Until([] { return RoomName() == "1.1_Room0"; }));
    // As a join that was still on its way when the scene changed.
    Rooms().LeaveRoom();
    ASSERT_TRUE(Until([] { return Rooms().IsConnectedAndReady(); }));
    Rooms().JoinOrCreateRoom("1.10_Room0", {5});
    // The log is asked because the game may leave the wrong room again before the condition is
    // next looked at, and RoomName() would then miss the visit.
    ASSERT_TRUE(Until([&] { return log.Contains("joined room: 1.10_Room0"); }));
    // A comparison by prefix would take 1.10_Room0 for a room of scene 1.1, and the player would
    // stay in it.
    EXPECT_TRUE(Until([] { return RoomName() == "1.1_Room0"; }));
}

TEST_F(Presence, ARoomMadeHiddenClosedAndForOneDoesNotKeepTheSceneFromOthers) {
    game->GoTo("1.2");
    ASSERT_TRUE(Until([] { return Rooms().IsConnectedAndReady() && !Rooms().InRoom(); }));
    const std::string squatter = AddPeer("1.0_Room0", {.maxPlayers = 1, .visible = false, .open = false}).UserId();

    game->GoTo("1.0");
    ASSERT_TRUE(Until([] { return RoomName() == "1.0_Room0"; }));
    // Finding the peer proves that this is the room it made, and not a fresh one of the same name.
    // The single seat and the closed door it asked for did not hold.
    EXPECT_TRUE(Rooms().CurrentRoom()->Find(squatter));
}

TEST(RoomChoice, TheFirstRoomWithASeatThatHasNotRefusedThePlayer) {
    using Rooms = std::vector<platform::RoomInfo>;
    // With the numbers 0 to 99 all refused, the expected answer is the bare prefix without a
    // number.
    std::vector<std::string> allTaken;
    for (int number = 0; number < 100; ++number) allTaken.push_back("1.0_Room" + std::to_string(number));
    const struct {
        Rooms rooms;
        std::vector<std::string> refused;
        const char* chosen;
    } cases[] = {
        {{}, {}, "1.0_Room0"},
        {{{"1.0_Room0", 10, 10}}, {}, "1.0_Room1"},
        {{{"1.0_Room0", 10, 10}, {"1.0_Room1", 10, 10}, {"1.0_Room2", 4, 10}}, {}, "1.0_Room2"},
        {{{"1.00_Room0", 10, 10}, {"1.0_Room0", 2, 10}}, {}, "1.0_Room0"},
        // Refused rooms are passed over even where the list shows a free seat, or does not show them at all.
        {{{"1.0_Room0", 1, 10}}, {"1.0_Room0"}, "1.0_Room1"},
        {{}, {"1.0_Room0", "1.0_Room1"}, "1.0_Room2"},
        {{}, allTaken, "1.0_Room"},
    };
    // A room that is missing from the list counts as free, so two full rooms in a list of two
    // would lead to Room2. The full 1.00_Room0 belongs to another scene and must not count against
    // 1.0_Room0, which has 2 of 10 seats taken.
    for (const auto& [rooms, refused, chosen] : cases) {
        EXPECT_EQ(PhotonService::GetRoomName("1.0", rooms, refused), chosen);
    }
}

TEST_F(Presence, APeerCanNeitherSpeakForAnotherNorBreakTheGame) {
    ASSERT_TRUE(Until([] { return Rooms().InRoom(); }));
    platform::RoomClient& honest = AddPeer(RoomName());
    platform::RoomClient& hostile = AddPeer(RoomName());
    ASSERT_TRUE(Until([] { return Ghosts().size() == 2; }));
    PlayerCharacter& victim = NetPlayerCashService::Instance->CheckPlayer(honest.UserId())->View();
    PlayerCharacter& villain = NetPlayerCashService::Instance->CheckPlayer(hostile.UserId())->View();
    const float speed = villain.movementControl->MoveSpeed();
    const std::string id = hostile.UserId();
    constexpr int Huge = std::numeric_limits<int>::max();

    // The first two calls carry someone else's id, once another peer's and once the player's own.
    // Others have too few arguments, the wrong type, or numbers that no honest game would send.
    const std::pair<const char*, std::vector<CallArgument>> calls[] = {
        {presence::Name, {honest.UserId(), std::string("Forged")}},
        {presence::Name, {PlayerId(), std::string("Forged")}},
        {presence::Name, {}},
        {presence::Name, {id, 7}},
        {presence::Weapon, {id, 4}},
        {presence::Activity, {id, -9}},
        {presence::Speeds, {id, NAN, 1.f}},
        {presence::Speeds, {id, 5.f, 0.f}},
        {presence::Target, {id, Huge, -Huge}},
        {presence::Target, {id, 9000, 9000}},
        {presence::Skin, {id, std::string("icy-wings")}},
        {presence::AutoAttack, {id, true}},
        {presence::Name, {id, std::string("<b>Very\nLongNameIndeed")}},
    };
    for (const auto& [method, arguments] : calls) hostile.Call("", presence::ViewId, method, arguments);
    // This name is sent last, so its arrival is the sign that the calls before it have been dealt
    // with. The angle brackets and the line break are dropped, and bVeryLongNameIndeed is then cut
    // to twelve characters.
    ASSERT_TRUE(Until([&] { return villain.nickname->Name() == "bVeryLongNam"; }));
    // Gives a bad target or speed time to show its effect on the moving ghost.
    game->Wait(5);
    EXPECT_NE(victim.nickname->Name(), "Forged");
    EXPECT_EQ(Ghosts().size(), 2u);
    // A speed call is dropped whole: 5 would do by itself, but the 0 beside it spoils the call.
    EXPECT_EQ(villain.movementControl->MoveSpeed(), speed);
    EXPECT_FALSE(villain.skinController->CurrentSkinId());

    NetPlayerCashService::Instance->SetHiddenOtherPlayers(true);
    // Hidden ghosts are no longer found in the world, yet the same objects must come back, since
    // villain is read again below.
    EXPECT_TRUE(Ghosts().empty());
    NetPlayerCashService::Instance->SetHiddenOtherPlayers(false);
    honest.LeaveRoom();
    ASSERT_TRUE(Until([] { return Ghosts().size() == 1; }));
    EXPECT_EQ(villain.GetComponent<engine::SpriteRenderer>()->sortingOrder, 396);
}

TEST_F(Presence, AGhostKeepsTheSpeedThatArrivedWithItAndRestsAfterGathering) {
    ASSERT_TRUE(Until([] { return Rooms().InRoom(); }));
    const std::string id = AddPeer(RoomName()).UserId();
    ASSERT_TRUE(Until([] { return Ghosts().size() == 1; }));
    // Without its ghost, the peer gets a fresh one from the next CheckPlayer, and the speeds reach
    // it before it has lived through a frame. Its own start must not put another speed over the
    // 17.
    NetPlayerCashService::Instance->RemoveGhost(id);

    const CallArgument speeds[] = {17.f, 1.f};
    NetPlayerCashService::Instance->CheckPlayer(id)->Receive(presence::Speeds, speeds);
    game->Step(2);
    EXPECT_EQ(Ghost().movementControl->MoveSpeed(), 17);

    const auto swingsWhen = [&](SkillName skill) {
        const CallArgument activity[] = {static_cast<int>(skill)};
        Ghosts().at(0)->Receive(presence::Activity, activity);
        game->Wait(3);
        bool swung = false;
        // Forty looks cover four seconds, because a single look could fall between two swings.
        for (int look = 0; look < 40; ++look) {
            game->Wait(0.1f);
            swung |= Ghost().playerAnimation->CurrentAnimationState() == HeroAnimation::Attack_Unarmed;
        }
        return swung;
    };
    EXPECT_TRUE(swingsWhen(SkillName::Mining));
    // Comes second on purpose: the ghost has to give up the swinging that Mining began.
    EXPECT_FALSE(swingsWhen(SkillName::Combat));
}

/// One of two players who meet in town: dresses up, waits to see the other do so, walks, and sees the other walk. The
/// one who steps right says through `word` when it has seen it all and waits for the other to go; the other waits for
/// that word before it goes, so that neither leaves before it has been seen.
void MeetInTown(const std::string& url, const std::string& myName, const std::string& otherName, float step, int word) {
    playtest::Driver game({.serverUrl = url});
    SignUp(game, myName + "@example.com");
    game.Start();
    Storage().CurrentHero().Name = myName;
    game.GoTo("1.0");
    DismissPopups(game);
    const auto require = [&](const char* what, const std::function<bool()>& condition) {
        // A throw ends the meeting at the first thing not seen. The parent process reports it as a
        // failed expectation, the child as its exit code.
        if (!PlayUntil(game, condition)) throw playtest::Failure(myName + " did not see " + what);
    };
    HeroService& hero = *HeroService::Instance;
    const float start = hero.Position().x;

    require("the other", [&] { return Ghosts().size() == 1 && Ghost().nickname->Name() == otherName; });
    MtxService::Instance->EquipMtx("luna-skin");
    hero.ApplyWeapon(WeaponType::Bow);
    require("the skin", [] { return Ghost().skinController->CurrentSkinId() == "luna-skin"; });
    require("the bow", [] { return Ghost().playerAnimation->CurrentWeaponType() == weapon_pose::Bow; });

    game.TapAt(engine::Camera::Main()->WorldToScreen(hero.Position() + engine::Vec2{step, -0.3f}));
    // Counts on both heroes entering at the same place. With step 3 the other goes left, and at
    // start - 1.5 the quotient is 0.5, so it must have covered more than half of its three units.
    // With step -3 both signs turn and the same bound holds.
    require("the walk", [&] { return (start - Ghost().Position().x) / step > 0.5f; });
    hero.StartAutoFight();
    require("the fight",
            [] { return Ghost().playerAnimation->CurrentAnimationState() == HeroAnimation::Attack_Unarmed; });

    if (step > 0) {
        EXPECT_EQ(write(word, "!", 1), 1);
        require("the farewell", [] { return Ghosts().empty(); });
    } else {
        require("that it was seen", [word] {
            pollfd said{word, POLLIN, 0};
            // A timeout of 0 keeps poll from blocking, so this game goes on stepping and stays
            // visible to the other while it waits.
            return poll(&said, 1, 0) > 0;
        });
    }
    game.Quit();
}

TEST(TwoGames, SeeEachOtherDressWalkFightAndLeave) {
    const support::TemporaryFolder folder;
    support::Process server({std::filesystem::read_symlink("/proc/self/exe").replace_filename("hearthward-server"),
                             "--data-dir", folder.Path(), "--port", "0"});
    // Port 0 lets the system choose a free port. The address is the last word of the line that the
    // server prints.
    const std::string line = server.ReadLine();
    const std::string url = line.substr(line.rfind(' ') + 1);

    // One process holds one game.
    int word[2];
    ASSERT_EQ(pipe(word), 0);
    // The fork comes before either process has built its Driver, so no running game is split in
    // two.
    const pid_t second = fork();
    if (second == 0) {
        try {
            MeetInTown(url, "Briar", "Rowan", -3, word[0]);
            // Leaves without returning into the test runner, and without destroying the child's
            // copies of folder and server, which the parent still uses.
            _exit(0);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            _exit(1);
        }
    }
    EXPECT_NO_THROW(MeetInTown(url, "Rowan", "Briar", 3, word[1]));
    close(word[0]);
    close(word[1]);
    // Starts as a failure, so that a waitpid which does not fill it in cannot pass for a clean
    // exit.
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace game
