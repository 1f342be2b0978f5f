/*
 * Drives the bonfire window by taps and checks the outcome in the inventory, the burner and the
 * currency balance. Tests hand out items or write to the save before opening the window, then act
 * on what it shows. Open leaves the fire as it is, while OpenLit marks it lit in the save first,
 * so a test about fuel or upgrades need not pay for the lighting.
 */
#include "progression/bonfire/bonfire_service.h"
#include "progression/quests/quest_goals.h"
#include "screens/screens_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;

class BonfireWindow : public ScreensFixture {
protected:
    BonfireWindow() { game.GoTo("2.0"); }

    static BonfireFuelBurner& Burner() { return BonfireService::Instance->Burner(); }
    static bool Enabled(const std::string& path) { return engine::ui::FindShown(path)->IsEnabled(); }
    void Open() { TalkTo("Bonfire", "BonfireWindow"); }
    void OpenLit() {
        Save().Bonfire.lit = true;
        Open();
    }
};

TEST_F(BonfireWindow, IsLitFedAndTurnedUp) {
    // Lighting costs ten logs: nine leave the button disabled, and later 9 + 41 = 50 drop to 40.
    Give("OakLog", 9);
    Give("Soul");
    Open();
    EXPECT_FALSE(Enabled("lit-btn"));
    Picture("bonfire-cold");
    game.Tap("BonfireWindow/Close");

    Give("OakLog", 41);
    Give("IronwoodLog", 20);
    Open();
    game.Tap("lit-btn");
    EXPECT_EQ(Held("OakLog"), 40);
    game.Tap(".fuel-button[0]");
    EXPECT_EQ(Burner().Fuel(), 40 * ItemNamed("OakLog")->FuelAmount);
    EXPECT_FALSE(Has(".bonus[0]", "active"));

    game.Tap("values/=60%");
    game.Wait(2);
    EXPECT_FLOAT_EQ(Burner().Rate(), 0.6f);
    EXPECT_TRUE(Has("value-picker/selection", "vp3-6"));
    EXPECT_TRUE(Has(".bonus[0]", "active"));
    Picture("bonfire-fire");

    // The first tap burned the whole stack of 40, so this one finds no oak; the 20 ironwood logs
    // are not used in its place.
    game.Tap(".fuel-button[0]");
    EXPECT_TRUE(game.IsShown("no-items"));
    game.GoTo("1.0");  // The fire burns on without its window.
    game.Wait(3);
}

TEST_F(BonfireWindow, AddsOnlyWhatFits) {
    Give("OakLog", 20);
    // Leaves room for 5.5 logs. Only whole logs that fit are taken, so 5 of the 20 go and 15
    // remain.
    Save().Bonfire.burner.fuel = Burner().MaxFuel() - 5.5f * static_cast<float>(ItemNamed("OakLog")->FuelAmount);
    OpenLit();
    EXPECT_THAT(game.TextOf(".fuel-container"), HasSubstr("(capped)"));
    game.Tap(".fuel-button");
    EXPECT_EQ(Held("OakLog"), 15);

    // Now the burner is 500 above its maximum. The room is negative, and a tap must neither take
    // logs nor give any back.
    Save().Bonfire.burner.fuel = Burner().MaxFuel() + 500;
    game.Wait(1.1f);
    game.Tap(".fuel-button");
    EXPECT_EQ(Held("OakLog"), 15);
}

TEST_F(BonfireWindow, SellsAshUpgradesAndTakesOfferingsGatheredAfterArriving) {
    CurrencyService::Instance->Add(CurrencyType::AshT1, 5000);
    Give("Soul");
    OpenLit();
    game.Tap("@ash-shop");
    game.Tap("buy-btn");
    EXPECT_THAT(game.TextOf("Bonfire_FuelEfficiency"), HasSubstr("1/"));
    EXPECT_LT(CurrencyService::Instance->Get(CurrencyType::AshT1), 5000);
    Picture("bonfire-ash");

    game.Tap("@sacrifice");
    game.Tap("buy-btn");
    EXPECT_EQ(quest_goals::SoulSacrifices().read(), 1);
    EXPECT_FALSE(Enabled("buy-btn"));
    game.Tap("circle/CritDamage");
    EXPECT_EQ(game.TextOf("maxed-btn"), "Locked");
    game.Tap("circle/Attack");
    int pulses = 0;
    engine::ui::FindShown("circle/Attack/selection")->OnTransitionEnd(this, [&pulses] { ++pulses; });
    // Asks for a fifth finished transition, so a marker that animates once and then stops fails
    // here.
    game.Until(
        "the marker pulses again and again", [&pulses] { return pulses > 4; }, 10);
    Picture("bonfire-sacrifice");
    // The callback holds a reference to the local pulses, so it has to go before this function
    // returns.
    engine::ui::FindShown("circle/Attack/selection")->Unsubscribe(this);
}

}  // namespace
}  // namespace game
