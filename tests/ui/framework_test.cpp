/*
 * Tests the shared parts of the interface in the running game: windows, layered views, popups,
 * rewards, single elements, damage numbers and the death panel. Most tests open something through
 * its service, tap it by name and read what is shown. The tests of single elements build a small
 * document of their own through `ShowLayout` instead. Many end by asking that the stack of states
 * is clear, since a state left behind would outlive the window that put it there.
 */
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/ui/layout.h"
#include "foundation/scenes/didori_links.h"
#include "hero/damage/attack_result.h"
#include "hero/hero_service.h"
#include "ports/death_panel.h"
#include "ports/floating_text.h"
#include "ports/rewards_window.h"
#include "ports/view_layers.h"
#include "ports/window_service.h"
#include "ui/elements/animated_sprite.h"
#include "ui/elements/custom_slider.h"
#include "ui/elements/death_ui.h"
#include "ui/elements/floating_text.h"
#include "ui/elements/item_visual.h"
#include "ui/elements/navbar.h"
#include "ui/framework/popup.h"
#include "ui/framework/rewards_ui.h"
#include "ui/framework/ui_service.h"
#include "ui/ui_fixture.h"
#include "ui/windows/map_ui.h"
#include "ui/windows/patch_notes_view.h"
#include "ui/windows/stat_panel.h"
#include "ui/windows/week_day_login_view.h"

namespace game {
namespace {

using namespace engine::ui;
using testing::ElementsAre;

class Framework : public UiFixture {
protected:
    // Builds the body in a new object's document and keeps its root for the test to search. The
    // object is returned so that a test can add the component that drives the element.
    engine::GameObject& ShowLayout(const std::string& body) {
        auto& object = engine::GameObject::Create("Test");
        root = object.AddComponent<UIDocument>().Root();
        root->SetSortingOrder(500);
        Layout("<Layout class='center'>" + body + "</Layout>", "Test.xml").Build(*root);
        return object;
    }

    Document* root = nullptr;
};

TEST_F(Framework, OneWindowIsOpenAtATimeAndLeavesTheStackAsItWas) {
    The<MapUi>().ToggleUi();
    The<StatPanel>().ToggleUi();
    // The second window has closed the first without a tap, yet the stack still holds a state
    // until the second is closed too.
    EXPECT_FALSE(game.IsShown("MapWindow"));
    EXPECT_FALSE(StackIsClear());
    game.Tap("StatsWindow/Close");
    EXPECT_FALSE(game.IsShown("StatsWindow"));
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Framework, TheSharedWindowsAnswerTheRulesThroughTheirPorts) {
    // The rules skip a call whose port is empty, so one that is never published fails quietly.
    EXPECT_EQ(IWindowService::Instance, static_cast<IWindowService*>(UIService::Instance));
    EXPECT_EQ(IViewLayers::Instance, static_cast<IViewLayers*>(UIService::Instance));
    EXPECT_EQ(IRewardsWindow::Instance, static_cast<IRewardsWindow*>(RewardsUI::Instance));
    EXPECT_EQ(IDeathPanel::Instance, static_cast<IDeathPanel*>(DeathUI::Instance));
    EXPECT_NE(IFloatingText::Instance, nullptr);
    // The comparison of the death panel's port would also hold between two nulls, so the panel
    // itself must be shown to exist.
    EXPECT_NE(DeathUI::Instance, nullptr);
}

TEST_F(Framework, ClosingAllWindowsLeavesNoneOpenAndTheViewsOnTheirLayers) {
    // A launch's offer or patch notes opens before the scene change into the saved scene, which closes the windows.
    UIService::Instance->ChangeWindow<PatchNotesView>();
    const auto windows = engine::World::FindAll<UIControllerBase>();
    // Without a lower bound the loop below would pass over an empty list and prove nothing.
    ASSERT_GT(windows.size(), 10u);
    for (UIControllerBase* window : windows) {
        SCOPED_TRACE(window->ObjectName());
        window->ShowUiWindow();
        ASSERT_TRUE(window->IsOpen());
        IWindowService::Instance->CloseAllWindows();
        // Asked of the whole list and not just of the window opened in this round, so one opened
        // along with it is noticed as well.
        EXPECT_TRUE(std::ranges::none_of(windows, &UIControllerBase::IsOpen));
        EXPECT_FALSE(UIControllerBase::IsAnyOpen());
        EXPECT_TRUE(StackIsClear());
    }
    // The view was shown before the loop and has outlived every round of closing, because views on
    // layers are not among the windows closed there.
    EXPECT_TRUE(game.IsShown("PatchNotes"));
    EXPECT_TRUE(IViewLayers::Instance->IsAnyShown());
    // Asking for the view already shown hides it.
    UIService::Instance->ChangeWindow<PatchNotesView>();
    EXPECT_FALSE(IViewLayers::Instance->IsAnyShown());
}

TEST_F(Framework, WindowsClosedUnderARewardLeaveNoStateBehind) {
    The<MapUi>().ShowUiWindow();
    RewardsUI::Instance->Show(&Gems(), 5);
    // The window goes while the reward is still up. The later tap on the reward must not bring
    // back a state that belonged to the closed window.
    UIControllerBase::CloseAllWindows();  // As a scene change does.
    game.Wait(0.6f);
    game.Tap("Rewards/fade");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Framework, ViewsOfOneLayerReplaceEachOtherAndToggle) {
    UIService::Instance->ChangeWindow<PatchNotesView>();
    UIService::Instance->ChangeWindow<WeekDayLoginView>();
    EXPECT_FALSE(game.IsShown("PatchNotes"));
    EXPECT_TRUE(game.IsShown("WeekDayLogin"));
    EXPECT_FALSE(UIService::Instance->ChangeWindow<WeekDayLoginView>().IsShow());
    // Shown and then hidden, the view is still the same single object; asking for it twice has not
    // made a second one.
    EXPECT_EQ(engine::World::FindAll<WeekDayLoginView>().size(), 1u);
}

TEST_F(Framework, APopupShownTwiceClosesWithOneTap) {
    auto& popup = dynamic_cast<Popup&>(*DidoriService::Instance->didoriLinks->talentResetPopup);
    The<StatPanel>().ShowUiWindow();
    popup.Show();
    // If the second call added a state of its own, the single tap below would leave one on the
    // stack.
    popup.Show();
    game.Tap("TalentResetPopup/ButtonClose");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Framework, RewardsIgnoreTapsUntilRevealedAndASecondGrantStartsOver) {
    RewardsUI::Instance->Show(&Gems(), 5);
    game.Wait(0.4f);
    RewardsUI::Instance->Show({{&Gems(), 1500}, {&CurrencyService::Instance->GetByEnum(CurrencyType::Gold), 2}});
    // The tap comes 1.1 s after the first grant but only 0.7 s after the second. That it is
    // ignored shows that the second grant began the reveal anew; 1.4 s after the second, the same
    // tap closes it.
    game.Wait(0.7f);
    game.Tap("Rewards/fade");
    EXPECT_TRUE(RewardsUI::Instance->IsActive());
    game.Wait(0.7f);
    EXPECT_THAT(game.TextOf("item-container"), testing::ContainsRegex("^1.5.*K .* 2 Gold$"));
    game.Tap("Rewards/fade");
    EXPECT_FALSE(RewardsUI::Instance->IsActive());
    EXPECT_TRUE(StackIsClear());
    // Nothing invisible may stay behind and go on taking taps meant for the world.
    EXPECT_EQ(PickAtScreen({640, 360}), nullptr);
}

TEST_F(Framework, NavbarPairsItemsWithPanels) {
    // Two items share a key with a panel, while "lone" has no panel to open.
    ShowLayout(R"(<Navbar><Button name="nav-item" key="daily"/><Button name="nav-item" key="pets"/>
        <Button name="nav-item" key="lone"/><Label name="nav-panel" key="daily"/><Label name="nav-panel" key="pets"/></Navbar>)");
    auto* bar = root->Require<Navbar>();
    std::vector<std::string> selected;
    bar->OnNavItemSelected.Subscribe(this, [&](const std::string& key) { selected.push_back(key); });
    bar->Init();
    bar->SelectPane("daily");
    // Without a panel this selects nothing: "daily" stays shown and the list of selected keys gets
    // no "lone".
    bar->SelectPane("lone");
    bar->Lock("pets", true);
    bar->Notify("pets", true);
    // The pane is locked, so the tap must change nothing, even though the item carries a dot.
    game.Tap("@pets");
    EXPECT_EQ(FindShown("nav-panel")->Key(), "daily");
    bar->Lock("pets", false);
    game.Tap("@pets");
    EXPECT_EQ(FindShown("nav-panel")->Key(), "pets");
    EXPECT_TRUE(Has("@pets", "nav-focused") && !Has("@pets", "notify"));
    // "pets" is the selected pane by now. The two calls together must raise one selection, the
    // last "daily" in the list, as the pane in use is disabled and its fallback takes over.
    bar->PaneDisabled("daily", "daily");
    bar->PaneDisabled("pets", "daily");
    EXPECT_THAT(selected, ElementsAre("daily", "pets", "daily"));
}

TEST_F(Framework, TheAmountSliderStepsWithinItsBounds) {
    ShowLayout("<CustomSlider MinValue='1' MaxValue='3' style='width: 600px'/>");
    auto* slider = root->Require<CustomSlider>();
    game.Tap("left");
    game.Tap("right");
    EXPECT_EQ(game.TextOf("custom-slider-text-area"), "2");
    // The fill is the value's place between the bounds, not its share of the maximum: (2 - 1) / (3
    // - 1) is 50%, where 2 / 3 would be 67%.
    EXPECT_EQ(root->Require("custom-fill-area")->ResolvedStyle()[Prop::Width], Percent(50));
    // Two more steps from 2 would make 4, but the maximum holds the value at 3.
    for (int i = 0; i < 2; ++i) game.Tap("right");
    EXPECT_EQ(slider->Value(), 3);
    // With both bounds at 1 there is nothing to choose, so the whole element is disabled. A
    // maximum of 0, below the minimum, is another case: the element is enabled again and just the
    // slider inside it is not.
    slider->SetMaxValue(1);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(game.TextOf("right"), "3");
    slider->SetMaxValue(0);
    EXPECT_TRUE(slider->IsEnabled() && !slider->Require<SliderInt>()->IsEnabled());
}

TEST_F(Framework, AnimatedSpritesSkipGapsAndStartWithTheSecondFrame) {
    // The numbers 1, 3 and 7 leave gaps, and the frames must close up to Up, Down, Next. The first
    // step already moves on from Up, so Down is seen first and Up third.
    ShowLayout("<AnimatedSpriteElement sprite1='Art/Icons/Up' sprite3='Art/Icons/Down' sprite7='Art/Icons/Next'/>")
        .AddComponent<AnimatedSpriteController>();
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        game.Step();
        frames.push_back(root->Require<AnimatedSpriteElement>()->GetImage()->AssetName());
    }
    EXPECT_THAT(frames, ElementsAre("Down", "Next", "Up", "Down"));
}

TEST_F(Framework, DamageNumbersRoundHalfToEvenAndGoBackToTheirPool) {
    const auto shown = [] {
        std::vector<std::string> texts;
        for (auto* text : engine::World::FindAll<FloatingText>())
            texts.push_back(text->GetComponentInChildren<engine::WorldText>()->text);
        return texts;
    };
    // Both halves go to the even neighbour: 12.5 to 12 and 13.5 to 14. Rounding halves up would
    // show 13 for the first. A miss shows its word in place of the 0.
    for (const AttackResult hit :
         {AttackResult{HitResult::Hit, 12.5f}, {HitResult::Crit, 13.5f}, {HitResult::Miss, 0}}) {
        IFloatingText::Instance->Show(hit, HeroService::Instance->Transform(), {0, 3}, false);
    }
    game.Wait(0.8f);
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("12", "14", "Miss!"));
    // At 0.8 s the three texts are still in the world; by 1.1 s none is found there.
    game.Wait(0.3f);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(Framework, TheDeathPanelStaysOnThePanel) {
    const engine::Vec2 hero = HeroService::Instance->Position();
    // So far up and to the left the panel would leave the screen, so its corner is held 10 units
    // inside. The second position tests the right edge alone.
    DeathUI::Instance->ShowAtPosition(hero + engine::Vec2{-100, 100});
    EXPECT_EQ(FindShown("Death/Container")->WorldRect().Min(), (engine::Vec2{10, 10}));
    DeathUI::Instance->ShowAtPosition(hero + engine::Vec2{100, 0});
    EXPECT_EQ(FindShown("Death/Container")->WorldRect().Max().x, PanelSize().x - 10);
}

}  // namespace
}  // namespace game
