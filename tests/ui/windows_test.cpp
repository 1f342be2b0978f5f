/*
 * Drives the game's windows as a player would, with taps and typed text, and checks what they show
 * and what they change in the save. Most tests open a window through the menu, a service or the
 * object itself, act on it by element path, and then read back texts, style classes or saved
 * values. Several end by asking that the stack of game states is clear, since a window that closes
 * badly would leave its state there.
 */
#include "economy/items/item.h"
#include "economy/stats/stats_collection_services.h"
#include "economy/trading/trader.h"
#include "engine/scene/runtime.h"
#include "foundation/config/configs.h"
#include "foundation/scenes/didori_links.h"
#include "online/prompts/offer_database.h"
#include "ports/menu_window.h"
#include "progression/offline/offline_progress_service.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_service.h"
#include "ui/ui_fixture.h"
#include "ui/windows/map_ui.h"
#include "ui/windows/offer_view.h"
#include "ui/windows/stat_panel.h"
#include "ui/windows/text_entry_popup.h"
#include "ui/windows/week_day_login_view.h"

namespace game {
namespace {

using Windows = UiFixture;
using engine::ui::FindAllShown;
using testing::HasSubstr;

TEST_F(Windows, TheMenusSwitchesChangeTheSettings) {
    OpenMenu();
    // Each pair ties a switch to the very field in the save that it must write, so the loop can
    // check both ends.
    const std::pair<std::string, bool*> switches[] = {{"SettingSoundFx", &Save().Settings.mutedFx},
                                                      {"SettingMusic", &Save().Settings.mutedSound},
                                                      {"Setting60Fps", &Save().Settings.fps60},
                                                      {"SettingHideOtherPlayers", &Save().Settings.hiddenOtherPlayers}};
    for (const auto& [name, setting] : switches) {
        // The look is read before the tap, because the switches needn't start out alike. One tap
        // must set the field to true and turn the look over, whichever way it was.
        const bool wasOff = Has(name + "/Switch", "off");
        game.Tap(name + "/Switch");
        EXPECT_TRUE(*setting) << name;
        EXPECT_NE(Has(name + "/Switch", "off"), wasOff) << name;
    }
    // Rests on the loop above having tapped Setting60Fps: the switch must reach the engine as well
    // as the save.
    EXPECT_EQ(engine::Runtime::Instance->TargetFrameRate(), 60);
}

TEST_F(Windows, TheMenusRewardsAreGrantedOnce) {
    OpenMenu();
    // Measures an action by the gems it adds. Running the same action twice and getting 0 the
    // second time shows that the reward isn't given again.
    const auto gainOf = [](auto action) {
        const float before = Gems().GetCount();
        action();
        return Gems().GetCount() - before;
    };
    const auto community = [this] { game.Tap("Discord"); };
    EXPECT_GT(gainOf(community), 0);
    EXPECT_EQ(gainOf(community), 0);
    // Both halves must be false: the bait is gone from the button, and the tap has sent the
    // desktop to some address.
    EXPECT_FALSE(game.IsShown("Discord/Bait") || engine::Runtime::Instance->GetDesktop().lastUrl.empty());
    const auto registration = [] { IMenuWindow::Instance->RegistrationGems(); };
    EXPECT_GT(gainOf(registration), 0);
    EXPECT_EQ(gainOf(registration), 0);
}

TEST_F(Windows, TheMenuShowsTheRatesOfTheOfflineActivity) {
    OpenMenu();
    OfflineData& data = OfflineProgressService::Instance->Data();
    data.action = "Mining";
    data.KillsPerHour = 120.5f;
    data.Efficiency = 0.87f;
    // The fields were written directly, which tells nobody, so the event is raised by hand for the
    // open menu to show them.
    OfflineProgressService::Changed.Raise();
    EXPECT_FALSE(game.IsShown("CombatStats"));
    // The half rounds up: 120.5 reads as 121, where rounding to even would give 120. The fraction
    // 0.87 is shown as a percentage.
    EXPECT_EQ(game.TextOf("Swings/Value"), "121");
    EXPECT_EQ(game.TextOf("Efficiency/Value"), "87%");
}

TEST_F(Windows, OnlySevenQuickTapsOpenTheConsole) {
    OpenMenu();
    // Twelve taps fall in two runs of six with four seconds between them. If the pause didn't
    // break the count, the first tap of the second run would already be the seventh. The single
    // tap further down completes the second run.
    for (int i = 0; i < 6; ++i) game.Tap("Flag");
    game.Wait(4);
    for (int i = 0; i < 6; ++i) game.Tap("Flag");
    EXPECT_FALSE(game.IsShown("DeveloperConsole"));
    game.Tap("Flag");
    // Read just before the command, so the difference of 7 comes from the console alone.
    const float before = Gems().GetCount();
    game.Type("currency add -id Gem -a 7");
    game.Tap("Run");
    EXPECT_EQ(Gems().GetCount(), before + 7);
}

TEST_F(Windows, OfflineGainsOverAWindowLeaveNoStateBehind) {
    OpenMenu();
    // The first gains keep a zero in the smaller unit, "2 hours 0 minutes". The second are raised
    // while the first are still on show, and must replace them: 24 * 60 + 5 minutes is one day, no
    // hours and five minutes, and there the empty hours are left out. Half a coin of gold doesn't
    // appear in the second list at all.
    OfflineProgressService::OfflineGained.Raise({.time = engine::TimeSpan::FromHours(2), .xp = 1, .gold = 1.5f});
    EXPECT_EQ(game.TextOf("OfflineTime"), "2 hours 0 minutes");
    EXPECT_EQ(FindAllShown("<AfkGainVisual>").size(), 3u);
    OfflineProgressService::OfflineGained.Raise(
        {.time = engine::TimeSpan::FromMinutes(24 * 60 + 5), .xp = 120, .gold = 0.5f, .kills = 3});
    EXPECT_EQ(game.TextOf("OfflineTime"), "1 day 5 minutes");
    EXPECT_EQ(game.TextOf("ImageContainer"), "120 Experience 3 Kills");
    DidoriService::Instance->didoriLinks->resetPopup->Show();  // It lies under the gains, but on top of the stack.
    // The gains close first although the popup's state is above theirs, so their state has to be
    // taken out from beneath it. Closing the popup afterwards must then leave nothing.
    game.Tap("OfflineProgress/Button");
    game.Tap("ResetPopup/ButtonClose");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Windows, ARefusedEntryShowsWhyAndCanBeTriedAgain) {
    The<RenameCharacterPopup>().ShowUiWindow();
    game.Tap("<TextField>");
    // An entry of blanks alone brings up no error message, unlike the refused name further down.
    game.Type("   ");
    game.Tap("button-redeem");
    EXPECT_FALSE(game.IsShown("errormsg"));
    game.Tap("<TextField>");
    // Text that looks like markup must come back as it was typed, so the tag is searched for in
    // the field itself.
    game.Type("<b>!");
    game.Tap("button-redeem");
    EXPECT_TRUE(game.IsShown("errormsg"));
    EXPECT_THAT(game.TextOf("<TextField>"), HasSubstr("<b>!"));

    The<RedeemPopup>().ShowUiWindow();
    game.Tap("<TextField>");
    game.Type("NO-SUCH-CODE");
    game.Tap("button-redeem");
    // The answer to a code is waited for, since it needn't come in the frame of the tap. By the
    // time the error shows, the button works again and the field has lost its filled look, which
    // allows another try.
    game.UntilShown("Redeem/errormsg");
    EXPECT_TRUE(engine::ui::FindShown("button-redeem")->IsEnabled());
    EXPECT_FALSE(Has("<TextField>", "field-filled"));
}

TEST_F(Windows, TheRenameScrollRenamesTheHero) {
    Visit("1.0");
    auto& scroll = engine::Resources::Require<Item>("Items/RenameScroll");
    Trader::Add(Grant{{&scroll, 1}}, false);
    game.Tap("Hud/Inventory");
    const auto parts = FindAllShown(".itemIcon");
    // The icons are told apart by their picture, so the scroll is found wherever the inventory has
    // put it. The assertion that follows has to stop the test when there is none, as the end
    // iterator is dereferenced next.
    const auto icon = std::ranges::find(parts, scroll.sprite, &engine::ui::Element::GetImage);
    ASSERT_NE(icon, parts.end());
    // The rectangle is in the panel's coordinates while a tap takes the screen's, hence the
    // conversion.
    game.TapAt(engine::ui::PanelToScreen((*icon)->WorldRect().Center()));
    game.Tap("UseButton");
    game.Tap("Rename/<TextField>");
    game.Type("Wren");
    game.Tap("button-redeem");
    game.Step();
    EXPECT_EQ(game.TextOf("PlayerInfo/Name"), "Wren");
    EXPECT_TRUE(StackIsClear());
}

TEST_F(Windows, TheMapTeleportsOnlyToVisitedPlaces) {
    // Place 1.4 is left out on purpose: it is the one whose tap must offer no teleport.
    for (const char* scene : {"1.0", "1.2", "1.3"}) Visit(scene);
    The<MapUi>().ShowUiWindow();
    game.Tap("Area2-header");
    game.Tap("1_4");
    EXPECT_FALSE(game.IsShown("TeleportButton"));
    // Choosing 1_3 after 1_2 must move the selection, not add to it. The next tap on 1_3, now that
    // it is selected, starts the journey.
    game.Tap("1_2");
    game.Tap("1_3");
    EXPECT_TRUE(Has("1_3", "selected") && !Has("1_2", "selected"));
    game.Tap("1_3");
    game.UntilScene("1.3");
    EXPECT_TRUE(StackIsClear());
    The<MapUi>().ShowUiWindow();
    // The reopened map marks where the hero has arrived and has forgotten the earlier selection.
    EXPECT_TRUE(game.IsShown("1_3/playerIcon") && game.IsShown("SelectZoneButton") && !Has("1_3", "selected"));
    // Catches a place on the map whose element name leads to no scene, which a player would
    // otherwise meet only on trying to go there.
    for (auto* place : The<MapUi>().Root->QAll(engine::ui::ByClass("Location"))) {
        EXPECT_TRUE(engine::World::HasScene(MapNode(*place).SceneName())) << place->Name();
    }
}

TEST_F(Windows, LoginDaysFollowTheSaveEvenWhenItIsOutOfRange) {
    struct Case {
        int left;
        bool claimed;
        const char* day;
        std::size_t complete, focused;
        bool counting, claimable;
    };
    // With 4 days left and today's claimed, the view stands at day 7 - 4 = 3 with three complete.
    // With 7 left and nothing claimed it is day 1, ready to claim. A value of 99 must act like 7
    // and -3 like 0, and at 0 neither button shows, claimed or not.
    for (const Case test : {Case{7, false, "1", 0, 1, false, true},
                            {4, true, "3", 3, 0, true, false},
                            {0, true, "7", 7, 0, false, false},
                            {99, false, "1", 0, 1, false, true},
                            {0, false, "7", 7, 0, false, false},
                            {-3, false, "7", 7, 0, false, false}}) {
        SCOPED_TRACE(test.left);
        Save().Flags.rewards7duration = test.left;
        Save().Flags.rewards7claimed = test.claimed;
        UIService::Instance->ChangeWindow<WeekDayLoginView>();
        EXPECT_EQ(game.TextOf("current-day"), test.day);
        EXPECT_EQ(FindAllShown("WeekDayLogin/.complete").size(), test.complete);
        EXPECT_EQ(FindAllShown("WeekDayLogin/.focus").size(), test.focused);
        EXPECT_EQ(game.IsShown("next-btn"), test.counting);
        EXPECT_EQ(game.IsShown("claim-btn"), test.claimable);
        // Closed on each pass, so the next case opens the view afresh and reads the changed flags.
        game.Tap("WeekDayLogin/Close");
    }
}

TEST_F(Windows, TheOfferViewNeedsARunningOffer) {
    auto& offers = Config<OfferDatabase>().offers;
    // Emptied first, so that the offers in the game's own configuration can't open the view.
    offers.clear();
    EXPECT_FALSE(UIService::Instance->ChangeWindow<OfferView>().IsShow());
    engine::Resources::Instance->Define("Test/Offer",
                                        R"({"type": "OfferScriptable", "offerId": "spring", "isTimeSet": true,
        "gemTabNameFallback": "upgrades", "startTime": "2026-02-01T00:00:00Z", "expiration": "2026-04-05T00:00:00Z"})");
    offers.push_back(&engine::Resources::Require<OfferScriptable>("Test/Offer"));
    UIService::Instance->ChangeWindow<OfferView>();
    EXPECT_EQ(game.TextOf("Offer/content-label"), "Until 04/05/2026");
    // The button leads on to the gem shop, and the offer must not stay open behind it.
    game.Tap("gemshop-btn");
    EXPECT_FALSE(game.IsShown("Offer"));
}

TEST_F(Windows, TheStatsFollowTheHeroWhileOpen) {
    The<StatPanel>().ShowUiWindow();
    const std::string before = game.TextOf("Secondary");
    EXPECT_THAT(before, testing::Not(HasSubstr(EnumExtensions::GetDescription(Stat::OfflineRate))));
    // The panel isn't reopened after this, so the text can differ only if the panel itself follows
    // the hero's stats.
    PlayerStatsCollectionService::Instance->AddModifier(Stat::MaxHp,
                                                        StatModifier(1000, StatModType::Flat, std::string("test")));
    EXPECT_NE(game.TextOf("Secondary"), before);
}

}  // namespace
}  // namespace game
