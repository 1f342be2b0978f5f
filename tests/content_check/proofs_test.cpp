/*
 * Tests the content proofs from both sides. On the untouched content ProveAll has to return
 * nothing; after a fault from the table has been applied it has to return a line that matches the
 * fault's pattern. Faults edit the loaded assets in place, so a fault must run after the fixture
 * has registered the content types and before the proofs are asked.
 */
#include "content_check/proofs.h"

#include <gmock/gmock.h>

#include "app/content_types.h"
#include "content_check/survey.h"
#include "economy/items/item.h"
#include "economy/loot/rewarder.h"
#include "economy/production/recipe.h"
#include "economy/trading/simple_tradables.h"
#include "engine/assets/content_check.h"
#include "foundation/save/item_detail.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/gathering_config.h"
#include "progression/quests/quest_config.h"
#include "support/sandbox.h"
#include "world/characters/opening_conditions.h"
#include "world/characters/portal.h"

namespace content_check {
namespace {

using namespace game;
using engine::Resources;

// The path must lead to an existing child, because the result is dereferenced at once.
engine::GameObject& Object(const std::string& scene, const char* path) {
    return *Resources::Require<engine::SceneAsset>("Scenes/" + scene).Peek().FindChild(path);
}

QuestConfig& Quest(const std::string& name) {
    return Resources::Require<QuestConfig>("Configs/Quests/" + name);
}

// The guid is pasted into the JSON as it stands, so it must hold no quotes or backslashes. The
// item gets no sprite, which AnItemNeedsAnIcon relies on.
void AddItem(const std::string& guid) {
    Resources::Instance->Define("Items/Stray", R"({"type": "Ore", "label": "Stray", "guid": ")" + guid + "\"}");
}

/// One way of spoiling the game's content, and a pattern for the line that must report it.
struct Fault {
    const char* name;
    void (*spoil)();
    // Searched for as a regular expression anywhere in a line, so a dot matches any character and
    // literal parentheses need escaping.
    const char* report;
};

const Fault Faults[] = {
    {"NoWayIn", [] { Object("1.4", "Lair").RequireComponent<Portal>().sceneName = "1.3"; }, "1.boss.crab.*no way in"},
    {"NoWayOut", [] { Object("1.boss.crab", "Back").RequireComponent<Portal>().opened = false; },
     "1.boss.crab.*no way back to town"},
    {"GateNeedsWhatIsBehindIt",
     [] {
         // The gate in 1.3 now asks for the same kill as the gate in 1.6, which lies behind it.
         Object("1.3", "Onward").RequireComponent<MobKillTrigger>().enemy =
             Object("1.6", "Onward").RequireComponent<MobKillTrigger>().enemy;
     },
     "1.3.*Onward never opens: it needs Cards/Bogling"},
    {"PortalInTheAir",
     [] {
         Object("1.4", "Back").Translate({0, 1});
     },
     "1.4.*Back cannot be walked to"},
    {"StoreyWithoutLadder", [] { Object("1.4", "Tiles/Ladders").SetName("Decorative"); },
     "1.4.*Copper cannot be walked to"},
    {"EnemiesOffTheMap",
     [] {
         Object("1.4", "Spawner").Translate({500, 0});
     },
     "1.4.*enemies at .* cannot be walked to"},
    {"NoToolIsGoodEnough", [] { Resources::Require<GatheringConfig>("Cards/Tin").minToolTier = 99; },
     "Tin.*never met: it needs Pickaxe equipment of tier 99"},
    {"QuestBeyondTheTower", [] { Quest("Q16towerlevel").goal = 999; }, "Q16towerlevel.*it needs floor 999"},
    {"QuestBeforeItsMeans", [] { Quest("Q0killboars").nextQuest = &Quest("Q5minecopper"); },
     "Q5minecopper.*it needs Items/CopperOre"},
    {"NothingCountsForTheQuest", [] { Resources::Require<Item>("Items/GlitchShard").questsToProgress.clear(); },
     "DAniversaryEvent.*it needs a kill or pickup"},
    {"RecipeNeedsItsOwnOutput",
     [] {
         auto& recipe = Resources::Require<Recipe>("Craft/FrostSword");
         recipe.inputItems = recipe.outputItems;
     },
     "FrostSword.*cannot be made: it needs Items/FrostSword"},
    {"CardInNoSet",
     [] {
         auto& cards = Resources::Require<CardSet>("Cards/Sets/Lowlands").cards;
         // The pattern names Fox, so this holds only while Fox is the first card of the set and
         // belongs to no other.
         cards.erase(cards.begin());
     },
     "Enemies.pack.json \\(Fox\\): it is in no set"},
    {"ItemWithoutSource", [] { AddItem("stray"); }, "Stray.*no source: no loot table"},
    {"IdUsedTwice", [] { AddItem(Resources::Require<Item>("Items/Coal").guid); }, "Stray.*Items/Coal has the guid"},
    {"KindNotUsed", [] { Resources::Instance->Types().Add<DummyTradable>("Novelty"); },
     "nothing is of the type Novelty"},
};

// Serves plain and parameterized tests alike, but GetParam may be called only in the parameterized
// one.
class Proofs : public testing::TestWithParam<Fault> {
protected:
    // The sandbox is a member, so it is already built when this body registers the types.
    Proofs() { RegisterContentTypes(); }

    support::Sandbox sandbox;
};

TEST_F(Proofs, HoldForTheGamesContent) {
    EXPECT_THAT(ProveAll(), testing::IsEmpty());
}

TEST_F(Proofs, AnItemNeedsAnIcon) {
    AddItem("stray");
    EXPECT_THAT(engine::CheckContent(), testing::Contains(testing::ContainsRegex("Stray.*sprite")));
}

// The same stray item counts as having no source in the ItemWithoutSource fault; here a Rewarder
// that hands it out must be enough to silence that.
TEST_F(Proofs, AGiftIsASource) {
    AddItem("stray");
    Object("0.1", "AppleTree").RequireComponent<Rewarder>().reward = &Resources::Require<Item>("Items/Stray");
    EXPECT_THAT(ProveAll(), testing::Not(testing::Contains(testing::ContainsRegex("Stray"))));
}

TEST_P(Proofs, Report) {
    GetParam().spoil();
    EXPECT_THAT(ProveAll(), testing::Contains(testing::ContainsRegex(GetParam().report)));
}

// Fault names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Each, Proofs, testing::ValuesIn(Faults), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace content_check
