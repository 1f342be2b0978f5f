/*
 * Converts a small handwritten save of an old version and checks how its separate lists are joined
 * in the new model: skins with the pets that own them, and achievement progress with the
 * achievement's state. The skin ids come from the game's own pet database, so the test does not
 * depend on their text.
 */
#include <fmt/core.h>

#include "foundation/config/database_registry.h"
#include "foundation/fixtures.h"
#include "foundation/save/legacy/legacy_conversion.h"
#include "progression/pets/pet_scriptable.h"

namespace game {

namespace {

using testing::ElementsAre;

// The pet must be in the database and have a default skin, as neither lookup is checked.
std::string DefaultSkin(const std::string& pet) {
    return DatabaseRegistry::Get<PetDatabase>()->GetByGuid(pet)->defaultSkin->guid;
}

// An old file lists the skins it had unlocked, and kept the progress of each achievement apart from its state.
TEST(LegacyRecords, EachPetsSkinIsUnlockedOnceAndAchievementsKeepTheirProgress) {
    playtest::Driver game;
    const std::string beeb = DefaultSkin("Beeb"), mossback = DefaultSkin("Mossback");
    const auto model = ConvertLegacySave(fmt::format(R"({{"version": "0.140",
        "petSaveData": [{{"petName": "Mossback", "isUnlocked": true, "petSlot": 1}},
                        {{"petName": "Beeb", "isUnlocked": true, "petSlot": 0}}],
        "activePetName": "Beeb",
        "unlockedSkins": ["{}"],
        "achievementStates": {{"slayer": {{"currentTier": 1}}, "rat-catcher": {{}}}},
        "achievementProgress": {{"slayer": {{"kills": 120}}, "veteran": {{"days": 3}}}}}})",
                                                     beeb));
    ASSERT_TRUE(model);
    // Beeb's skin is both listed and implied by its unlocked pet, but appears once. Mossback's is
    // added after it, although that pet comes first in the file.
    EXPECT_THAT(model->Pets.unlockedSkinGuids, ElementsAre(beeb, mossback));

    const auto& states = model->Achievement.AchievementStates;
    ASSERT_TRUE(states.Contains("slayer"));
    EXPECT_EQ(states.At("slayer").currentTier, 1);
    EXPECT_EQ(states.At("slayer").ConditionProgress.size(), 1u);
    EXPECT_EQ(states.At("slayer").ConditionProgress.GetOr("kills"), 120.f);
    ASSERT_TRUE(states.Contains("rat-catcher"));
    EXPECT_TRUE(states.At("rat-catcher").ConditionProgress.empty());
    // Progress without a state has nothing to belong to.
    EXPECT_FALSE(states.Contains("veteran"));
}

}  // namespace

}  // namespace game
