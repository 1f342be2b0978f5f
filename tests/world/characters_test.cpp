/*
 * Tests the people, portals and triggers of the world, from a tower scene into which each test
 * puts what it needs. Objects are built from snippets of JSON, given a few frames to start, and
 * then used by a tap or by calling Interact directly. What opens them is driven through the real
 * services for kills, quests, levels and achievements. The last test instead walks through the
 * game's own scenes and checks that the hero can get about in them.
 */
#include "economy/items/item.h"
#include "economy/production/recipe.h"
#include "economy/production/smeltery_service.h"
#include "economy/storages/player_inventory_service.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_document.h"
#include "foundation/quests_names.h"
#include "foundation/save/item_detail.h"
#include "foundation/save/player_data_model.h"
#include "hero/movement/movement_control.h"
#include "hero/movement/path_finder_service.h"
#include "progression/achievements/achievement_service.h"
#include "progression/achievements/event_manager.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "ui/framework/ui_controller_base.h"
#include "world/characters/parallax_background.h"
#include "world/characters/portal.h"
#include "world/characters/townsfolk.h"
#include "world/characters/unlock_triggers.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"
#include "world/tower/new_tower_service.h"
#include "world/world_fixture.h"

namespace game {
namespace {

using namespace engine;

// Keeps the helpers that build portals and windows, so that a test states just the condition it is
// about.
class Characters : public WorldTest {
protected:
    void SetUp() override { BootIn("1.tower.a"); }

    // The condition is pasted in after the Portal component, so it must be one complete JSON
    // member, a quoted name with its object, and no comma at the end.
    Portal& MakePortal(const std::string& condition) {
        auto& object = Make(
            R"({"extends": "Prefabs/World/Portal", "components": {"Portal": {"sceneName": "1.0"}, )" + condition + "}}",
            {9, 0});
        // Two frames give the trigger time to judge its condition, so a test may read opened as
        // soon as it has the portal.
        game->Step(2);
        return object.RequireComponent<Portal>();
    }

    /// Gives the object's character a plain window.
    static UIControllerBase& GiveWindow(GameObject& character) {
        auto& object = GameObject::Create("Window", &character);
        object.AddComponent<ui::UIDocument>("UXML/World/Healthbar");
        auto& window = object.AddComponent<UIControllerBase>();
        // NpcController opens whatever its controller points to, so a bare UIControllerBase is
        // enough to see whether the character opened something.
        character.RequireComponent<NpcController>().controller = &window;
        return window;
    }
};

TEST_F(Characters, AWindowOpensOnATapAndClosesBeyondSixUnits) {
    auto& npc = Make(R"({"extends": "Prefabs/Characters/Base", "components": {"NpcController": {},
                         "BoxCollider": {"size": [1, 2], "offset": [0, 1.02]}}})",
                     {10, 0});
    const UIControllerBase& window = GiveWindow(npc);
    game->Step(2);
    game->Tap(npc);
    game->Until(
        "the window", [&] { return window.IsOpen(); }, 5);
    // The hero, still chosen to the character, would walk back to it: it stays where it is put.
    HeroService::Instance->MovementControl().SetMoveSpeed(0);
    // The character stands at x = 10, so 16 is exactly six units away and still within reach,
    // while 16.01 is just beyond it.
    PlaceHero({16, 0});
    game->Step(2);
    EXPECT_TRUE(window.IsOpen());
    PlaceHero({16.01f, 0});
    game->Step(2);
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(Characters, AClosedCharacterShowsItsLevelAndOpensNothing) {
    // One level below the required 10 and the level itself: at 9 the label shows and Interact
    // opens nothing, at 10 it is the other way round.
    for (const int level : {9, 10}) {
        Combat().currentLevel = level;
        auto& npc = Make(R"({"extends": "Prefabs/Characters/Openable", "components": {"OpenableNpcContoller": {},
                             "CharacterLevelTrigger": {"levelToOpen": 10}}})",
                         {8, 0});
        const UIControllerBase& window = GiveWindow(npc);
        game->Step(2);
        npc.RequireComponent<NpcController>().Interact();
        EXPECT_EQ(window.IsOpen(), level == 10);
        EXPECT_EQ(game->IsShown("=LVL_10"), level == 9);
        // Removed before the next pass, because the label is looked up by its text alone and this
        // character's would be found there.
        npc.Destroy();
    }
}

TEST_F(Characters, AVendorSellsOnlyWithinStockGoldAndRoom) {
    auto& vendor = Make(R"({"extends": "Prefabs/Characters/Shopkeeper"})").RequireComponent<VendorController>();
    auto& inventory = *PlayerInventoryService::Instance;
    Item& straw = Resources::Require<Item>("Items/Straw");
    // The number is the stock: two pieces of the first, while 0 stands for no limit, as the check
    // against VendorController::Unlimited shows.
    const VendorItem limited{&straw, 2, {}}, unlimited{&straw, 0, {}};
    // Enough for five, so that buying six fails for want of gold and buying three from a stock of
    // two fails for want of stock.
    CurrencyService::Instance->Set(CurrencyType::Gold, 5 * straw.cost);

    // Three refusals for three reasons: more than the stock, more than the gold allows, and a
    // negative amount. A purchase isn't cut down to what is possible, so the count stays at 0.
    vendor.Buy(limited, 3);
    vendor.Buy(unlimited, 6);
    vendor.Buy(unlimited, -1);
    EXPECT_EQ(straw.GetCount(), 0);
    vendor.Buy(limited, 2);
    EXPECT_EQ(straw.GetCount(), 2);
    EXPECT_EQ(vendor.GetStock(limited), 0);
    EXPECT_EQ(vendor.GetStock(unlimited), VendorController::Unlimited);
    // Two of the five prices are spent, which also shows that the refused purchases cost nothing.
    EXPECT_EQ(Amount(CurrencyType::Gold), 3 * straw.cost);

    // The loop adds axes until the inventory refuses one, which leaves no room for the axe on
    // sale.
    const VendorItem axe{Resources::Load<Item>("Items/StarterAxe"), 1, {}};
    while (inventory.Add(std::make_shared<ItemDetail>(axe.item))) continue;
    // The gold is exactly enough and one axe is in stock, so only the full inventory can stop the
    // purchase. Neither gold nor stock may be touched by it.
    CurrencyService::Instance->Set(CurrencyType::Gold, axe.item->cost);
    vendor.Buy(axe, 1);
    EXPECT_EQ(Amount(CurrencyType::Gold), axe.item->cost);
    EXPECT_EQ(vendor.GetStock(axe), 1);
}

TEST_F(Characters, TheHealerHealsOnArrivalAndTheForgeSparksWhileItSmelts) {
    auto& health = HeroService::Instance->HeroVitality.Hp;
    // Nearly dead before the journey, so that full health on arrival must be the healer's work.
    health.Set(1);
    game->GoTo("1.0");
    EXPECT_EQ(health.Current(), health.Max());

    const GameObject& sparks = *World::FindFirst<SmithingTableNpcController>()->objectsToEnable.at(0);
    const Recipe& recipe = Resources::Require<Recipe>("Craft/CopperBar");
    // The ingredients are handed over first, since the smeltery has to accept the recipe for the
    // sparks to be tested at all.
    for (const auto& stack : recipe.Inputs()) PlayerInventoryService::Instance->Add(stack);
    EXPECT_FALSE(sparks.IsActive());
    ASSERT_TRUE(SmelteryService::Instance->TryStart(recipe, 1));
    game->Step();
    EXPECT_TRUE(sparks.IsActive());
    // One second more than the recipe takes leaves time for the end to be noticed.
    game->Wait(recipe.processingSeconds + 1);
    EXPECT_FALSE(sparks.IsActive());
}

TEST_F(Characters, AKillPortalCountsDownOpensAndLeadsToThePortalBack) {
    // Killed before the portal exists: these count too, so the label starts at 10 - 7 = 3.
    GameService::Instance->AddKill("Fox", 7);
    Portal& portal = MakePortal(R"("MobKillTrigger": {"enemy": "Cards/Fox", "mobKillsToOpen": 10})");
    EXPECT_EQ(game->TextOf("needed"), "3");
    // Kills of another kind must not bring the portal closer. Interact is then called on it while
    // it is closed, and a second later the hero must still be in the tower.
    GameService::Instance->AddKill("Rat", 50);
    portal.Interact();
    game->Wait(1);
    ASSERT_EQ(World::SceneName(), "1.tower.a");

    // With 7 + 3 = 10 the condition is met and the counter goes, without a frame in between.
    GameService::Instance->AddKill("Fox", 3);
    EXPECT_FALSE(game->IsShown("needed"));
    game->Tap(portal.GetObject());
    game->UntilScene("1.0");

    game->Wait(1);
    // The way back from 1.0 leads to 1.2 and not to the tower the hero came from. There the hero
    // is set down at the portal named Onward.
    World::FindByName("Back")->RequireComponent<Portal>().Interact();
    game->UntilScene("1.2");
    EXPECT_EQ(HeroService::Instance->Position(), World::FindByName("Onward")->Position());
}

TEST_F(Characters, AKillTriggerWithoutAnEnemyOrThatOnlyCountsOpensNothing) {
    Portal& vacant = MakePortal(R"("MobKillTrigger": {"mobKillsToOpen": 1})");
    Portal& counting =
        MakePortal(R"("MobKillTrigger": {"enemy": "Cards/Fox", "mobKillsToOpen": 1, "dontOpenOnCondition": true})");
    // One kill meets both counts, so what keeps the portals shut is the missing enemy in the first
    // and dontOpenOnCondition in the second.
    GameService::Instance->AddKill("Fox");
    EXPECT_FALSE(vacant.opened || counting.opened);
}

TEST_F(Characters, AQuestPortalWaitsForItsQuestUnlessThatCanNoLongerCome) {
    const auto waitingFor = [&](const std::string& quest) -> Portal& {
        // The quest name is closed with its own quote and brace here, which completes the member
        // that MakePortal pastes in.
        return MakePortal(R"("QuestCompletedTrigger": {"quest": ")" + quest + "\"}");
    };
    Portal& first = waitingFor("Q0killboars");
    Portal& later = waitingFor("Q3craftweapon");
    EXPECT_FALSE(first.opened);
    // Ending the quest opens the portal that was waiting for it at once. A portal made afterwards
    // finds the quest already behind it and opens too, while one that waits for a later quest
    // stays shut.
    QuestsService::Instance->RemoveQuest(QuestsNames::Q0killboars, true);
    EXPECT_TRUE(first.opened);
    EXPECT_TRUE(waitingFor("Q0killboars").opened);
    EXPECT_FALSE(later.opened);

    QuestConfig* active = QuestsService::Instance->ActiveQuests().at(0);
    // Makes the active quest its own successor. A search along nextQuest for Q3craftweapon would
    // then go round for ever, so it has to notice the loop, and the portal opens because the quest
    // can't be reached.
    active->nextQuest = active;
    EXPECT_TRUE(waitingFor("Q3craftweapon").opened) << "a chain that loops never gets there";
}

TEST_F(Characters, UnlockConditionsFollowTheGame) {
    struct Case {
        std::string json, text;
        std::function<void()> nearly, reach;
    };
    // Each case goes to one step before its condition and then takes that step: 99 foxes and one
    // more, floor 4 and then 5. All run in the same game, so what one case does is still there for
    // the next. The ten thousand rats earn the achievement, yet the trigger waits until its reward
    // is claimed.
    const Case cases[] = {
        {R"({"type": "Unlocks.MobKill", "monster": "Cards/Fox", "numberOfMonsters": 100})", "100 Fox",
         [] { GameService::Instance->AddKill("Fox", 99); }, [] { GameService::Instance->AddKill("Fox"); }},
        {R"({"type": "Unlocks.LevelTrigger", "skill": "Currencies/CombatExperience", "level": 10})", "10",
         [] { Combat().currentLevel = 9; }, [] { Combat().currentLevel = 10; }},
        {R"({"type": "Unlocks.TowerLevelTrigger", "level": 5})", "Floor 5",
         [] { NewTowerService::Instance->Model().lastCompletedFloor = 4; },
         [] { NewTowerService::Instance->Model().lastCompletedFloor = 5; }},
        {R"({"type": "Unlocks.SceneVisitedTrigger", "scene": "1.3", "mobName": "Slime"})", "Slime",
         [&] { game->GoTo("1.2"); }, [&] { game->GoTo("1.3"); }},
        {R"({"type": "Unlocks.QuestTrigger", "quest": "Configs/Quests/Q0killboars"})", "Quest", [] {},
         [] { QuestsService::Instance->RemoveQuest(QuestsNames::Q0killboars, true); }},
        {R"({"type": "Unlocks.AchievementAcquiredTrigger", "achievement": "Achievements/RatCatcher", "tier": 1,
             "conditionString": "Rats"})",
         "Rats", [] { EventManager::TriggerOnEnemyKilled("Rat", 10000); },
         [] { AchievementService::Instance->TryClaimReward("rat-catcher"); }},
    };
    for (const Case& c : cases) {
        // The expected text also names the asset, so the texts must differ from one another.
        Resources::Instance->Define("Test/" + c.text, c.json);
        const auto& trigger = Resources::Require<UnlockTriggerBase>("Test/" + c.text);
        EXPECT_EQ(trigger.ConditionFormatted(), c.text);
        c.nearly();
        EXPECT_FALSE(trigger.IsUnlocked()) << c.text;
        c.reach();
        EXPECT_TRUE(trigger.IsUnlocked()) << c.text;
    }
}

TEST_F(Characters, TheCameraStaysInsideTheSceneAndTheBackdropDrifts) {
    const Rect bounds = World::FindWithTag("CameraConfiner")->RequireComponent<Collider>().Bounds();
    const GameObject& far = *World::FindByName("Far");
    // Both positions are noted before the hero moves, as the drift is measured from here.
    const float cameraBefore = Camera::Main()->Position().x, farBefore = far.Position().x;
    EXPECT_GE(Camera::Main()->VisibleArea().x, bounds.x - 0.001f);
    // One unit from the right edge a camera centred on the hero would look past the scene. It must
    // stop with its view's edge on the bounds.
    PlaceHero({bounds.Max().x - 1, 0});
    game->Wait(3);
    EXPECT_NEAR(Camera::Main()->VisibleArea().Max().x, bounds.Max().x, 0.01f);
    const float share = far.RequireComponent<ParallaxBackground>().parallaxEffectMultiplier.x;
    // The backdrop may move only its share of the camera's way: with a multiplier of 0.5, ten
    // units of camera would mean five of backdrop.
    EXPECT_NEAR(far.Position().x - farBefore, (Camera::Main()->Position().x - cameraBefore) * share, 0.01f);
}

TEST_F(Characters, EverySceneHasAWayOutAndAllThatCanBeTappedCanBeWalkedTo) {
    for (const auto* scene : Resources::LoadAll<SceneAsset>("Scenes")) {
        const std::string name = scene->AssetName();
        if (name.starts_with("_")) continue;
        SCOPED_TRACE(name);
        game->GoTo(name);
        EXPECT_FALSE(World::FindAll<Portal>(true).empty());
        // Taken anew in each scene, since it is where the hero arrives there.
        const Cell start = Cell::At(HeroService::Instance->Position());
        for (IInteractable* target : World::FindAll<IInteractable>(true)) {
            // The search yields an interface that has no position, so each target is cast to the
            // component behind it. The cast to a reference throws if there is none.
            const auto& component = dynamic_cast<Component&>(*target);
            // Enemies are passed over: paths to them are checked where the zones are tested for
            // their spawners.
            if (dynamic_cast<EnemyNpcController*>(target)) continue;
            EXPECT_FALSE(PathFinderService::Instance->FindPath(start, Cell::At(component.Position())).empty())
                << component.ObjectName();
        }
    }
}

}  // namespace
}  // namespace game
