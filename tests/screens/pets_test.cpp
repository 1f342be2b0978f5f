/*
 * Covers the two places where pets are handled: the pane in CollectionWindow and the breeder's
 * window with its merge, reroll and transform functions. Hatch puts pets straight into PetService,
 * the tests tap slots by index, and Choosable turns the row of slots into a short string to
 * compare. Prices are read from the config and Afford sets the purse to an exact multiple, so a
 * balance of zero afterwards shows that the price was taken.
 */
#include "foundation/config/configs.h"
#include "progression/pets/pet_config.h"
#include "progression/pets/pet_reroller.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "screens/progression/pets/breeder_ui.h"
#include "screens/screens_fixture.h"
#include "world/characters/npc_controller.h"

namespace game {
namespace {

using engine::ui::FindAllShown;
using engine::ui::FindShown;

class PetScreens : public ScreensFixture {
protected:
    static PetService& Pets() { return *PetService::Instance; }
    static Pet& Hatch(const std::string& kind, int tier = 1, int level = 1) {
        Pets().UnlockPet(engine::Resources::Require<PetScriptable>("Pets/" + kind), false);
        // The newest pet is the last in the list. The list holds pointers, so the reference
        // returned here is still used after more pets have been hatched.
        Pet& pet = *Pets().PlayerPets().back();
        pet.Tier().SetLevel(tier);
        pet.Level().SetLevel(level);
        return pet;
    }
    static std::string Slot(int index) { return "<PetSlot>[" + std::to_string(index) + "]"; }
    /// "x" for each slot that can be chosen, "." for the others, without the trailing ones.
    static std::string Choosable() {
        std::string marks;
        for (const auto* slot : FindAllShown("<PetSlot>")) marks += slot->IsEnabled() ? 'x' : '.';
        // "x.x.." becomes "x.x". With no x at all, rfind gives npos, npos + 1 wraps to 0 and the
        // result is empty.
        return marks.substr(0, marks.rfind('x') + 1);
    }
    static const BreederPricesScriptable& Prices() { return Config<BreederPricesScriptable>(); }
    static void Afford(const Cost& cost, float times) {
        // Sets the balance and does not add to it. The cast throws std::bad_cast if the cost is in
        // something other than a Currency.
        CurrencyService::Instance->Set(dynamic_cast<Currency&>(*cost.currency), cost.price * times);
    }

    void OpenPane() {
        Visit("1.8");
        game.Tap("Hud/VazezOzu");
        game.Tap("CollectionWindow/@pets");
    }
    void OpenBreeder(const std::string& tab) {
        The<BreederUI>().ShowUiWindow();
        game.Tap("BreederWindow/@" + tab);
    }
};

TEST_F(PetScreens, ThePaneActivatesLocksAndDismisses) {
    Hatch("Beeb");
    Pet& owlet = Hatch("Owlet", 3, 24);
    Pets().SetActivePet(&Hatch("Mossback"), 0, 1);
    OpenPane();
    EXPECT_EQ(Choosable(), "xx") << "the third is with another hero";
    EXPECT_THAT(game.TextOf(Slot(2)), testing::HasSubstr("Char. 1"));

    game.Tap(Slot(1));
    game.Tap("lock-toggle");
    EXPECT_TRUE(owlet.Locked());
    game.Tap("activate");
    EXPECT_EQ(Pets().GetActivePet(), &owlet);
    Pets().TryApplyTimedPerkToPetSlot(engine::Resources::Require<PerkBase>("Pets/Perks/Treat"), 0);
    // Exactly the experience that is missing, so level 24 becomes 25 and no more.
    Pets().FeedActivePet(owlet.Level().ExpToNextLevel());
    EXPECT_EQ(game.TextOf("level-text"), "Lv. 25");
    EXPECT_TRUE(game.IsShown("bonus-exp"));
    Picture("pets");
    game.Tap("dismiss");
    EXPECT_EQ(Pets().GetActivePet(), nullptr);

    // Brings the total to one slot whatever it was before; the amount is negative when there are
    // more.
    Pets().AddSlots(1 - Pets().TotalPetSlots());
    EXPECT_EQ(FindAllShown("<PetSlot>").size(), 3u) << "more pets than slots";
}

TEST_F(PetScreens, TheBreederMergesOnlySparePets) {
    // Seven pets that differ in tier, level, lock and being active. At first only one of them can
    // be chosen as master, and with it in place only two can be fed to it.
    Pet& master = Hatch("Beeb", 3, 50);
    Hatch("Mossback");
    Hatch("Wisp", 5);
    Hatch("Owlet").SetLocked(true);
    Hatch("GoldenPiggy", 3);
    Pets().ActivatePet(Hatch("Snowpuff"), 0);
    Hatch("Emberling", Pets().MaxTier(), 50).SetLocked(true);
    The<BreederUI>().GetComponentInParent<OpenableNpcContoller>()->Open();
    TalkTo("Breeder", "BreederWindow/feed-btn");
    EXPECT_EQ(Choosable(), "x");

    game.Tap(Slot(0));
    EXPECT_EQ(Choosable(), ".xx");
    game.Tap(Slot(2));
    EXPECT_TRUE(Has("slot-master", "tier-up"));
    Picture("merge");
    // This choice replaces the one in slot 2, so the promised tier goes away and a single pet is
    // used up: 7 become 6. The master stays in place for another round.
    game.Tap(Slot(1));
    EXPECT_FALSE(Has("slot-master", "tier-up")) << "the weaker fodder gives no tier";
    game.Tap("feed-btn");
    EXPECT_EQ(Pets().PlayerPets().size(), 6u);
    EXPECT_TRUE(Has("slot-master", "pet-selected"));

    // The fodder that was passed over now stands in slot 1. The tier it brings also clears the
    // master slot.
    game.Tap(Slot(1));
    game.Tap("feed-btn");
    EXPECT_GT(master.Tier().Level(), 3);
    EXPECT_FALSE(Has("slot-master", "pet-selected"));
    Picture("merge-empty");
}

TEST_F(PetScreens, ARerollIsPaidChosenAndRolledBack) {
    Pet& pet = Hatch("Beeb", 5);
    Pet& other = Hatch("Owlet", 5);
    Hatch("Mossback", 4);
    // Enough for two rolls, one that is kept back and one that is accepted. The tier 4 pet above
    // cannot be chosen for either.
    Afford(Prices().rerollCost, 2);
    OpenBreeder("reroll");
    EXPECT_EQ(Choosable(), "xx");
    game.Tap(Slot(0));
    EXPECT_FALSE(game.IsShown("button-reroll"));
    game.Tap("not-rerolled/.radio[1]");
    Picture("reroll");
    game.Tap("button-reroll");
    Picture("reroll-confirm");
    game.Tap("popup-reroll-confirm/accept-button");
    Picture("reroll-choose");
    game.Tap("keep-button");
    // Declining the new roll still records a reroll, with one of the pet's own stats as NewStat.
    EXPECT_EQ(pet.GetRerolledStat().value().NewStat, pet.Scriptable().stats.back());

    game.Tap("button-reroll");
    EXPECT_EQ(game.TextOf("BreederWindow/Money"), "0");
    // The window closes after the payment and before the choice, so the choice must be waiting
    // when it opens again.
    The<BreederUI>().HideUiWindow();
    The<BreederUI>().ShowUiWindow();
    game.Tap("popup-reroll-choose/accept-button");
    EXPECT_NE(&pet.StatAt(3), pet.Scriptable().stats[3]) << "a paid roll outlasts the window";
    EXPECT_FALSE(other.GetRerolledStat());

    Afford(Prices().rollbackCost, 1);
    game.Tap("BreederWindow/@reroll");
    game.Tap(Slot(0));
    Picture("rerolled");
    game.Tap("row-rerolled");
    game.Tap("popup-rollback-confirm/accept-button");
    EXPECT_FALSE(pet.GetRerolledStat());
    EXPECT_EQ(Prices().rollbackCost.currency->GetCount(), 0);
}

TEST_F(PetScreens, NothingIsChargedWhenNoStatCanBeRolled) {
    Hatch("Beeb", 5);
    // No tier has anything left to roll, so the button is disabled, tapping it opens no
    // confirmation and the full price stays in the purse.
    Pets().Config().StatRerollChance->tierConfigs.clear();
    Afford(Prices().rerollCost, 1);
    OpenBreeder("reroll");
    game.Tap(Slot(0));
    game.Tap("not-rerolled/.radio[0]");
    EXPECT_FALSE(FindShown("button-reroll")->IsEnabled());
    game.Tap("button-reroll");
    EXPECT_FALSE(game.IsShown("popup-reroll-confirm"));
    EXPECT_EQ(Prices().rerollCost.currency->GetCount(), Prices().rerollCost.price);
}

TEST_F(PetScreens, TheActivePetTakesAnotherSkin) {
    Pet& pet = Hatch("Beeb");
    // The second pet is hatched only for its skin, which becomes the second one on offer.
    PetSkinScriptable& skin = Hatch("Owlet").Skin();
    Afford(Prices().transformCost, 1);
    OpenBreeder("transform");
    EXPECT_EQ(game.TextOf("help-text"), "You should have an Active Pet to Use this function");

    Pets().ActivatePet(pet, 0);
    // Opened a second time because the first visit, with no active pet, shows only the help text.
    OpenBreeder("transform");
    game.Tap("<SkinSlot>[0]");
    EXPECT_FALSE(FindShown("feed-btn")->IsEnabled()) << "it wears that one already";
    game.Tap("<SkinSlot>[1]");
    Picture("transform");
    game.Tap("feed-btn");
    EXPECT_EQ(&pet.Skin(), &skin);
    EXPECT_TRUE(game.IsShown("slot-master/skin-preview"));
    EXPECT_EQ(Prices().transformCost.currency->GetCount(), 0);

    OpenPane();
    EXPECT_TRUE(game.IsShown("CollectionWindow/skin-preview")) << "the pane has caught up";
}

}  // namespace
}  // namespace game
