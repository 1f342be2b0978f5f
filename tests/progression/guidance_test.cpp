#include "economy/currencies/currency_service.h"
#include "economy/storages/player_equipment_service.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/ui/inspector.h"
#include "engine/ui/panel.h"
#include "foundation/state/game_state_context_service.h"
#include "hero/hero_service.h"
#include "online/login/account_info_popup.h"
#include "ports/death_panel.h"
#include "ports/hud.h"
#include "progression/offline/offline_progress_service.h"
#include "progression/progression_fixture.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "progression/tutorial/commands.h"
#include "progression/tutorial/direction_fairy.h"
#include "progression/tutorial/states.h"
#include "screens/items/inventory/item_management_ui.h"
#include "ui/framework/rewards_ui.h"
#include "ui/framework/ui_controller_base.h"
#include "ui/framework/ui_service.h"
#include "ui/windows/offer_view.h"
#include "ui/windows/offline_progress_popup.h"
#include "ui/windows/offline_progress_ui_controller.h"

namespace game {

namespace {

class Guidance : public ProgressionTest {
protected:
    static const std::optional<engine::Rect>& Target() { return DirectionFairy::Instance->Target(); }

    /// Taps only what the game points at: the pointer's target, or else the hand itself, which stands beside it or at
    /// the screen's side; the auto-fight marker; a pop-up of rewards.
    void FollowUntilClaimed(QuestsNames quest, bool byHand = false) {
        for (int step = 0; !QuestsService::Instance->QuestIsDone(quest); ++step) {
            ASSERT_LT(step, 200) << "Stuck on " << QuestsService::Instance->ActiveQuests().at(0)->QuestName;
            game->Wait(HeroService::Instance->IsAutoFighting ? 10 : 1);
            if (RewardsUI::Instance->IsActive()) {
                game->TapAt({640, 360});
            } else if (Target() && byHand) {
                game->TapAt(engine::ui::PanelToScreen(engine::ui::FindShown("Guidance/cursor")->WorldRect().Center()));
            } else if (Target()) {
                TapTowards(Target()->Center());
            } else if (game->IsShown("InventoryWindow")) {
                // The lesson that comes after the shop's leaves its window to the player to close.
                game->Tap("InventoryWindow/Close");
            } else if (game->IsShown("AutoHelper")) {
                game->Tap("AutoFight");
            }
        }
    }

    /// Walks on in the first area until the portal that the hand points at comes into sight, and clicks that part of
    /// the pointer as a mouse does, pressed and released a few frames apart, as the view scrolls.
    void ClickWhereThePortalIsShown(const std::string& part);

    /// For a target beyond the screen's side, it taps where the hand is.
    void TapTowards(engine::Vec2 point) {
        point.x = engine::Clamp(point.x, 60.f, engine::ui::PanelSize().x - 60);
        game->TapAt(engine::ui::PanelToScreen(point));
    }
};

TEST_F(Guidance, LeadsANewPlayerToTown) {
    Boot();
    FollowUntilClaimed(QuestsNames::Q2reachtown);
    EXPECT_EQ(engine::World::SceneName(), "1.0");
}

TEST_F(Guidance, ATapOnTheHandGoesToWhatItPointsAt) {
    // Foxes, a portal beyond the screen's side, the quest to claim.
    Boot();
    FollowUntilClaimed(QuestsNames::Q2reachtown, true);
    EXPECT_EQ(engine::World::SceneName(), "1.0");
    // A stall, an entry of its list that the hand lies over the next entry of, a button.
    FollowUntilClaimed(QuestsNames::Q3craftweapon, true);
    EXPECT_EQ(Held("StarterAxe"), 0);
}

TEST_F(Guidance, LeadsFromTownToTheSlimesAndTeachesAutoFight) {
    BootInTown();
    CompleteTheStoryThrough("Configs/Quests/Q3craftweapon");
    Asset<QuestConfig>("Configs/Quests/Q3craftweapon").nextQuest = &Asset<QuestConfig>("Configs/Quests/Q6reachslime");
    Asset<QuestConfig>("Configs/Quests/Q6reachslime").nextQuest = &Asset<QuestConfig>("Configs/Quests/Q9killslime");
    Award("Items/CopperSword");
    PlayerEquipmentService::Instance->WearFromInventory(0);
    game->GoTo("1.1");
    game->GoTo("1.0");
    FollowUntilClaimed(QuestsNames::Q9killslime);
}

TEST_F(Guidance, LeadsAPlayerWhoWentBackToTownToTheSlimesAgain) {
    BootInTown();
    CompleteTheStoryThrough("Configs/Quests/Q3craftweapon");
    Asset<QuestConfig>("Configs/Quests/Q3craftweapon").nextQuest = &Asset<QuestConfig>("Configs/Quests/Q9killslime");
    Award("Items/CopperSword");
    PlayerEquipmentService::Instance->WearFromInventory(0);
    game->GoTo("1.1");
    game->GoTo("1.0");
    game->Until("the pointer", [] { return Target().has_value(); });
    EXPECT_EQ(game->TextOf("Guidance/instructions"), "To the Ash Wood");
    // The hand points at a part of the portal, and stops over the name that the whole portal bears.
    const engine::GameObject& portal = *DirectionFairy::Instance->Receiver()->GetObject().Parent();
    const engine::WorldText& name = *portal.GetComponentInChildren<engine::WorldText>();
    ASSERT_TRUE(name.plate);
    const float nameTop = engine::ui::WorldToPanel(name.GetObject().Position() + engine::Vec2{0, name.fontSize}).y;
    EXPECT_LE(engine::ui::FindShown("Guidance/cursor")->WorldRect().Max().y, nameTop);
    FollowUntilClaimed(QuestsNames::Q9killslime, true);
}

TEST_F(Guidance, AClickOnTheHandAtAPortalWinsOverAutoFightAndTheHandLeavesItsNameInSight) {
    // On the hand, or on its words beside it.
    for (const char* part : {"Guidance/cursor", "Guidance/instructions"}) {
        SCOPED_TRACE(part);
        ClickWhereThePortalIsShown(part);
    }
}

void Guidance::ClickWhereThePortalIsShown(const std::string& part) {
    const auto handAt = [&] { return engine::ui::FindShown(part)->WorldRect(); };
    Boot();
    FollowUntilClaimed(QuestsNames::Q1killboars);
    ASSERT_TRUE(HeroService::Instance->IsAutoFighting);
    game->Until("the hand at the portal", [this] {
        if (RewardsUI::Instance->IsActive()) game->TapAt({640, 360});
        return DirectionFairy::Instance->Receiver() != nullptr;
    });
    ASSERT_EQ(DirectionFairy::Instance->Receiver()->GetObject().Name(), "Onward");
    // The hand comes from above and stops over the portal's name, which it would otherwise hide.
    const engine::WorldText& name = *DirectionFairy::Instance->Receiver()->GetComponentInChildren<engine::WorldText>();
    const auto nameTop = [&] {
        return engine::ui::WorldToPanel(name.GetObject().Position() + engine::Vec2{0, name.fontSize}).y;
    };

    // The player walks on until the portal comes into sight, and the hand, which follows it, moves as the view
    // scrolls. A mouse's button goes down on the hand and comes up a few frames later, when the hand has moved.
    const engine::Vec2 groundAhead = engine::ui::PanelToScreen({engine::ui::PanelSize().x - 40, 1010});
    bool clicked = false;
    for (int walk = 0; walk < 10 && !clicked; ++walk) {
        game->TapAt(groundAhead);
        for (int frame = 0; frame < 60 && !clicked; ++frame) {
            const engine::Rect before = handAt();
            game->Step();
            const engine::Rect now = handAt();
            if (now == before || now.Max().x > engine::ui::PanelSize().x) continue;
            // At the edge that the hand moves away from, as a hurried finger would.
            const float x = now.x < before.x ? now.Max().x - 2 : now.x + 2;
            const engine::Vec2 point = engine::ui::PanelToScreen({x, now.Center().y});
            engine::Input::Instance->Queue({.kind = engine::InputEvent::Kind::PointerMove, .position = point});
            engine::Input::Instance->Queue({.kind = engine::InputEvent::Kind::PointerDown, .position = point});
            EXPECT_LE(engine::ui::FindShown("Guidance/cursor")->WorldRect().Max().y, nameTop());
            game->Step(5);
            // The wider words may still lie under the finger.
            if (part == "Guidance/cursor") {
                ASSERT_FALSE(handAt().Contains(engine::ui::ScreenToPanel(point)));
            }
            engine::Input::Instance->Queue({.kind = engine::InputEvent::Kind::PointerUp, .position = point});
            game->Step(2);
            clicked = true;
        }
    }
    ASSERT_TRUE(clicked) << "The portal never came into sight";
    game->Until(
        "the hero to go through the portal", [] { return engine::World::SceneName() == "1.2"; }, 30);
}

TEST_F(Guidance, LeavesNoHandBehindWhereItsObjectWas) {
    Boot();
    game->Until("the pointer", [] { return Target().has_value(); });
    // Too short a change for the lesson to run in between, as on a slow machine.
    engine::World::LoadScene("1.0");
    game->Wait(0.05f);
    EXPECT_FALSE(Target());
    EXPECT_FALSE(game->IsShown("Guidance/cursor"));
}

TEST_F(Guidance, TeachesTheFirstTalent) {
    BootInTown();
    CurrencyService::Instance->Add(CurrencyType::TalentPoint, 1);
    CompleteTheStoryThrough("Configs/Quests/Q3craftweapon");
    Asset<QuestConfig>("Configs/Quests/Q3craftweapon").nextQuest =
        &Asset<QuestConfig>("Configs/Quests/Q1leveluptalent");
    game->GoTo("1.1");
    game->GoTo("1.0");
    FollowUntilClaimed(QuestsNames::Q1leveluptalent);
    EXPECT_FALSE(game->IsShown("TalentsWindow"));
}

TEST_F(Guidance, HintsOutsideAnOpenWindowOrPopUpWaitUntilItCloses) {
    const auto handShown = [this] { return game->IsShown("Guidance/cursor"); };
    const auto menu = [] { return engine::World::FindFirst<OfflineProgressUIController>(); };
    // The view opens in place of the one open, or closes when it is that one.
    const auto offer = [] {
        OfferView* view = &UIService::Instance->ChangeWindow<OfferView>();
        if (!view->IsShow()) UIService::Instance->ChangeWindow<OfferView>();
        return view;
    };
    // One that lasts for all of the test, and is announced at the start.
    const Assets offers{{"Configs/OfferDatabase", R"({"type": "OfferDatabase", "offers": [{"offerId": "test",
        "gemTabNameFallback": "pet-store", "isTimeSet": true, "startTime": "2026-01-01T00:00:00Z",
        "expiration": "2027-01-01T00:00:00Z"}]})"}};
    struct Opened {
        const char* name;
        std::function<void()> open, close;
    };
    const std::vector<Opened> openers{
        {"the menu", [&] { menu()->ShowUiWindow(); }, [&] { menu()->HideUiWindow(); }},
        {"the account window", [] { AccountInfoPopup::Instance->ShowUiWindow(); },
         [] { AccountInfoPopup::Instance->HideUiWindow(); }},
        {"the inventory", [] { engine::World::FindFirst<ItemManagementUI>()->ShowUiWindow(); },
         [] { engine::World::FindFirst<ItemManagementUI>()->HideUiWindow(); }},
        {"the offline progress", [] { engine::World::FindFirst<OfflineProgressPopup>()->Show("1h", OfflineGain{}); },
         [this] { game->Tap("OfflineProgress/Button"); }},
        {"the death panel", [] { IDeathPanel::Instance->ShowAtPosition(HeroService::Instance->Position()); },
         [] { IDeathPanel::Instance->Hide(); }},
        {"the special offer", [&] { offer(); }, [&] { offer()->Hide(); }},
    };
    const auto waitsWhileOpen = [&](const Opened& opened, const std::string& target) {
        SCOPED_TRACE(opened.name);
        offer()->Hide();
        game->Until("the hand", handShown, 10);
        opened.open();
        game->Wait(1);
        SavePicture(*game, "hint-at-" + target + "-over-" + opened.name);
        EXPECT_FALSE(handShown());
        opened.close();
        game->Until("the hand again", handShown, 10);
    };

    // The first talent's lesson points at the bar's button, which stays in sight over the windows.
    BootInTown(offers);
    CurrencyService::Instance->Add(CurrencyType::TalentPoint, 1);
    CompleteTheStoryThrough("Configs/Quests/Q3craftweapon");
    Asset<QuestConfig>("Configs/Quests/Q3craftweapon").nextQuest =
        &Asset<QuestConfig>("Configs/Quests/Q1leveluptalent");
    game->GoTo("1.1");
    game->GoTo("1.0");
    for (const Opened& opened : openers) waitsWhileOpen(opened, "Talents");

    // The first lesson points at a fox in the world, over which each of them lies.
    Boot(offers);
    game->Until("the hand at a fox", [] { return DirectionFairy::Instance->Receiver() != nullptr; });
    for (const Opened& opened : openers) waitsWhileOpen(opened, "fox");

    // A quest done points at its card, which a pop-up dims.
    QuestsService::Instance->UpdateQuestProgress(QuestsNames::Q0killboars, 3);
    waitsWhileOpen(openers.back(), "quest");
}

TEST_F(Guidance, HidesBehindPopUpsAndIgnoresWhatItCannotFind) {
    Boot();
    game->Until("the pointer", [] { return Target().has_value(); });
    const engine::Rect fox = *Target();
    GameStateContextService& states = *GameStateContextService::Instance;
    states.ExecuteCommand(InteractWithGameObjectCommand("Nobody"));
    EXPECT_EQ(Target(), fox);

    states.AddState(std::make_shared<PopupState>());
    states.ExecuteCommand(LearnToAutoCommand());
    EXPECT_FALSE(Target());
}

TEST_F(Guidance, BlocksTapsOutsideItsTargetOnlyWhenAskedTo) {
    Boot();
    // The hand, which reaches into the target from below, takes taps too, and gives them to the target.
    const auto isBlocked = [](engine::Vec2 point) {
        const auto* element = engine::ui::PickAtScreen(engine::ui::PanelToScreen(point));
        return element && (element->HasClass("blocker") || element->Name() == "cursor");
    };
    CursorUI& cursor = *engine::World::FindFirst<CursorUI>();
    cursor.Show({800, 400, 100, 120}, {.Instructions = "", .Blocking = true});
    EXPECT_FALSE(isBlocked({850, 440}));
    for (const engine::Vec2 outside : {engine::Vec2{790, 440}, {910, 440}, {850, 390}, {850, 530}}) {
        EXPECT_TRUE(isBlocked(outside));
    }
    cursor.Show({800, 400, 100, 120}, {});
    EXPECT_FALSE(isBlocked({790, 440}));
}

TEST_F(Guidance, DoesNotBlockAroundAButtonThatCannotBeTapped) {
    // The smeltery's speed-up button, for one, is greyed out without fuel.
    Boot();
    engine::ui::Element& button = *IHud::Instance->RootElement()->Q("Inventory");
    const auto isBlocked = [outside = engine::ui::PanelSize() * 0.5f] {
        const auto* element = engine::ui::PickAtScreen(engine::ui::PanelToScreen(outside));
        return element && element->HasClass("blocker");
    };
    DirectionFairy& fairy = *DirectionFairy::Instance;
    fairy.PointAtUI(GuidedWindow::UIController, "Inventory", "", {.Blocking = true});
    EXPECT_TRUE(isBlocked());
    button.SetEnabled(false);
    fairy.PointAtUI(GuidedWindow::UIController, "Inventory", "", {.Blocking = true});
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(fairy.Target());
}

TEST_F(Guidance, AWindowThatWasNotOpenLeavesTheOpenOnesStateAlone) {
    // Each window hides itself when it starts, and showing one hides all others.
    Boot();
    const GameStateContextService& states = *GameStateContextService::Instance;
    std::vector<UIControllerBase*> plain;
    for (UIControllerBase* window : engine::World::FindAll<UIControllerBase>()) {
        window->ShowUiWindow();
        if (typeid(states.GetState()) == typeid(UIWindowOpenState)) plain.push_back(window);
        window->HideUiWindow();
    }
    ASSERT_GE(plain.size(), 2u);
    plain[0]->ShowUiWindow();
    plain[1]->HideUiWindow();
    EXPECT_EQ(typeid(states.GetState()), typeid(UIWindowOpenState));
    plain[0]->HideUiWindow();
    EXPECT_EQ(typeid(states.GetState()), typeid(NoWindowsOpenState));
}

}  // namespace

}  // namespace game
