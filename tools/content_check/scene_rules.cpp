/*
 * Reads the playable scenes and the tower's configuration into access rules that say what a hero
 * can reach, beat, buy and make. SceneReader takes one scene at a time, and its ToUse supplies the
 * usual needs: being in the scene, plus the triggers on a thing or its parents. Portals join the
 * scenes by granting presence in the next one, starting from the tutorial. Cards and recipes are
 * demanded at the end, so that one which neither a scene nor a floor provides can be reported.
 */
#include <algorithm>

#include "content_check/access_rules.h"
#include "content_check/survey.h"
#include "economy/items/item.h"
#include "economy/loot/rewarder.h"
#include "economy/production/production_config.h"
#include "economy/production/recipe.h"
#include "economy/shops/shop.h"
#include "foundation/config/configs.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "foundation/scene_names.h"
#include "progression/bonfire/bonfire_burn_animator.h"
#include "progression/cards/enemy_card.h"
#include "progression/cards/gathering_config.h"
#include "progression/pets/pet_egg_npc.h"
#include "progression/quests/kill_trigger.h"
#include "screens/items/crafting/craft_ui_controller.h"
#include "screens/items/crafting/smeltery_ui.h"
#include "screens/progression/events/anniversary_event_ui.h"
#include "screens/progression/events/easter_windows.h"
#include "world/bosses/boss_base.h"
#include "world/bosses/easter/easter_boss.h"
#include "world/characters/opening_conditions.h"
#include "world/characters/portal.h"
#include "world/characters/townsfolk.h"
#include "world/characters/vendor_controller.h"
#include "world/characters/vendor_shop_list.h"
#include "world/enemies/enemy_spawner.h"
#include "world/events/anniversary.h"
#include "world/events/elites.h"
#include "world/events/event_enemies.h"
#include "world/events/event_levels.h"
#include "world/gathering/gathering_interactable.h"
#include "world/tower/tower_assets.h"

namespace content_check {

using namespace game;
using engine::Component;

namespace {

Fact WayToTown(const std::string& scene) {
    return "a way to town from " + scene;
}

/// Reads what one scene offers to a hero who is in it.
class SceneReader {
public:
    SceneReader(AccessRules& rules, engine::SceneAsset& scene) : _rules(rules), _scene(scene) {}

    void ReadPortals() {
        const std::string name = _scene.AssetName();
        // These demands come before the rules that may meet them, since the entrance can be a
        // portal of a scene that is read later.
        _rules.Demand(facts::Of(_scene), ProblemIn(_scene, "there is no way in"));
        _rules.Demand(WayToTown(name), ProblemIn(_scene, "there is no way back to town"));
        for (const auto* portal : AllIn<Portal>(_scene)) {
            const Fact open = "the portal " + portal->ObjectName() + " of " + name;
            // A closed portal with no opener gets no rule, which leaves the demand below unmet.
            if (portal->opened || HasOpener(*portal)) _rules.Allow(open, ToUse(*portal) + ToAppear(*portal));
            _rules.Demand(open, ProblemIn(_scene, "the portal " + portal->ObjectName() + " never opens"));
            _rules.Allow(facts::InScene(portal->sceneName), {open});
            // Works backwards from the town, whose own way needs nothing. If B leads to A and A to
            // the town, B needs its open portal and A's way, and A needs its open portal and the
            // town's. Two scenes that lead only to each other gain nothing, as each waits for the
            // other.
            _rules.Allow(WayToTown(name), {open, WayToTown(portal->sceneName)});
        }
        for (const auto* keeper : AllIn<EasterInteractableUi>(_scene)) {
            _rules.Allow(facts::InScene(keeper->scene),
                         ToUse(*keeper) + Needs{facts::Money(CurrencyType::EventTicket)});
        }
    }

    void ReadEnemies() {
        for (const auto* spawner : AllIn<EnemySpawner>(_scene)) {
            // Enemies of a spawner on an anniversary statue are released through the statue's
            // window, so its phase cost is needed too. The window is looked for on inactive
            // objects as well.
            const auto* statue = spawner->GetComponentInParent<AnniversaryStatue>();
            const auto* window = statue ? statue->GetComponentInChildren<AnniversaryEventUI>(true) : nullptr;
            const Needs needs = window ? ToRelease(*window) : ToUse(*spawner);
            for (const EnemyCard* card : spawner->spawnEntities) Fight(*card, card->Template()->Peek(), needs);
        }
        for (const auto* boss : AllIn<BossBase>(_scene)) {
            Beat(*boss->enemyCard, boss->GetObject(), ToUse(*boss));
            // The key is needed for the drop but not for the victory. That is why Beat is called
            // here and not Fight, which would grant both on the same needs.
            const Needs key = boss->key ? Needs{facts::Of(*boss->key->acquiarable)} : Needs{};
            _rules.Drop(boss->enemyCard->drop, ToUse(*boss) + key);
        }
        for (const auto* hare : AllIn<easter::EasterBoss>(_scene)) _rules.Drop(hare->mfaffectedLootDrop, ToUse(*hare));
        for (const auto* elites : AllIn<Elites>(_scene)) {
            for (const auto* elite : AllIn<Elite>(_scene))
                Fight(*elites->eliteConfig, elite->GetObject(), ToUse(*elite));
        }
        for (const auto* level : AllIn<HarvestGameLevel>(_scene)) _rules.Drop(level->chestDrop, ToUse(*level));
    }

    void ReadNodes() {
        for (const auto* node : AllIn<GatheringInteractable>(_scene)) {
            const GatheringConfig& card = node->Config();
            // Skills other than Mining take an axe. With a minToolTier of 0 no tool is needed;
            // Mining with tier 2 needs the fact for a pickaxe of tier 2.
            const EquipmentType slot = card.skill == SkillName::Mining ? EquipmentType::Pickaxe : EquipmentType::Axe;
            const Needs tool = card.minToolTier > 0 ? Needs{facts::Tool(slot, card.minToolTier)} : Needs{};
            Beat(card, node->GetObject(), ToUse(*node) + tool);
            _rules.Drop(card.dropTable, ToUse(*node) + tool);
        }
    }

    void ReadTrade() {
        for (const auto* vendor : AllIn<VendorController>(_scene)) {
            for (const VendorItem& offer : vendor->shopList->Items) {
                // Fight grants this gold, from enemies whose cards carry some. The price itself is
                // not looked at.
                _rules.Give(*offer.item, ToUse(*vendor) + Needs{facts::Money(CurrencyType::Gold)});
            }
        }
        for (const auto* shop : AllIn<Shop>(_scene)) _rules.Sell(shop->stockConfig->list, ToUse(*shop));
        for (const auto* bench : AllIn<CraftUIController>(_scene)) {
            for (const RecipiePage* page : bench->pages) Make(page->recipes, ToUse(*bench));
        }
        for (const auto* forge : AllIn<SmelteryUI>(_scene)) Make(forge->recipes, ToUse(*forge));
        for (const auto* gift : AllIn<Rewarder>(_scene)) _rules.Give(*gift->reward, ToUse(*gift));
        for (const auto* statue : AllIn<AnniversaryEventUI>(_scene)) {
            for (const RewardsPackage* prize : statue->rewards) _rules.Give(prize->rewards, ToRelease(*statue));
        }
        Meet<TowerNpcController>(facts::TowerKeeper);
        Meet<PetEggNpc>(facts::EggNest);
        Meet<BonfireBurnAnimator>(facts::Bonfire);
    }

private:
    // Tells whether something on the portal can open it; ToUse adds what a kill or quest trigger
    // takes. A kill trigger counts only with an enemy, a positive number of kills and
    // dontOpenOnCondition unset.
    static bool HasOpener(const Portal& portal) {
        const auto* kills = portal.GetComponent<MobKillTrigger>();
        return (kills && kills->enemy && kills->mobKillsToOpen > 0 && !kills->dontOpenOnCondition) ||
               portal.GetComponent<CharacterLevelTrigger>() || portal.GetComponent<QuestCompletedTrigger>();
    }

    /// Being here, and the conditions on the thing or on the character that it belongs to.
    Needs ToUse(const Component& thing) const {
        Needs needs{facts::Of(_scene)};
        const auto* kills = thing.GetComponentInParent<MobKillTrigger>();
        if (kills && kills->enemy) needs.push_back(facts::Of(*kills->enemy));
        if (const auto* gate = thing.GetComponentInParent<QuestCompletedTrigger>())
            needs.push_back(facts::Claimed(gate->quest));
        return needs;
    }

    // A portal that is switched off needs nothing more where the scene has a HarvestGameLevel.
    // Elsewhere a boss has to list it in enableAfterDeath, and that boss's card becomes the need.
    // The comparison is by address, so another object of the same name does not match.
    Needs ToAppear(const Portal& portal) const {
        if (portal.GetObject().IsActiveSelf() || !AllIn<HarvestGameLevel>(_scene).empty()) return {};
        for (const auto* boss : AllIn<BossBase>(_scene)) {
            for (const auto& revealed : boss->enableAfterDeath) {
                if (revealed.Get() == &portal.GetObject()) return {facts::Of(*boss->enemyCard)};
            }
        }
        // The scene rules do not grant this fact, so the portal counts as shut, and the text tells
        // what is lacking.
        return {"something to switch it on"};
    }

    Needs ToRelease(const AnniversaryEventUI& window) const {
        return ToUse(window) + NeedsOf(window.phaseRequirements->cost);
    }

    // Grants the card, and progress in the quests that KillTriggers on the body name. The triggers
    // sit on the object and not on the card, so both are passed in. Quests with a Counted subject
    // wait for this progress.
    void Beat(const CollectableCard& card, const engine::GameObject& body, const Needs& needs) {
        _rules.Allow(facts::Of(card), needs);
        for (const auto* trigger : body.GetComponents<KillTrigger>())
            _rules.Allow(facts::ProgressOf(trigger->questName), needs);
    }

    void Fight(const EnemyCard& card, const engine::GameObject& body, const Needs& needs) {
        Beat(card, body, needs);
        _rules.Drop(card.drop, needs);
        if (card.Gold() > 0) _rules.Allow(facts::Money(CurrencyType::Gold), needs);
        if (body.GetComponent<EventEnemy>()) _rules.Allow(facts::EventEnemy, needs);
        if (const auto* bunny = body.GetComponent<EasterCardEnemy>()) _rules.Drop(bunny->cardPartsLootDrop, needs);
    }

    // Puts the recipe as a fact between inputs and outputs: it needs the station, the trigger's
    // cost and the inputs together, while an output needs just the recipe. AddSceneRules can then
    // demand the recipe itself. Amounts are not looked at.
    void Make(const std::vector<Recipe*>& recipes, const Needs& station) {
        for (const Recipe* recipe : recipes) {
            Needs needs = station + NeedsOf(recipe->trigger);
            for (const auto& input : recipe->inputItems) needs.push_back(facts::Of(*input->Item));
            _rules.Allow(facts::Of(*recipe), needs);
            for (const auto& output : recipe->outputItems) _rules.Give(*output->Item, {facts::Of(*recipe)});
        }
    }

    template <class T>
    void Meet(const Fact& fact) {
        for (const auto* thing : AllIn<T>(_scene)) _rules.Allow(fact, ToUse(*thing));
    }

    AccessRules& _rules;
    engine::SceneAsset& _scene;
};

/// Its enemies drop nothing; the floors' rewards stand in for that.
void AddTowerRules(AccessRules& rules) {
    const auto& floors = Config<TowerLayout>().floors;
    // The loop starts at 1 and does not read floors[0], so floor 0 needs just the keeper. With
    // three entries, floor 1 needs floor 0 and floor 2 needs floor 1.
    rules.Allow(facts::TowerFloor(0), {facts::TowerKeeper});
    for (int number = 1; number < std::ssize(floors); ++number) {
        const FloorDefinition& floor = *floors[number];
        const Needs won{facts::TowerFloor(number)};
        rules.Allow(won[0], {facts::TowerFloor(number - 1)});
        rules.Allow(facts::Of(*floor.enemyCard), won);
        rules.Give(floor.difficultyProfile->GetRewardForFloor(number)->lots, won);

        const std::string& own = floor.behavior->overrideScene;
        // A floor without a scene of its own grants presence in every scene of the layout. The
        // conditional yields a vector by value, which the loop keeps alive.
        for (const auto& scene : own.empty() ? Config<SceneLayoutConfig>().scenes : std::vector{own}) {
            rules.Allow(facts::InScene(scene), won);
        }
    }
    rules.Allow(facts::Money(CurrencyType::TowerEssence), {facts::TowerFloor(1)});
    rules.Sell(Config<TowerUpgradesScriptable>().upgrades, {facts::TowerKeeper});
}

}  // namespace

void AddSceneRules(AccessRules& rules) {
    // These two facts need nothing, and the chains of portals hang on them: the ways in start at
    // the tutorial, the ways back end in the town.
    rules.Allow(facts::InScene(scenes::Tutorial));
    rules.Allow(WayToTown(scenes::Town));
    for (engine::SceneAsset* scene : PlayableScenes()) {
        SceneReader reader(rules, *scene);
        reader.ReadPortals();
        reader.ReadEnemies();
        reader.ReadNodes();
        reader.ReadTrade();
    }
    AddTowerRules(rules);

    // Covers gathering nodes as well as enemies and bosses, since Beat grants the card for them
    // too.
    for (const auto* card : All<CollectableCard>()) {
        rules.Demand(facts::Of(*card), ProblemIn(*card, "it is never met"),
                     "no spawner, boss or node in a scene has it");
    }
    for (const auto* recipe : All<Recipe>()) {
        rules.Demand(facts::Of(*recipe), ProblemIn(*recipe, "it cannot be made"),
                     "no page of a crafting bench, nor a smeltery, lists it");
    }
}

}  // namespace content_check
