/*
 * Tests the hud in the running game: which buttons are unlocked, what stops a tap, how bars, buffs
 * and quests read, and what survives a change of layout. State is mostly set through ports and
 * services and then read back from the elements on screen. The last two tests measure where things
 * lie, one by comparing rectangles and the other by comparing drawn pixels.
 */
#include "ports/hud.h"
#include "economy/skills/player_skills_service.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/world_text.h"
#include "engine/scene/runtime.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_document.h"
#include "hero/hero_service.h"
#include "playtest/sight.h"
#include "ports/buff_row.h"
#include "progression/quests/quest_config.h"
#include "progression/quests/quests_service.h"
#include "screens/items/inventory/item_management_ui.h"
#include "ui/ui_fixture.h"
#include "ui/windows/offline_progress_ui_controller.h"
#include "world/enemies/enemy_npc_controller.h"
#include "world/enemies/healthbar_ui.h"

namespace game {
namespace {

using Hud = UiFixture;
using engine::ui::FindShown;
using engine::ui::PanelToScreen;
using engine::ui::PickAtScreen;

TEST_F(Hud, ButtonsUnlockByProgressAndKeepTheirDotsUntilThen) {
    // The dot is set while the button is locked and must stay hidden. It is not set again, so its
    // showing after the unlocks below proves that it was kept.
    IHud::Instance->ShowNotification(BarButton::Menu, true);
    game.Tap("Hud/Menu");
    EXPECT_FALSE(game.IsShown("MenuWindow") || game.IsShown("Hud/Menu/Notification"));
    // The scene whose visit unlocks the buttons, in the order of progress. A row's buttons are
    // checked as blocked just before its own visit, so an earlier scene that unlocked them too
    // soon would fail here.
    const std::pair<const char*, std::vector<std::string>> unlocks[] = {
        {"1.0", {"Inventory", "Talents", "AutoFight", "AutoSpells", "Menu", "Shop"}},
        {"1.7", {"Map", "Alts"}},
        {"1.8", {"VazezOzu"}}};
    // Going here does not count as reaching the town: the first row is still expected to be
    // blocked afterwards.
    game.GoTo("1.2");
    EXPECT_FALSE(game.IsShown("PatchNotesButton"));
    for (const auto& [scene, buttons] : unlocks) {
        for (const std::string& button : buttons) EXPECT_TRUE(Has("Hud/" + button, "blocked")) << button;
        Visit(scene);
        for (const std::string& button : buttons) EXPECT_FALSE(Has("Hud/" + button, "blocked")) << button;
    }
    EXPECT_TRUE(game.IsShown("Hud/Menu/Notification"));
    game.Tap("Hud/Menu");
    EXPECT_TRUE(Has("Hud/Menu", "selected"));
    game.Tap("Hud/Map");
    EXPECT_TRUE(Has("Hud/Map", "selected") && !Has("Hud/Menu", "selected"));
    game.GoTo("1.0");
    EXPECT_TRUE(game.IsShown("PatchNotesButton"));
}

TEST_F(Hud, OnlyItsControlsAndOpenWindowsStopATap) {
    // These are panel units, turned into screen positions before picking. Before the menu opens no
    // element may lie at these points; afterwards one must lie at each, which also shows that the
    // picking can find something there.
    const engine::Vec2 world[] = {{960, 540}, {100, 1040}, {1850, 1050}, {800, 60}, {60, 600}, {1700, 60}};
    for (const engine::Vec2 point : world)
        EXPECT_EQ(PickAtScreen(PanelToScreen(point)), nullptr) << point.x << " " << point.y;
    OpenMenu();
    for (const engine::Vec2 point : world) EXPECT_NE(PickAtScreen(PanelToScreen(point)), nullptr);
}

TEST_F(Hud, BarsRoundUpAndUnknownBuffsAreSkipped) {
    IHud::Instance->SetHealth(12.2f, 100);
    // Rounded up, so that a last 0.2 of health reads 1 and not 0. The fill keeps the exact 12.2%.
    EXPECT_EQ(game.TextOf("HealthBar"), "13/100");
    EXPECT_EQ(FindShown("HealthBar/Fill")->ResolvedStyle()[engine::ui::Prop::Width], engine::ui::Percent(12.2f));
    // The unknown name must neither fail nor leave an empty place, and the 61 seconds of the known
    // one read as a minute and a second.
    IBuffRow::Instance->SetBuffs({{"NoSuchBuff", 5}, {"IceArmorBuff", 61}});
    EXPECT_EQ(game.TextOf("buff-watch"), "1m 1s");
    IBuffRow::Instance->SetBuffs({});
    EXPECT_FALSE(game.IsShown(".buff"));
}

TEST_F(Hud, SwitchingLayoutsKeepsEverythingAlive) {
    // All that is set before the loop must be found again after each switch, first in the other
    // layout and then back in the one the test began with.
    OpenMenu();
    game.Tap("Hud/AutoSpells");
    IHud::Instance->ShowNotification(BarButton::GemShop, true);
    IHud::Instance->ShowSkill(SkillName::Mining);
    for (const char* layout : {"modern", "classic"}) {
        game.Tap("SettingNewUI/Switch");
        EXPECT_TRUE(Has("Hud", layout));
        EXPECT_TRUE(Has("Hud/Menu", "selected") && game.IsShown("Hud/Shop/Notification"));
        EXPECT_EQ(game.TextOf("AutoSpells/indicator-text"), "OFF");
        // The menu is closed while the hud is read and opened again at the end of the round,
        // because the next round taps the switch and expects the menu's button to be selected.
        game.Tap("Hud/Menu");
        game.Step();
        EXPECT_EQ(game.TextOf("PlayerInfo/Name"), Save().Heroes.CurrentHero().Name);
        EXPECT_THAT(game.TextOf("HealthBar"), testing::HasSubstr("/"));
        EXPECT_EQ(game.TextOf("skill-text"), "Mining");
        const std::string before = game.TextOf("xp-text");
        // A layout that merely copied the old text would pass the checks above. A change in
        // experience shows that the new one still listens.
        PlayerSkillsService::Instance->AddExpByName(SkillName::Mining, 1);
        EXPECT_NE(game.TextOf("xp-text"), before);
        game.Tap("Hud/Menu");
    }
}

TEST_F(Hud, TheChosenLayoutIsKeptAtTheNextLaunch) {
    OpenMenu();
    game.Tap("SettingNewUI/Switch");
    game.Relaunch();
    game.Start();
    EXPECT_TRUE(Has("Hud", "modern"));
    // The switch has to agree with the restored layout, not just the hud itself.
    The<OfflineProgressUIController>().ShowUiWindow();
    EXPECT_FALSE(Has("SettingNewUI/Switch", "off"));
}

TEST_F(Hud, AGuestIsWarnedFromTheBogOn) {
    Visit("1.0");
    EXPECT_FALSE(game.IsShown("no-cloud-saves"));
    Visit("1.6");
    EXPECT_TRUE(game.IsShown("Hud/Menu/Notification"));
    game.Tap("no-cloud-saves");
    // The tap must open something, seen here by the state it puts on the stack.
    EXPECT_FALSE(StackIsClear());
}

TEST_F(Hud, AFinishedQuestIsClaimedByOneTapOnItsRow) {
    QuestConfig& first = *QuestsService::Instance->ActiveQuests().at(0);
    // One more than the goal, to show that the progress is not cut off: a goal of 5 would read
    // "6/5".
    QuestsService::Instance->UpdateQuestProgress(*first.Name(), static_cast<int>(first.goal) + 1);
    EXPECT_EQ(game.TextOf("QuestTask-Progress"), fmt::format("{}/{}", first.goal + 1, first.goal));
    game.Tap("ActiveQuest");
    EXPECT_TRUE(QuestsService::Instance->QuestIsDone(*first.Name()));
    // The one tap has also moved the row on to the quest that follows.
    EXPECT_EQ(game.TextOf("QuestTask-Text"), engine::ui::PlainText(first.nextQuest->QuestDescription));
}

TEST_F(Hud, NeitherAnEnemysBarNorAWindowLiesOverTheHeroOrTheQuestCard) {
    // A fox's bar hangs under its feet, where a hero who stands beside, taller than the fox, never is.
    game.Until("a fox", [] { return engine::World::FindFirst<EnemyNpcController>() != nullptr; });
    EnemyNpcController& fox = *engine::World::FindFirst<EnemyNpcController>();
    fox.GetComponent<HealthbarUI>()->SetHealth(0.5f);
    game.Step(2);
    const engine::Rect bar = fox.GetComponent<engine::ui::UIDocument>()->Root()->Require("Container")->WorldRect();
    // The panel's y grows downwards, so a top edge at or beyond the fox's own y lies at its feet
    // or below them.
    EXPECT_GE(bar.y, engine::ui::WorldToPanel(fox.GetObject().Position()).y);

    // The card steps aside while a window as wide as the screen is open, and comes back when it closes.
    ASSERT_TRUE(game.IsShown("ActiveQuest"));
    UIControllerBase& inventory = The<ItemManagementUI>();
    inventory.ShowUiWindow();
    // The card is looked at a frame after the window opens or closes, not at once.
    game.Step();
    EXPECT_FALSE(game.IsShown("ActiveQuest"));
    inventory.HideUiWindow();
    game.Step();
    EXPECT_TRUE(game.IsShown("ActiveQuest"));
}

TEST_F(Hud, APortalsNameIsReadWholeWhileThePortalIsInSight) {
    // The columns of the screen that the portal's name is drawn in: what changes when the name is taken away.
    engine::WorldText& name = *playtest::ObjectsNamed("Onward").at(0)->GetComponentInChildren<engine::WorldText>();
    ASSERT_TRUE(name.plate);
    // Draws the scene as it stands without stepping it, so two pictures taken in a row differ just
    // by what was changed between them.
    const auto picture = [] {
        engine::Canvas canvas(1280, 720);
        engine::Runtime::Instance->Draw(canvas);
        return canvas.ReadPixels();
    };
    // Moves the name to the given screen column at its old height and draws it with and without
    // its text. The result is the first and last column that differ.
    const auto columnsAt = [&](float screenX) {
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vec2 at = camera.WorldToScreen(name.GetObject().Position());
        name.GetObject().SetPosition(camera.ScreenToWorld({screenX, at.y}));
        const engine::Bitmap with = picture();
        const std::string text = std::exchange(name.text, "");
        const engine::Bitmap without = picture();
        name.text = text;
        // Starts as an empty range that the first differing pixel replaces: a pixel at column 5
        // makes it 5 to 5. If no pixel differs, the second stays -1, which the checks at the end
        // read as not drawn.
        std::pair<int, int> columns{with.width, -1};
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                if (with.pixels[y * with.width + x] == without.pixels[y * with.width + x]) continue;
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns;
    };
    const auto [left, right] = columnsAt(640);
    ASSERT_LT(left, right);
    // Measured in mid-screen, where neither side cuts the name, as the width to compare with at
    // the edges.
    const int whole = right - left;
    // At either side, with the name's middle just in sight or just beyond, over a portal partly in sight, the name
    // stands whole at the edge.
    for (const float x : {1270.f, 10.f, 1290.f, -10.f}) {
        SCOPED_TRACE(x);
        const auto [from, to] = columnsAt(x);
        EXPECT_EQ(to - from, whole);
        EXPECT_TRUE(from == 0 || to == 1279) << from << " to " << to;
    }
    // One wholly beyond the side stays there, with its portal.
    const float beyond = static_cast<float>(whole) / 2 + 2;
    EXPECT_EQ(columnsAt(1280 + beyond).second, -1);
    EXPECT_EQ(columnsAt(-beyond).second, -1);
}

}  // namespace
}  // namespace game
