#include "economy/currencies/currency_service.h"
#include "economy/loot/loot_item.h"
#include "engine/core/json.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "hero/movement/interactable.h"
#include "hero/movement/target_control_service.h"
#include "online/online_fixture.h"
#include "progression/quests/quest_items.h"
#include "progression/tutorial/commands.h"
#include "progression/tutorial/direction_fairy.h"
#include "world/enemies/enemy_npc_controller.h"

// What the player is asked, and what is told, around the start and the quit, by clicks as a player makes them: each
// pressed where it shows and lifted there a moment later.
namespace game {
namespace {

using testing::HasSubstr;

class PlayerAnswers : public OnlineTest {
protected:
    /// A new registered player in town, whose latest save the server holds.
    void PlayRegisteredInTown(const std::string& email) {
        Launch(phone);
        SignUp(*game, email);
        game->Start();
        game->GoTo("1.0");
        DismissPopups(*game);
        SaveOnline();
    }

    void SaveOnline() {
        Storage().Save(true, true);
        game->Until("the cloud write", [] { return !Storage().Saving(); });
        game->Wait(0.5f);  // The HUD hears of it in its next frame.
    }

    void QuitFromTheMenu() {
        game->Click("Hud/Menu");
        game->Click("MenuWindow/Quit");
    }

    static bool Differs(const std::string& side, const std::string& fact) {
        engine::ui::Element* label = engine::ui::FindShown(side + "/" + fact);
        return label && label->Parent()->HasClass("fact--differs");
    }
};

// The question on quitting while the server is away stays until it is answered, whether the exit's own save is what
// finds the server gone or the HUD said so before; the player may stay, and then quit anyway.
TEST_F(PlayerAnswers, TheQuestionOnQuittingWithoutTheServerWaitsForItsAnswer) {
    PlayRegisteredInTown("ann@example.com");
    engine::Runtime& runtime = *engine::Runtime::Instance;
    server.reset();

    for (const bool toldBefore : {false, true}) {
        SCOPED_TRACE(toldBefore ? "told before" : "found on quitting");
        if (toldBefore) {
            SaveOnline();
            ASSERT_TRUE(game->IsShown("Hud/no-cloud-saves"));
        }
        QuitFromTheMenu();
        game->Until(
            "the question", [&] { return game->IsShown("UnsavedQuit/Popup"); }, 30);
        EXPECT_EQ(game->TextOf("UnsavedQuit/Title"), "Not saved online");
        // Whatever the saves do meanwhile, the game waits.
        game->Wait(5);
        ASSERT_FALSE(runtime.HasQuit());
        ASSERT_TRUE(game->IsShown("UnsavedQuit/Popup"));
        game->Click("UnsavedQuit/ButtonClose");
        game->Wait(2);
        EXPECT_FALSE(runtime.HasQuit());
        EXPECT_FALSE(game->IsShown("UnsavedQuit/Popup"));
    }

    QuitFromTheMenu();
    game->UntilShown("UnsavedQuit/Popup");
    game->Wait(5);
    ASSERT_FALSE(runtime.HasQuit());
    game->Click("UnsavedQuit/Button");
    game->Until(
        "the game to quit", [&] { return runtime.HasQuit(); }, 30);
}

// The next start with the server back offers the two copies, and the cards show what one holds and the other does not:
// here the gems earned while the server was away. What is the same in both is not marked.
TEST_F(PlayerAnswers, TheTwoSavesShowWhatChoosingOneLoses) {
    PlayRegisteredInTown("bob@example.com");
    server.reset();
    CurrencyService::Instance->Add(CurrencyType::Gem, 100);
    game->Wait(65);
    game->Quit();

    StartServer();
    Launch(phone, 1);
    game->UntilText("status", "Tap to continue");
    game->Click("tap-awaiter");
    game->UntilShown("local-load");
    EXPECT_EQ(std::stoi(game->TextOf("LocalSave/gems")), std::stoi(game->TextOf("CloudSave/gems")) + 100);
    for (const char* side : {"CloudSave", "LocalSave"}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(Differs(side, "gems"));
        for (const char* same : {"modified-date", "combat-level", "gold", "quests-done", "quest-step", "game-version"})
            EXPECT_FALSE(Differs(side, same)) << same;
        EXPECT_NE(game->TextOf(std::string(side) + "/quests-done"), "");
        EXPECT_THAT(game->TextOf(std::string(side) + "/quest-step"), testing::MatchesRegex("[0-9]+ / [0-9]+"));
    }
    if (const char* shots = std::getenv("HEARTHWARD_SHOTS")) game->Shot(std::string(shots) + "/two_saves.png");
    game->Click("local-load");
    game->UntilScene("1.0");
}

// Every sign says what the HUD says: the account window's cloud is struck through while the progress is not online,
// and whole again once it is.
TEST_F(PlayerAnswers, TheAccountWindowsCloudAgreesWithTheHud) {
    PlayRegisteredInTown("cy@example.com");
    server.reset();
    SaveOnline();
    ASSERT_TRUE(game->IsShown("Hud/no-cloud-saves"));
    game->Click("Hud/no-cloud-saves");
    game->UntilShown("Account");
    EXPECT_TRUE(game->IsShown("Account/no-cloud-sign"));
    EXPECT_FALSE(game->IsShown("Account/cloud-sign"));
    game->Click("Account/Close");

    StartServer();
    SaveOnline();
    EXPECT_FALSE(game->IsShown("Hud/no-cloud-saves"));
    game->Click("Hud/Menu");
    game->Click("MenuWindow/connected");
    game->UntilShown("Account");
    EXPECT_TRUE(game->IsShown("Account/cloud-sign"));
    EXPECT_FALSE(game->IsShown("Account/no-cloud-sign"));
}

// A first start whose new game finds no server is tried again by the player; once the server answers, the title offers
// every way to an account that it offered before, the games profile among them.
TEST_F(PlayerAnswers, TryingAgainKeepsEveryWayToAnAccount) {
    server.reset();
    Launch(phone);
    game->UntilShown("btn-login-gpgs");
    game->Click("new-game-button");
    game->UntilShown("retry-button");
    game->Click("retry-button");
    game->UntilShown("retry-button");
    StartServer();
    game->Click("retry-button");
    game->UntilShown("btn-login");
    EXPECT_TRUE(game->IsShown("btn-login-gpgs"));
    EXPECT_TRUE(game->IsShown("new-game-button"));
}

// A save on the device that names no account, as one converted from an old file, is carried on by a device account
// with no sign-in that the player asked for, and so with no sign-in's failure told.
TEST_F(PlayerAnswers, ASignInThatThePlayerDidNotAskForFailsInSilence) {
    Launch(phone);
    PlayToTown();
    game->Quit();
    engine::Json save =
        engine::Json::Parse(DataFileHandlerService::UnCrypt(*engine::ReadFile(phone.Path() + "/data.sav")));
    save.Find("Meta")->Set("playFabId", "");
    phone.Write("data.sav", DataFileHandlerService::Crypt(save.Dump()));

    Launch(phone, 1);
    std::string told;
    game->Until("the tap prompt", [&] {
        if (game->IsShown("error-msg")) told += game->TextOf("error-msg");
        return game->TextOf("status").find("Tap to continue") != std::string::npos;
    });
    EXPECT_EQ(told, "");
    game->Click("tap-awaiter");
    game->UntilScene("1.0");
    EXPECT_NE(PlayerId(), "");
}

/// Where the guidance hand points, in screen pixels: just past its fingertip, where a player who does as shown taps.
engine::Vec2 PointedAt() {
    const engine::Rect hand = engine::ui::FindShown("Guidance/cursor")->WorldRect();
    const bool fromAbove = engine::ui::FindShown("Guidance/pointer")->HasClass("atTop");
    return engine::ui::PanelToScreen({hand.Center().x, fromAbove ? hand.Max().y + 8 : hand.y - 8});
}

// A tap on a character's name is a tap on the character, and the hand that points at the character rests where a tap
// opens its window.
TEST(Guidance, TheHandAndANameLeadWhereATapOpens) {
    support::TemporaryFolder folder;
    playtest::Driver game(InFolder(folder));
    game.Start();
    game.GoTo("1.0");
    DismissPopups(game);
    game.Reach("Smith");
    game.UntilShown("CraftingWindow");
    game.Click("CraftingWindow/.buttonClose");
    game.Until("the window to close", [&] { return !game.IsShown("CraftingWindow"); });

    engine::GameObject* smith = engine::World::FindByName("Smith");
    ASSERT_NE(smith, nullptr);
    const engine::Vec2 name = smith->FindChild("Title")->Position();
    game.ClickAt(engine::Camera::Main()->WorldToScreen(name));
    game.Until(
        "the window to open", [&] { return game.IsShown("CraftingWindow"); }, 10);
    game.Click("CraftingWindow/.buttonClose");
    game.Until("the window to close", [&] { return !game.IsShown("CraftingWindow"); });

    DirectionFairy::Instance->PointAtReceiver("Crafting", {.AtTop = true});
    game.Step(30);  // The hand's first tap.
    game.ClickAt(PointedAt());
    game.Until(
        "the window to open", [&] { return game.IsShown("CraftingWindow"); }, 10);
}

// A hint at an entry of a list stands beside its hand, and covers none of the other entries.
TEST(Guidance, AHintInAListCoversNoOtherEntry) {
    for (const engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}}) {
        SCOPED_TRACE(size.x);
        support::TemporaryFolder folder;
        playtest::Options options = InFolder(folder);
        options.screenSize = size;
        playtest::Driver game(options);
        game.Start();
        game.GoTo("1.0");
        DismissPopups(game);
        game.Reach("Shopkeeper");
        game.UntilShown("InventoryWindow");
        // The lesson of the shop, as the story runs it on every tick, here beside the quest of the first area.
        LearnToShopCommand lesson(quest_items::Straw);
        GameStateContextService::Instance->ExecuteCommand(lesson);
        game.Step();
        GameStateContextService::Instance->ExecuteCommand(lesson);
        engine::ui::Element* hint = engine::ui::FindShown("Guidance/instructions");
        ASSERT_NE(hint, nullptr);
        const engine::Rect words = hint->WorldRect();
        int entries = 0;
        for (engine::ui::Element* entry : engine::ui::FindAllShown(".shopItem")) {
            ++entries;
            const std::string name = engine::ui::TextWithin(*entry);
            if (name.starts_with("Straw")) continue;
            EXPECT_FALSE(words.Overlaps(entry->WorldRect())) << name;
        }
        EXPECT_GT(entries, 2);
    }
}

// Every name over something that a tap opens stands for it, and a tap beside a fox takes the fox, in every scene.
TEST(Guidance, EveryNameAndEveryFoxTakesItsTap) {
    support::TemporaryFolder folder;
    playtest::Driver game(InFolder(folder));
    game.Start();
    for (const char* scene : {"0.1", "1.2", "1.0"}) {
        SCOPED_TRACE(scene);
        if (engine::World::SceneName() != scene) game.GoTo(scene);
        const std::vector<engine::GameObject*> roots = engine::World::Roots();
        const auto wholeOf = [&](const engine::GameObject* part) {
            while (part->Parent() && std::ranges::find(roots, part) == roots.end()) part = part->Parent();
            return part;
        };
        int names = 0;
        for (const engine::WorldText* name : engine::World::FindAll<engine::WorldText>()) {
            if (!name->plate || name->text.empty()) continue;
            const engine::GameObject* whole = wholeOf(&name->GetObject());
            if (!whole->GetComponentInChildren<IInteractable>()) continue;
            ++names;
            const auto takes = [&](engine::Vec2 point) {
                const engine::Collider* taken = TargetControlService::ObjectTappedAt(point);
                return taken && wholeOf(&taken->GetObject()) == whole;
            };
            const engine::Rect plate = name->Bounds();
            EXPECT_TRUE(takes(plate.Center())) << name->text;
            // Just over it, where the guidance hand's fingertip stops, a fingertip's width and not beyond.
            const engine::Vec2 top{plate.Center().x, plate.Max().y};
            EXPECT_TRUE(takes(top + engine::Vec2{0, 0.24f})) << name->text;
            EXPECT_FALSE(takes(top + engine::Vec2{0, 0.26f})) << name->text;
        }
        EXPECT_GT(names, 0);
        // Beside each fox, where no other stands nearer: foxes in a pack may overlap.
        const auto distance = [](const engine::Collider& collider, engine::Vec2 point) {
            const engine::Rect body = collider.Bounds();
            return engine::Distance(
                point, {engine::Clamp(point.x, body.x, body.Max().x), engine::Clamp(point.y, body.y, body.Max().y)});
        };
        for (const EnemyNpcController* enemy : engine::World::FindAll<EnemyNpcController>()) {
            const engine::Collider& body = *enemy->GetComponent<engine::Collider>();
            const engine::Vec2 beside = body.Bounds().Max() + engine::Vec2{0.44f, -0.2f};
            const engine::Collider* taken = TargetControlService::ObjectTappedAt(beside);
            ASSERT_TRUE(taken && taken->GetComponent<EnemyNpcController>()) << enemy->GetObject().Name();
            EXPECT_LE(distance(*taken, beside), distance(body, beside));
            // Past a fingertip's width it is the ground's, unless another fox stands nearer.
            const engine::Vec2 past = body.Bounds().Max() + engine::Vec2{0.46f, -0.2f};
            const engine::Collider* other = TargetControlService::ObjectTappedAt(past);
            EXPECT_TRUE(!other || (other != &body && distance(*other, past) <= 0.45f));
        }
    }
}

// What the player sees stays readable: the hero's name does not run into a character's, and a portal's badge at the
// screen's side is read whole, on a narrow screen and on a wide one.
TEST(WhatThePlayerSees, NamesAndBadgesStayReadable) {
    for (const engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{2560, 1080}}) {
        SCOPED_TRACE(size.x);
        support::TemporaryFolder folder;
        playtest::Options options = InFolder(folder);
        options.screenSize = size;
        playtest::Driver game(options);
        game.Start();
        game.GoTo("1.0");
        DismissPopups(game);
        const float width = engine::ui::PanelSize().x;
        for (const engine::ui::Element* badge : engine::ui::FindAllShown("Requirement/needed")) {
            const engine::Rect pill = badge->Parent()->WorldRect();
            EXPECT_TRUE((pill.x >= 0 && pill.Max().x <= width) || pill.Max().x <= 0 || pill.x >= width)
                << badge->Parent()->WorldRect().x;
        }
        game.Reach("Shopkeeper");
        game.UntilShown("InventoryWindow");
        game.Click("InventoryWindow/.buttonClose");
        game.Wait(1);
        const engine::Rect hero = engine::World::FindByName("Player")
                                      ->FindChild("NamePlate/Text")
                                      ->GetComponent<engine::WorldText>()
                                      ->Bounds();
        const engine::Rect shop =
            engine::World::FindByName("Shopkeeper")->FindChild("Title")->GetComponent<engine::WorldText>()->Bounds();
        const bool oneLine = hero.y < shop.Max().y && shop.y < hero.Max().y;
        const float gap = std::max(shop.x - hero.Max().x, hero.x - shop.Max().x);
        EXPECT_TRUE(!oneLine || gap > 2 * hero.height) << gap;
    }
}

// The step that asks for Auto-Fight points at its button, and the loot of the first kills is told how to pick up.
// The offer of the season waits for the time away to be collected, and each gain says what it counts.
TEST(WhatThePlayerSees, EveryStepPointsAtWhatToTapAndNothingLiesOverIt) {
    support::TemporaryFolder folder;
    playtest::Options options = InFolder(folder);
    options.now = engine::DateTime::FromCivil(2026, 12, 5, 12);
    playtest::Driver game(options);
    game.Start();
    for (int fox = 1; fox <= 3; ++fox) {
        game.Reach("Fox");
        game.UntilText("QuestTracker", fox < 3 ? std::to_string(fox) + "/3" : "Tap to claim");
    }
    game.Click("ActiveQuest");
    game.UntilShown("Rewards/fade");
    game.Wait(2);  // The rewards come in one by one before a tap takes them.
    game.Click("Rewards/fade");
    const engine::Rect button = engine::ui::FindShown("Hud/AutoFight")->WorldRect();
    const auto pointsAtButton = [&] {
        const auto& target = DirectionFairy::Instance->Target();
        return target && button.Contains(target->Center()) && game.IsShown("Guidance/cursor");
    };
    game.Until("the hand at Auto-Fight", pointsAtButton, 10);
    const bool lootLies =
        std::ranges::any_of(engine::World::FindAll<LootItem>(), [](const LootItem* loot) { return !loot->Picked; });
    EXPECT_TRUE(lootLies);
    EXPECT_TRUE(game.IsShown("HowToLoot"));
    game.ClickAt(engine::ui::PanelToScreen(button.Center()));
    game.Until(
        "the fighting", [] { return HeroService::Instance->IsAutoFighting; }, 5);
    game.Wait(2);
    EXPECT_FALSE(pointsAtButton());
    EXPECT_TRUE(HeroService::Instance->IsAutoFighting);

    game.GoTo("1.0");
    game.Wait(65);
    game.Relaunch(engine::TimeSpan::FromHours(5));
    game.Start();
    game.UntilShown("OfflineProgress/Button");
    EXPECT_FALSE(game.IsShown("Offer/gemshop-btn"));
    EXPECT_THAT(game.TextOf("ImageContainer"), testing::AllOf(HasSubstr("Experience"), HasSubstr("Kills")));
    game.Click("OfflineProgress/Button");
    game.UntilShown("Offer/gemshop-btn");
}

}  // namespace
}  // namespace game
