/*
 * Tests enhancing, item descriptions and usable items against a booted game. The enhancing tests
 * replace two configs with small known rules and script the random draws, so that an outcome
 * follows from the numbers in the test. Results reach them through the station's event, which the
 * fixture turns into a return value. The other tests use the game's own items, apart from one
 * charm defined on the spot.
 */
#include "economy/economy_fixture.h"
#include "economy/enhancing/enhance_station_service.h"
#include "economy/items/account_items.h"
#include "economy/items/equippable_item.h"
#include "economy/items/hero_items.h"
#include "economy/items/pet_items.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/storages/stash_service.h"
#include "engine/core/random.h"
#include "hero/player_class_service.h"
#include "progression/pets/pet.h"
#include "progression/pets/pet_service.h"

namespace game {
namespace {

class Enhancing : public EconomyTest {
protected:
    void SetUp() override {
        // Both configs share these rules: the base chance is 0.8 at level 0, 0.5 at level 1 and
        // 0.005 at level 2. The copper config adds the stone, wear and downgrade rules, while
        // jewellery goes without them.
        const std::string rules = R"("type": "EnhanceConfig", "maxLevel": 3, "failSafeItem": "Items/FailSafe",
            "successChance": {"growthType": "Custom", "customValues": [0.8, 0.5, 0.005]},
            "failSafeCost": {"linearIntercept": 1.5}, "mainStatGrowthRate": {"linearIntercept": 1})";
        BootInTown({{"Configs/Enhancing/Jewellery", "{" + rules + "}"},
                    {"Configs/Enhancing/Copper", "{" + rules + R"(, "canDestroyOnFail": false, "downgradeChance": 0.5,
                  "requireEnhanceStone": true, "upgradeItem": "Items/EnhanceStone", "useDurability": true,
                  "durabilityReduction": 15, "repairItems": ["Items/GreaterRepairKit"]})"}});
        Station().OnEnhanceAttempted.Subscribe(&_listener,
                                               [this](const Stack&, EnhanceResult result) { _result = result; });
    }

    static EnhanceStationService& Station() { return *EnhanceStationService::Instance; }

    /// None when no attempt was made.
    std::optional<EnhanceResult> Attempt(const Stack& stack, bool failSafe, std::initializer_list<double> draws,
                                         const Stack& fodder = nullptr) {
        // Draws are used in order: the first decides success, and after a failure the second
        // decides what becomes of the item.
        engine::Random::Script(draws);
        Station().TryUpgrade(stack, failSafe, Inventory().IndexOf(fodder.get()));
        // Taking the result also clears it, so a refused attempt cannot return the result of the
        // one before.
        return std::exchange(_result, {});
    }

private:
    engine::Object _listener;
    std::optional<EnhanceResult> _result;
};

TEST_F(Enhancing, FailStacksRaiseTheChanceUpToASoftCap) {
    const Stack sword = Give("CopperSword");
    // The expected chances fit a gain per fail stack of a tenth of the base chance, cut to a
    // quarter of that above 0.7. At level 1 four stacks lift 0.5 to 0.7 and two more add 0.0125
    // each, which makes 0.725. At level 2 the configured 0.005 is raised to a floor of 0.01.
    const std::tuple<int, int, float> cases[] = {
        {0, 10, 1}, {0, 1, 0.82f}, {1, 2, 0.6f}, {1, 6, 0.725f}, {2, 0, 0.01f}};
    for (const auto& [level, failStacks, chance] : cases) {
        sword->EnhancementLevel = level;
        Save().Currency.failstacks = failStacks;
        EXPECT_FLOAT_EQ(Station().GetSuccessChance(sword.get()), chance);
    }
}

TEST_F(Enhancing, GearWearsAndDowngradesAndIsRepaired) {
    const Stack sword = Give("CopperSword");
    // Without an enhance stone no attempt takes place, so no draw is scripted.
    EXPECT_FALSE(Attempt(sword, false, {}));
    Give("EnhanceStone", 10);
    Give("FailSafe", 5);
    EXPECT_EQ(Attempt(sword, true, {0.1}), EnhanceResult::Success);
    EXPECT_EQ(Attempt(sword, true, {0.99}), EnhanceResult::Fail);
    // The two attempts before have used up so many of the five FailSafe that the third is refused.
    EXPECT_FALSE(Attempt(sword, true, {}));
    // Against a downgrade chance of 0.5, the draw of 0.6 leaves the level at 1 and the 0.4 on the
    // next line takes it down to 0.
    EXPECT_EQ(Attempt(sword, false, {0.99, 0.6}), EnhanceResult::Fail);
    EXPECT_EQ(Attempt(sword, false, {0.99, 0.4}), EnhanceResult::FailDowngraded);
    EXPECT_EQ(Station().GetFailStacks(), 3);
    EXPECT_EQ(Attempt(sword, false, {0.1}), EnhanceResult::Success);
    EXPECT_EQ(Station().GetFailStacks(), 0);
    // Five attempts went ahead and spent a stone each; the two refused ones spent none.
    EXPECT_EQ(Held("EnhanceStone"), 5);
    // Three failures wear off 15 each, 100 - 45 = 55. The two successes cost no durability.
    EXPECT_EQ(sword->Durability, 55);

    // This kit is not among the configured repairItems, and the sword cannot repair itself. A
    // second copy can, and brings 55 up to 65.
    EXPECT_FALSE(Station().TryRepair(sword, Give("RepairKit")));
    EXPECT_FALSE(Station().TryRepair(sword, sword));
    EXPECT_TRUE(Station().TryRepair(sword, Give("CopperSword")));
    Restart();
    // Read anew from the inventory, because the old pointer still refers to the stack from before
    // the restart.
    const Stack saved = Inventory().Items()[0];
    EXPECT_EQ(saved->EnhancementLevel, 1);
    EXPECT_EQ(saved->Durability, 65);
    EXPECT_TRUE(Station().TryRepair(saved, Give("GreaterRepairKit", 2)));
    EXPECT_EQ(saved->Durability, 100);
    // One of the two kits is left, and one sword: the copy used for repair is gone.
    EXPECT_EQ(Held("GreaterRepairKit") + Held("CopperSword"), 2);
}

TEST_F(Enhancing, JewelleryNeedsAnotherCopyAndCanBeDestroyed) {
    const Stack ring = Give("CopperRing");
    // Refused in turn: no fodder, the ring itself, and an item of another kind.
    for (const Stack& fodder : {Stack(), ring, Give("FailSafe", 9)}) EXPECT_FALSE(Attempt(ring, false, {}, fodder));
    // The first draw fails and the second chooses between the two bad ends: 0.5 spares the ring,
    // whose level stays at 0, and 0.3 destroys it below.
    EXPECT_EQ(Attempt(ring, true, {0.99, 0.5}, Give("CopperRing")), EnhanceResult::FailDowngraded);
    EXPECT_EQ(ring->EnhancementLevel, 0);
    EXPECT_FALSE(ring->Durability);
    EXPECT_EQ(Attempt(ring, true, {0.99, 0.3}, Give("CopperRing")), EnhanceResult::Destroyed);
    EXPECT_EQ(Held("CopperRing"), 0);
    // The destroyed ring is no longer held, so even proper fodder does not allow another attempt.
    EXPECT_FALSE(Attempt(ring, false, {}, Give("CopperRing")));
}

using Items = EconomyTest;

TEST_F(Items, EquipmentKeepsItsDescriptionUntilStatLinesTakeItsPlace) {
    // The charm defines no stats, so its description must stay. The two items below have stat
    // lines, which leave the text empty.
    BootInTown({{"Items/PlainCharm", R"({"type": "EquippableItem", "guid": "plain-charm", "label": "Plain Charm",
        "sprite": "Art/Items/LuckPotion", "description": "A knot of string.", "equipmentType": "Amulet"})"}});
    const TradableDescription plain = ItemNamed("PlainCharm")->GetDescription(0);
    EXPECT_EQ(plain.Name, "Plain Charm");
    EXPECT_EQ(plain.Text, "A knot of string.");
    EXPECT_EQ(plain.EquipmentType, "Amulet");
    EXPECT_EQ(plain.Stats, "");

    for (const char* name : {"LuckPotion", "BasicVest"}) {
        const TradableDescription gear = ItemNamed(name)->GetDescription(0);
        EXPECT_EQ(gear.Text, "") << name;
        EXPECT_NE(gear.Stats, "") << name;
        EXPECT_EQ(gear.EquipmentType, engine::EnumName(ItemNamed<EquippableItem>(name)->equipmentType)) << name;
    }
    EXPECT_EQ(ItemNamed("LuckPotion")->GetDescription(0).Name, "Lucky Flask");
    EXPECT_THAT(ItemNamed("BasicVest")->GetDescription(2).Name, testing::StartsWith("Basic Vest\n+8"));
}

using Usables = EconomyTest;

TEST_F(Usables, EachDoesWhatItsLabelSaysAndIsUsedUp) {
    BootInTown();
    const float attack = StatsManager::GetValue(Stat::PAtk);
    // Any class but Novice will do here: the scroll at the end of the list must change it back for
    // the last check on the class to mean something.
    PlayerClassService::Instance->SetClass(PlayerClass::Mage, false);
    for (const char* item : {"StrengthPotion", "GoldPouch", "GemPouch", "DailyGemCard", "InventorySlots", "StashSlots",
                             "ClassChangeScroll"}) {
        Use(item);
        EXPECT_EQ(Held(item), 0) << item;
    }
    EXPECT_GT(StatsManager::GetValue(Stat::PAtk), attack);
    EXPECT_EQ(Currencies().Get(CurrencyType::Gold), ItemNamed<CurrencyAddItem>("GoldPouch")->amount);
    EXPECT_EQ(Currencies().Get(CurrencyType::Gem), 300 + ItemNamed<EnergyAddItem>("GemPouch")->amount);
    EXPECT_GT(DailyGemCardService::Instance->RemainingDuration(), 0);
    EXPECT_GT(Inventory().OpenSlots(), Inventory().Slots());
    EXPECT_GT(StashService::Instance->OpenSlots(), StashService::Instance->Slots());
    EXPECT_EQ(PlayerClassService::Instance->CurrentClass(), PlayerClass::Novice);

    // With a balance this large the pouch has to refuse, so that it is not used up for nothing.
    Currencies().Add(CurrencyType::Gold, 1e30f);
    EXPECT_FALSE(ItemNamed<UsableItem>("GoldPouch")->CanUse());
}

TEST_F(Usables, TheTownScrollLeadsToATownThatExists) {
    BootInTown();
    const auto& scroll = *ItemNamed<TeleportItem>("TeleportScroll");
    // The leading letter is dropped and the town of the same chapter chosen, but chapter 0 leads
    // to 1.0.
    EXPECT_EQ(scroll.Destination("w3.2"), "3.0");
    EXPECT_EQ(scroll.Destination("0.1"), "1.0");
    game->GoTo("1.4");
    Use("TeleportScroll");
    game->UntilScene("1.0");
}

TEST_F(Usables, ThePetTreatIsOnlyForThisHerosOwnPet) {
    BootInTown();
    Use("BeebEgg");
    PetService& pets = *PetService::Instance;
    pets.ActivatePet(*pets.PlayerPets().at(0), 0);
    SwitchHero(1);
    // The second hero has no active pet, although the first hero's pet is active in its own slot.
    EXPECT_FALSE(ItemNamed<UsableItem>("PetLevelTreat")->CanUse());
    SwitchHero(0);
    Use("PetLevelTreat");
    // One treat goes straight to the top level, after which a further treat must be refused.
    EXPECT_EQ(pets.GetActivePet()->Level().Level(), pets.MaxLevel());
    EXPECT_FALSE(ItemNamed<UsableItem>("PetLevelTreat")->CanUse());
}

}  // namespace

}  // namespace game
