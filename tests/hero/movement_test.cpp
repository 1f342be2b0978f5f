/*
 * Plays a running game through taps, raw pointer events and auto-fight, and checks where the hero
 * ends up and what gets hurt or used. The fixture feeds events to the engine's shared input queue,
 * and they take effect when the game is next stepped. Many checks first wait with Until for a
 * state to come about, then look at positions, damage or counters. Station plays a usable
 * character and counts how visits to it begin and end.
 */
#include "economy/loot/loot_item.h"
#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_document.h"
#include "hero/controls/joystick_controller.h"
#include "hero/hero_fixture.h"
#include "hero/movement/path_finder_service.h"
#include "playtest/sight.h"
#include "world/characters/portal.h"
#include "world/enemies/enemy_npc_controller.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Vec2;

class Movement : public HeroTest {
protected:
    void Pointer(InputEvent::Kind kind, Vec2 screenPoint, double time = -1) {
        Queue(kind, screenPoint, time);
        game->Step();
    }
    // Leaves the stepping to the caller, which lets a press and its release land in the same
    // frame.
    static void Queue(InputEvent::Kind kind, Vec2 screenPoint, double time) {
        InputEvent event;
        event.kind = kind;
        event.position = screenPoint;
        event.time = time;
        engine::Input::Instance->Queue(event);
    }
};

/// Something that the hero can use, which ends the visit when told to.
class Station : public engine::Component, public IInteractable {
public:
    void Interact() override { ++uses; }
    void StopInteraction() override { ++stops; }
    // stops grows when a visit is broken off; one that ends by itself through InteractionComplete
    // should leave it at 0.
    int uses = 0, stops = 0;
};

Station& MakeStation(Vec2 position) {
    auto& object = engine::GameObject::Create("Station");
    object.SetPosition(position);
    object.SetLayer("NPC");
    object.AddComponent<engine::BoxCollider>().offset = {0, 0.5f};
    return object.AddComponent<Station>();
}

TEST_F(Movement, TapsWalkTheHeroUpAndDownLadders) {
    // The tap at x 15.2, y 5 falls in cell 15 above the storey at y 4, so the walk ends at the
    // cell's middle, {15.5, 4}.
    TapWorld({15.2f, 5});
    game->Until("the ladder", [] { return Hero().View()->IsClimbing; });
    EXPECT_EQ(Hero().Position().x, 9.5f);
    EXPECT_TRUE(game->IsShown("TargetArrow"));
    game->Until(
        "the second storey",
        [] {
            return Hero().Position() == Vec2{15.5f, 4};
        },
        20);
    game->Wait(1);
    EXPECT_FALSE(game->IsShown("TargetArrow"));

    // Below the hero, a tap on a ladder means the ground under it.
    TapWorld({9.5f, 2.2f});
    game->Until(
        "the foot of the ladder",
        [] {
            return Hero().Position() == Vec2{9.5f, 0};
        },
        20);
}

TEST_F(Movement, ATapHalfwayUpALadderTurnsTheHeroRound) {
    TapWorld({15.2f, 5});
    game->Until("halfway", [] { return Hero().Position().y > 1.4f; });
    // Sent while the hero hangs between two storeys, so the new path has to begin on the ladder
    // and not on a floor.
    TapWorld({6.5f, 0.5f});
    game->Until(
        "the ground",
        [] {
            return Hero().Position() == Vec2{6.5f, 0};
        },
        20);
}

TEST_F(Movement, SlowPressesAndDragsAreNotTaps) {
    const Vec2 start = Hero().Position(), point = engine::Camera::Main()->WorldToScreen({16.5f, 1});
    Pointer(InputEvent::Kind::PointerDown, point);
    // Longer than a tap may last. The second press is quick, but its release lies 31 to the side
    // on the screen, and the last tap lands on a button.
    game->Wait(0.3f);
    Pointer(InputEvent::Kind::PointerUp, point);
    Pointer(InputEvent::Kind::PointerDown, point);
    Pointer(InputEvent::Kind::PointerUp, point + Vec2{31, 0});
    game->Tap("AutoSpells");
    game->Wait(1);
    EXPECT_EQ(Hero().Position(), start);
}

TEST_F(Movement, APressAndItsReleaseAreTimedByTheirOwnStampsAndNotByFrames) {
    struct Case {
        double held;
        /// The length of the one frame between the press and the release; none: both come in the same frame.
        float frame;
        bool isTap;
    };
    // In the first two cases the frame lasts 0.5 s but the stamps are at most 0.2 s apart, which
    // is still a tap. In the last one no frame passes between the events, yet stamps 0.3 s apart
    // make it none.
    const Case cases[] = {{0.1, 0.5f, true}, {0.2, 0.5f, true}, {0.21, 0.5f, false}, {0.3, 0, false}};
    const Vec2 points[] = {{16.5f, 0.5f}, {6.5f, 0.5f}};
    // Stamped on a clock of their own, as the window's events are.
    double stamp = 1000;
    for (int i = 0; const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " s, frame " << c.frame << " s");
        // The points alternate so that the second tap has somewhere to go: the first leaves the
        // hero at x 16.5, the next sends it to 6.5.
        const Vec2 point = engine::Camera::Main()->WorldToScreen(points[i++ % 2]);
        Queue(InputEvent::Kind::PointerDown, point, stamp);
        // Without a step here the press is still queued when the release joins it.
        if (c.frame > 0) {
            game->Step();
            game->SlowFrame(c.frame);
        }
        Pointer(InputEvent::Kind::PointerUp, point, stamp + c.held);
        stamp += 10;
        EXPECT_EQ(game->IsShown("TargetArrow"), c.isTap);
        // An arrow left from this walk would make the next case look like a tap.
        if (c.isTap)
            game->Until(
                "the tapped point", [this] { return !game->IsShown("TargetArrow"); }, 20);
    }
}

TEST_F(Movement, TheTutorialsVeilLetsTapsThroughOnlyWhereNoButtonLies) {
    const Vec2 button = *engine::ui::TapPoint(*engine::ui::FindAllShown("AutoSpells").at(0));
    auto& veil = engine::GameObject::Create("Veil").AddComponent<engine::ui::UIDocument>();
    veil.Root()->panelName = "TutorialPanelSettings";
    veil.SetSortingOrder(1000);
    veil.Root()->SetStyle("position: absolute; left: 0; top: 0; width: 100%; height: 100%; background-color: #0001");
    const Vec2 start = Hero().Position();
    game->TapAt(button);
    game->Wait(1);
    EXPECT_EQ(Hero().Position(), start);

    TapWorld({16.5f, 1});
    game->Until("the tap", [] { return Hero().Position() == Vec2{16.5f, 0}; });
}

TEST_F(Movement, AutoFightTakesTheNearestByWalkAndLeavesTheUnreachable) {
    const auto& overhead = Dummy({13, 4});
    const auto& level = Dummy({19, 0});
    const auto& cutOff = Dummy({27, 4});
    Hero().StartAutoFight();
    // The other two are checked at the moment of the first hit, so this tells whom the hero went
    // for first, not that the one overhead is left alone for good.
    game->Until(
        "a hit", [&] { return DamageTo(level) > 0; }, 20);
    EXPECT_EQ(DamageTo(overhead), 0);
    EXPECT_EQ(DamageTo(cutOff), 0);
}

TEST_F(Movement, AutoFightWaitsUntilAChosenCharacterIsDone) {
    const auto& enemy = Dummy({16, 0});
    Station& station = MakeStation({7, 0});
    Hero().StartAutoFight();
    game->Tap(station.GetObject());
    game->Wait(8);
    EXPECT_EQ(station.uses, 1);
    EXPECT_EQ(DamageTo(enemy), 0);

    // The station ends the visit itself, so the hero has nothing left to break off and stops stays
    // 0.
    station.InteractionComplete.Raise();
    game->Until(
        "a hit", [&] { return DamageTo(enemy) > 0; }, 20);
    EXPECT_EQ(station.stops, 0);
}

TEST_F(Movement, AutoFightLetsTheHeroReachAChosenPortalThatIsClosed) {
    // The hero walks up to it, is told that it is shut, and fights on; the way stays shut.
    const auto& enemy = Dummy({16, 0});
    auto& object = engine::Resources::Require<engine::Prefab>("Prefabs/World/Portal").Instantiate({5, 0});
    object.SetName("Shut");
    auto& portal = object.RequireComponent<Portal>();
    portal.sceneName = "1.0";
    // Gives the portal two frames to settle whether it is open; the rest means nothing unless it
    // is shut.
    game->Step(2);
    ASSERT_FALSE(portal.opened);
    Hero().StartAutoFight();
    game->Step();
    game->Tap(object);
    // The portal is at x 5 and the enemy at 16, so an x below 7 shows that the tap won over the
    // fight.
    game->Until(
        "the portal", [&] { return Hero().Position().x < 7; }, 10);
    EXPECT_EQ(DamageTo(enemy), 0);
    game->Until(
        "a hit", [&] { return DamageTo(enemy) > 0; }, 20);
    EXPECT_EQ(engine::World::SceneName(), Arena);
}

TEST_F(Movement, AutoFightLeavesACharacterTheHeroTappedUntilItsWindowIsClosed) {
    // Among the rats of the library, with Fight on, the player taps the librarian, whose window opens.
    game->GoTo("1.5");
    Toughen();
    Hero().StartAutoFight();
    game->Until("a rat", [] { return engine::World::FindFirst<EnemyNpcController>() != nullptr; });
    const auto ratsHealth = [] {
        float sum = 0;
        for (const auto* rat : engine::World::FindAll<EnemyNpcController>()) sum += rat->CurrentHealth;
        return sum;
    };
    game->Tap(*playtest::ObjectsNamed("Librarian").at(0));
    game->UntilShown("LibraryWindow");
    // Read only now, as the hero may have hurt rats on the way to the librarian.
    const float health = ratsHealth();
    // The window stays, and the hero by it, however long the player reads.
    game->Wait(8);
    SavePicture(*game, "librarian-with-fight-on");
    EXPECT_TRUE(game->IsShown("LibraryWindow"));
    EXPECT_EQ(ratsHealth(), health);

    game->Tap("LibraryWindow/Close");
    game->Until(
        "a hit", [&] { return ratsHealth() < health; }, 20);
}

TEST_F(Movement, AnObjectThatVanishesInUseCountsAsNone) {
    Station& first = MakeStation({13, 0});
    game->Tap(first.GetObject());
    game->Until(
        "its use", [&] { return first.uses == 1; }, 5);
    // Gone without InteractionComplete or a stop, so the hero must notice by itself that the visit
    // is over.
    first.GetObject().Destroy();
    game->Step();

    Station& second = MakeStation({15, 0});
    game->Tap(second.GetObject());
    game->Until(
        "the next use", [&] { return second.uses == 1; }, 5);
    TapWorld({10.5f, 0.5f});
    game->Step(2);
    EXPECT_EQ(second.stops, 1);
}

// The tile found is the one stood on, a row below the feet: -1 for the ground at y 0, 7 for the
// storey at y 8. At x 15 that is the topmost storey, though there is another at y 4.
TEST_F(Movement, ATapHighInTheSkyMeansTheGroundBelowIt) {
    // Above every storey of the map, as the guiding hand often is.
    EXPECT_EQ(PathFinderService::Instance->GetTileAtPostion({3.2f, 30}, LookupType::Up), engine::Cell(3, -1));
    EXPECT_EQ(PathFinderService::Instance->GetTileAtPostion({15.2f, 30}, LookupType::Up), engine::Cell(15, 7));
}

TEST_F(Movement, ATapOnLootBeforeACharacterIsSpentOnTheLoot) {
    Station& station = MakeStation({9, 0});
    // Wide enough for wherever the pile falls.
    station.GetComponent<engine::BoxCollider>()->size = {6, 1};
    LootItem& loot = LootItem::DropByPlayer({9, 0}, std::make_shared<ItemDetail>(ItemNamed("Straw"), 1));
    const engine::Handle<engine::Collider> pile = loot.GetComponent<engine::Collider>();
    // The pile has to come to rest before its centre is read for the tap.
    game->Wait(2);
    const int straw = Held("Straw");
    TapWorld(pile->Bounds().Center());
    game->Wait(3);
    EXPECT_EQ(Held("Straw"), straw + 1);
    EXPECT_EQ(station.uses, 0);
    EXPECT_NE(Hero().Position().x, 9.5f);
}

TEST_F(Movement, AutoFightKeepsClearingThreeStoreysForAnHour) {
    const std::vector<Vec2> posts{{2, 0}, {28, 0}, {7, 4}, {22, 4}, {15, 8}, {23, 8}};
    Hero().StartAutoFight();
    // The end is looked at between waves only, so the last one may run past the hour.
    for (const double end = engine::Time::Now() + 3600; engine::Time::Now() < end;) {
        std::vector<engine::Handle<EnemyNpcController>> wave;
        for (const Vec2 post : posts) {
            wave.emplace_back(&Dummy(post, {{Stat::MaxHp, 250}, {Stat::MoveSpeed, 1.3f}}))->movementEnabled = true;
        }
        // A dead enemy may be destroyed before the wave is over; its handle then reads as empty,
        // which counts as gone too.
        const auto isGone = [](const auto& enemy) { return !enemy || !enemy->alive; };
        game->Until(
            "a cleared wave", [&] { return std::ranges::all_of(wave, isGone); }, 180);
    }
}

TEST_F(Movement, TheStickFollowsAFingerAndSpringsBack) {
    JoystickController& stick = *JoystickController::Instance;
    engine::ui::Element* root = stick.GetObject().FindChild("Stick")->RequireComponent<engine::ui::UIDocument>().Root();
    root->Require("JoystickTouchArea")->SetDisplay(true);
    const Vec2 centre = root->Require("JoystickKnob")->WorldRect().Center();
    const auto at = [&](Vec2 offset) { return engine::ui::PanelToScreen(centre + offset); };

    Pointer(InputEvent::Kind::PointerDown, at({}));
    Pointer(InputEvent::Kind::PointerMove, at({20, -20}));
    // Offsets are in panel units with y growing downwards. Fifty units make a full push and y is
    // turned round, so {20, -20} gives {0.4, 0.4}. On an even diagonal the sideways mark wins over
    // the upper one.
    EXPECT_LT(engine::Distance(stick.Input(), {0.4f, 0.4f}), 0.01f);
    EXPECT_TRUE(game->IsShown("focus-right"));
    EXPECT_FALSE(game->IsShown("focus-top"));
    Pointer(InputEvent::Kind::PointerMove, at({-60, -80}));
    // {-60, -80} is 100 long, twice the full push, so it is cut to length 1 with its direction
    // kept.
    EXPECT_LT(engine::Distance(stick.Input(), {-0.6f, 0.8f}), 0.01f);
    Pointer(InputEvent::Kind::PointerUp, at({-60, -80}));
    EXPECT_EQ(stick.Input(), Vec2{});
}

}  // namespace
}  // namespace game
