/*
 * Boots the game and works on heroes through the service singletons, then compares the outcome
 * with the save model. Hero() reads whichever hero is current, so its meaning changes after
 * SwitchToHero, while Save() spans all heroes. Where a Restart stands between an action and its
 * check, the check is about what was loaded back.
 */
#include "hero/hero_service.h"
#include "hero/view/cosmetic_controllers.h"
#include "progression/bonfire/bonfire_service.h"
#include "progression/heroes/base_mtx.h"
#include "progression/heroes/mtx_service.h"
#include "progression/pets/pet_scriptable.h"
#include "progression/pets/pet_service.h"
#include "progression/progression_fixture.h"

namespace game {

namespace {

using Heroes = ProgressionTest;
using Texts = std::vector<std::string>;

TEST_F(Heroes, ASlotNeedsItsConditionAndNamesAreStoredClean) {
    BootInTown();
    AlternativeCharactersService& heroes = *AlternativeCharactersService::Instance;
    EXPECT_THROW(heroes.CreateHero("Rowan", 1), std::runtime_error);
    Award("Currencies/CombatExperience", 1e6f);
    // Experience is now ample, so this refusal is about the slot number alone.
    EXPECT_THROW(heroes.CreateHero("Rowan", 99), std::runtime_error);
    // Outer spaces and the zero-width space inside are both dropped before storing, which gives
    // "Rowan".
    heroes.CreateHero(" Row\u200ban ", 1);
    SwitchToHero(1);
    Restart();
    EXPECT_EQ(Hero().Name, "Rowan");
    EXPECT_EQ(engine::World::SceneName(), "1.2");
}

/// A save asked for while the services hear of the hero just switched to, as leaving a character's talk asks for one
/// on the way to the hero's scene, would write that hero before its bag and skills are filled, and the next start would
/// refuse the file. It is left to the save that the scene's load makes. The driver reads back every save.
TEST_F(Heroes, NoSaveIsWrittenWhileAHeroSwitchIsAnnounced) {
    BootInTown();
    // Written straight into the save model, past the slot's condition, so SwitchToHero finds slot
    // 1 filled and goes straight to the change.
    Save().Heroes.CreateNewHero("Second");
    int asked = 0;
    PlayerDataStorageService::Instance->ValidatingDataBeforeLoad.Subscribe(this, [&] {
        ++asked;
        PlayerDataStorageService::Instance->Save(true, true);
    });
    int written = 0;
    PlayerDataStorageService::Instance->SaveWritten.Subscribe(this, [&] {
        ++written;
        // Runs at every write. A hero written too early would have fewer skill models than there
        // are skill names, and would fail here.
        EXPECT_EQ(Save().Heroes.CurrentHero().skillModels.size(), engine::EnumValues<SkillName>().size());
    });
    SwitchToHero(1);
    EXPECT_EQ(asked, 1);
    EXPECT_GE(written, 1) << "the scene's load saves";
    EXPECT_EQ(Hero().Name, "Second");
}

TEST_F(Heroes, TheFireAndThePetsMoveOnToAnotherSave) {
    BootInTown();
    // The trip through JSON builds a separate model with equal contents. A service still holding
    // on to the old model would change that one, and the checks on Save() below would miss it.
    PlayerDataStorageService::Instance->ApplyPlayerDataAndLoad(PlayerDataModel::FromJson(Save().ToJson()));
    BonfireService::Instance->Burner().AddFuel(5);
    PetService::Instance->UnlockPet(Asset<PetScriptable>("Pets/Beeb"), false);
    EXPECT_EQ(Save().Bonfire.burner.fuel, 5);
    EXPECT_EQ(Save().Pets.petSaveData.size(), 1u);
}

TEST_F(Heroes, ARenameTakesAnItemAndAValidName) {
    Boot();
    AlternativeCharactersService& heroes = *AlternativeCharactersService::Instance;
    Texts failures;
    heroes.OnRenameFailure.Subscribe(this, [&](const std::string& text) { failures.push_back(text); });
    heroes.RenameTo("Rowan");
    Award("Items/RenameScroll", 2);
    // Two characters are below the minimum of four. The refusal costs no scroll, so of the two
    // awarded one pays for "Rowan" and one is left.
    heroes.RenameTo("Ab");
    heroes.RenameTo("  Rowan\u200b");
    EXPECT_EQ(failures, (Texts{"Rename Item not found in inventory", "Name must be between 4 and 12 characters"}));
    EXPECT_EQ(Hero().Name, "Rowan");
    EXPECT_EQ(Held("RenameScroll"), 1);
}

TEST_F(Heroes, EachWearsOneCosmeticOfAKindAndUnknownOnesAreSkipped) {
    BootInTown();
    const auto skin = [] { return HeroService::Instance->SkinController().CurrentSkinId(); };
    for (const char* name : {"LunaSkin", "IcyWings", "AshenSkin"}) Award(std::string("Cosmetics/") + name);
    // Awarding also puts a cosmetic on. The second skin displaces the first, while the wings are
    // another kind and stay.
    EXPECT_EQ(Hero().EquippedMtx, (Texts{"icy-wings", "ashen-skin"}));

    // Adds a duplicate and an id without content. Loading removes the duplicate but keeps
    // "withdrawn" in the list, where it has no effect on the skin shown.
    Hero().EquippedMtx.insert(Hero().EquippedMtx.end(), {"icy-wings", "withdrawn"});
    Save().Purchases.MtxIds.push_back("withdrawn");
    Restart();
    EXPECT_EQ(Hero().EquippedMtx, (Texts{"icy-wings", "ashen-skin", "withdrawn"}));
    EXPECT_EQ(MtxService::Instance->GetUnlockedMtx().size(), 3u);
    EXPECT_EQ(skin(), "ashen-skin");

    SwitchToHero(1);
    EXPECT_EQ(skin(), std::nullopt);
    // Cosmetics are owned across heroes but worn by one. The first hero still wears the ashen
    // skin, so it is locked here, while the luna skin was displaced and is free.
    EXPECT_TRUE(MtxService::Instance->IsLockedByAlts(Asset<BaseMtx>("Cosmetics/AshenSkin")));
    EXPECT_FALSE(MtxService::Instance->IsLockedByAlts(Asset<BaseMtx>("Cosmetics/LunaSkin")));
}

}  // namespace

}  // namespace game
