/*
 * Exercises the gem shop: supplies, upgrades, gem packs, bundles, skins and pets, and the Hud
 * buttons and banner that lead to them. The fixture opens the shop, so each test starts inside it.
 * Tests edit the loaded configuration in place to set prices, sales and expiry dates, then tap
 * through a purchase and compare labels, style classes and balances. Some relaunch the game
 * halfway to see what a purchase or a shown banner leaves behind in the stored state.
 */
#include <gmock/gmock.h>

#include "economy/shops/gem_shop_config.h"
#include "economy/shops/gem_shop_services.h"
#include "engine/core/preferences.h"
#include "foundation/config/configs.h"
#include "hero/view/skin_demo_controller.h"
#include "online/store/gem_sale.h"
#include "online/store/iap_service.h"
#include "progression/heroes/base_mtx.h"
#include "screens/items/gem_shop/gem_shop_ui.h"
#include "screens/screens_fixture.h"
#include "ui/framework/rewards_ui.h"

namespace game {
namespace {

using testing::HasSubstr;

class GemShop : public ScreensFixture {
protected:
    GemShop() { game.Tap("Hud/Shop"); }

    static float GemCount() { return CurrencyService::Instance->Get(CurrencyType::Gem); }
    static void SetGems(float amount) { CurrencyService::Instance->Set(CurrencyType::Gem, amount); }
    // The product must exist, since the result is dereferenced unchecked. The lot is the shop's
    // own, so changes made through this reference show up in the panes.
    static IAPLot& Lot(const std::string& productId) { return *Config<IAPConfig>().FindLot(productId); }
    // Null while no preview character exists, which tests use to see that it was removed. Outfit
    // dereferences it and so needs one in the scene.
    static SkinDemoController* Character() { return engine::World::FindFirst<SkinDemoController>(); }
    /// The skin and the wings of the preview character.
    static std::string Outfit() {
        return Character()->RequireComponent<SkinController>().CurrentSkinId().value_or("none") + " " +
               Character()->RequireComponent<WingsController>().CurrentWingsId().value_or("none");
    }

    void Open(const std::string& pane) {
        game.Tap("GemShop/rail/@" + pane);
        game.Wait(0.3f);
    }
    bool IsOn(const std::string& pane) const {
        // Asks first whether the rail entry is shown, so a removed bundle gives false without its
        // class being looked up.
        return game.IsShown("GemShop/rail/@" + pane) && Has("GemShop/rail/@" + pane, "nav-focused");
    }
    void TakeRewards() {
        // Waits for the rewards to appear first. Otherwise the loop below could find nothing
        // active, return at once and leave them to cover the next tap.
        game.Until(
            "the rewards show", [] { return RewardsUI::Instance->IsActive(); }, 5);
        while (RewardsUI::Instance->IsActive()) {
            game.TapAt({640, 700});
            game.Wait(0.5f);
        }
    }
    void Pay(const std::string& button) {
        game.Tap("GemShop/" + button);
        game.Tap("SystemDialog/accept");
        TakeRewards();
    }

    // Restarts the game on its stored state. The reset popup does not have to appear, so it is
    // closed only if it is there.
    void Return() {
        game.Relaunch();
        game.Start();
        game.Wait(1);
        if (game.IsShown("ResetPopup/ButtonClose")) game.Tap("ResetPopup/ButtonClose");
    }
};

TEST_F(GemShop, SuppliesSellAtTheSalePriceAndOnlyForEnoughGems) {
    // Half of 15 is 7.5 gems for two items. The stock label shows this as 8 and the button as 7,
    // but the balance is compared with the unrounded price, so 7 gems buy nothing.
    MarketLot& lot = Config<GemShopConfig>().GroceryLots[1];
    lot.cost[0].price = 15;
    lot.salePercent = 50;
    lot.amount = 2;
    const auto held = [&] { return lot.acquiarable->GetCount(); };
    SetGems(7);
    game.Tap("stock/upgrade[1]");
    game.Wait(0.3f);
    EXPECT_THAT(game.TextOf("stock/upgrade[1]/price-label"), HasSubstr("8 15"));
    EXPECT_THAT(game.TextOf("info-panel/name"), HasSubstr(" x2"));
    EXPECT_EQ(game.TextOf("info-panel/buy-btn"), "7");
    EXPECT_TRUE(Has("stock/upgrade[1]", "unavailable"));
    EXPECT_FALSE(game.IsShown("tier-info"));
    game.Tap("info-panel/buy-btn");
    EXPECT_EQ(held(), 0);

    SetGems(10);
    game.Wait(0.3f);
    game.Tap("info-panel/buy-btn");
    TakeRewards();
    EXPECT_EQ(held(), 2);
    // 10 - 7.5 leaves 2.5; the counter drops the fraction and reads 2.
    EXPECT_EQ(GemCount(), 2.5f);
    EXPECT_EQ(game.TextOf("gem-count"), "2");
    EXPECT_TRUE(Has("stock/upgrade[1]", "focused"));
}

TEST_F(GemShop, BuyingFromTheEndOfTheListKeepsItScrolled) {
    SetGems(5000);
    game.Drag("stock/upgrade[9]", "stock/upgrade[1]");
    // Lets the scrolling come to rest, because the position is compared exactly after the
    // purchase.
    game.Wait(2);
    game.Tap("stock/upgrade[13]");
    game.Wait(0.3f);
    const float top = engine::ui::FindShown("stock")->WorldRect().Center().y;
    game.Tap("info-panel/buy-btn");
    TakeRewards();
    EXPECT_EQ(engine::ui::FindShown("stock")->WorldRect().Center().y, top);
}

TEST_F(GemShop, AnUpgradeRisesToItsMaximum) {
    SetGems(100000);
    Open("upgrades");
    const MarketLot& lot = Config<GemShopConfig>().UpgradeSections[0].upgrades[0];
    // Buys once per tier and reads the label before each purchase, so it starts at "Upgrade 0/".
    // The slash keeps tier 1 from matching a 10.
    for (int tier = 0; tier < lot.acquiarable->GetMaxTier(); ++tier) {
        EXPECT_THAT(game.TextOf("upgrade-info-label"), HasSubstr("Upgrade " + std::to_string(tier) + "/"));
        game.Tap("info-panel/buy-btn");
        TakeRewards();
    }
    Picture("gem-shop-maxed");
    EXPECT_TRUE(Has("GemShop/upgrade", "maxed"));
    EXPECT_EQ(game.TextOf("next-bonus/text"), "Maxed");
    EXPECT_TRUE(game.IsShown("maxed-btn"));
    EXPECT_FALSE(game.IsShown("info-panel/buy-btn"));
}

TEST_F(GemShop, APackPromisesOnlyTheBonusThatItGives) {
    GemSaleConfig& sale = Config<GemSaleConfig>();
    // A far expiry keeps the sale running, and a gain of 1.3 is advertised as 30% extra. Only the
    // first pack is listed, so the second must promise nothing.
    sale.utcExpiration.year = 2100;
    sale.gemGain = 1.3f;
    sale.affectedLots = {&Lot("gems_pack_a")};
    The<GemShopUi>().ShowPane("gem-store");
    EXPECT_EQ(game.TextOf("@gems_pack_a/bonus"), "Bonus +20");
    EXPECT_FALSE(game.IsShown("@gems_pack_b/bonus"));
    EXPECT_THAT(game.TextOf("gem-bonus-text"), HasSubstr("+30% Extra Gems"));
    EXPECT_THAT(game.TextOf("@gems_pack_a/btn-buy"), HasSubstr(fmt::format("{:.2f}", Lot("gems_pack_a").price)));
    // From zero, the final count is exactly what the pack paid: 80, made up of the promised 20 and
    // 60 without the bonus.
    SetGems(0);
    Pay("@gems_pack_a/btn-buy");
    EXPECT_EQ(game.TextOf("gem-count"), "80");

    // A past date ends the sale. The pane is shown again so that its labels are built from the
    // changed configuration.
    sale.utcExpiration.year = 2020;
    The<GemShopUi>().ShowPane("gem-store");
    EXPECT_FALSE(game.IsShown("GemShop/bonus"));
    EXPECT_FALSE(game.IsShown(".gemBonus"));
}

TEST_F(GemShop, TheHudLeadsToATimedBundleWhichGoesForGoodOnceBought) {
    game.Tap("GemShop/Close");
    game.Wait(1.5f);
    Picture("gem-shop-hud");
    game.Tap("Hud/starter_pack");
    EXPECT_TRUE(IsOn("starter_pack"));
    EXPECT_THAT(game.TextOf("GemShop/remaining"), HasSubstr("6d 23h"));
    Pay("btn-buy");
    game.Wait(2);
    EXPECT_TRUE(IsOn("grocery-store"));
    EXPECT_FALSE(game.IsShown("rail/@starter_pack"));

    // After a relaunch the bundle must still count as bought, so neither the service nor the Hud
    // offers it.
    Return();
    EXPECT_FALSE(IAPService::Instance->PackAvailable("starter_pack"));
    EXPECT_FALSE(game.IsShown("Hud/starter_pack"));
}

TEST_F(GemShop, ABundleThatExpiresGivesWayOnlyIfItsPaneIsShowing) {
    Open("starter_pack");
    // Hides a different bundle first: the open pane must stay. Only when the shown bundle itself
    // expires does the shop move on to the groceries.
    The<GemShopUi>().SetBundleShown({&Lot("supporter_pack")}, false);
    EXPECT_TRUE(IsOn("starter_pack"));
    Lot("starter_pack").SetExpiration(engine::DateTime::FromCivil(2020, 1, 1));
    game.Wait(1.5f);
    EXPECT_TRUE(IsOn("grocery-store"));
    EXPECT_FALSE(game.IsShown("rail/@starter_pack"));
}

TEST_F(GemShop, TheDailyCardCannotBeBoughtWhileItRuns) {
    Open("daily_gem_card");
    EXPECT_FALSE(game.IsShown("remaining-container"));
    Pay("btn-buy");
    game.Wait(1.5f);
    Picture("gem-shop-card");
    EXPECT_EQ(game.TextOf("remaining-container/days"), "30");
    EXPECT_THAT(game.TextOf("remaining-container/time"), testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2}"));
    EXPECT_FALSE(engine::ui::FindShown("GemShop/btn-buy")->IsEnabled());
}

TEST_F(GemShop, ASkinIsTriedOnAndItsCardLeavesOnceBought) {
    Open("skin-store");
    Picture("gem-shop-no-skin");
    EXPECT_FALSE(game.IsShown("info-panel-skins"));
    game.Tap("@skin_luna");
    // Choosing a second skin takes the focus from the first, and the preview puts on this card's
    // wings as well as its skin.
    game.Tap("@skin_ashen");
    EXPECT_FALSE(Has("@skin_luna", "focused"));
    EXPECT_EQ(Outfit(), "ashen-skin ember-wings");
    game.Tap("GemShop/bow");
    EXPECT_EQ(Character()->RequireComponent<PlayerAnimation>().CurrentWeaponType(), weapon_pose::Bow);

    Open("pet-store");
    // Leaving the skin pane removes the preview character. Returning makes it appear again in the
    // chosen outfit, so the choice outlives the character.
    EXPECT_EQ(Character(), nullptr);
    EXPECT_FALSE(game.IsShown("info-panel-pets"));
    game.Tap("@pet_golden_piggy");
    EXPECT_THAT(game.TextOf("info-panel-pets/stats"), HasSubstr("%"));
    Open("skin-store");
    EXPECT_EQ(Outfit(), "ashen-skin ember-wings");

    game.Tap("GemShop/Close");
    EXPECT_EQ(Character(), nullptr);
    // An unknown pane name must not fail: the shop reopens on the skins, where the chosen outfit
    // is still worn and can be bought.
    The<GemShopUi>().ShowPane("no such pane");
    game.Step();
    EXPECT_EQ(Outfit(), "ashen-skin ember-wings");
    Pay("info-panel-skins/buy-btn");
    EXPECT_TRUE(IAPService::Instance->PackBought("skin_ashen"));
    EXPECT_FALSE(game.IsShown("@skin_ashen"));
    EXPECT_FALSE(game.IsShown("info-panel-skins"));

    Open("pet-store");
    // The pet is not tapped again, so this also checks that the earlier choice was kept while
    // other panes were open.
    Pay("info-panel-pets/buy-btn");
    EXPECT_EQ(Held("GoldenPiggyEgg"), 1);
    EXPECT_FALSE(game.IsShown("@pet_golden_piggy"));
}

TEST_F(GemShop, TheSupporterPreviewCopesWithMissingSkinsAndWings) {
    const auto cosmetic = [](const std::string& name) {
        return MarketLot(&engine::Resources::Require<BaseMtx>("Cosmetics/" + name), 1);
    };
    // The order matters: the wings go with the first skin, so the second is worn with none. There
    // is no third skin, and tapping its button must leave the outfit unchanged.
    Lot("supporter_pack").rewards = {cosmetic("LunaSkin"), cosmetic("IcyWings"), cosmetic("AshenSkin")};
    Open("supporter_pack");
    EXPECT_EQ(Outfit(), "luna-skin icy-wings");
    game.Tap("skin2");
    EXPECT_EQ(Outfit(), "ashen-skin none");
    game.Tap("skin3");
    EXPECT_EQ(Outfit(), "ashen-skin none");
}

TEST_F(GemShop, TheCosmeticsPaneSellsNothing) {
    The<GemShopUi>().ShowPane("cosmetics");
    // Forces the panel into view, because this pane has nothing to sell and the test needs a buy
    // button to tap.
    engine::ui::FindShown("GemShop/nav-panel")->Require("info-panel")->AddClass("show");
    game.Wait(0.3f);
    EXPECT_NO_THROW(game.Tap("info-panel/buy-btn"));
}

TEST_F(GemShop, TheBannerWaitsForItsConditionAndShowsOnlyOnce) {
    Return();
    EXPECT_FALSE(game.IsShown("Banner/Button"));
    // A banner held back by its condition must not be recorded as shown, or it would be skipped
    // once the condition is met.
    EXPECT_FALSE(engine::Preferences::Has("ShownBanners"));

    Visit("1.3");
    Return();
    Picture("gem-shop-banner");
    EXPECT_THAT(game.TextOf("Banner/remaining"), HasSubstr("6d 23h"));
    game.Tap("Banner/Button");
    EXPECT_TRUE(IsOn("starter_pack"));
    EXPECT_FALSE(game.IsShown("Banner/Button"));
    // The bundle's id is stored in the preferences, which is what keeps the banner away after the
    // next relaunch.
    EXPECT_EQ(engine::Preferences::GetString("ShownBanners"), "starter_pack");

    Return();
    EXPECT_FALSE(game.IsShown("Banner/Button"));
}

TEST_F(GemShop, TheBannerOfABoughtBundleIsSkipped) {
    // The same visit brings up the banner in the test above, so here only the owned bundle can
    // explain its absence.
    Visit("1.3");
    game.Console("bundle add starter_pack");
    Return();
    EXPECT_FALSE(game.IsShown("Banner/Button"));
}

}  // namespace
}  // namespace game
